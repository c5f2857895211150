#pragma once

#include <ctime>
#include <functional>
#include <mutex>
#include <string>

namespace qndv {

/// The application's error log: one line per reported problem, appended to
/// "QNDV_Error1.log" and "QNDV_Error2.log" in turn, so the log never holds more than two
/// files of kMaxLines lines. Any thread may log, and so may other processes on the same
/// folder at the same time. Nothing in the program reads the log back and it never shows
/// anything: a line that cannot be written is lost quietly.
class ErrorLog {
 public:
  /// The callers' vocabulary (the PDF handling). Other codes log an empty text.
  static constexpr int kCategoryPdf = 1;
  static constexpr int kKindPageTreeUnreadable = 1;
  static constexpr int kKindVersionUnknown = 2;
  static constexpr int kKindPageWithoutArea = 3;
  static constexpr int kKindPageTooLarge = 4;

  /// Lines a file holds before the log turns to the other file.
  static constexpr long kMaxLines = 1000;

  /// The local time a line is stamped with; tests give a fixed one.
  using Clock = std::function<std::tm()>;

  /// The log in DefaultFolder(), stamped with the local time.
  ErrorLog();

  /// The log in `folder` (created with its missing parents), stamped by `clock`.
  explicit ErrorLog(std::string folder, Clock clock = LocalNow);

  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  /// The user's documents folder + "Merrow Tavrin/QN-Dravelle/"; empty (nothing is
  /// logged) when not even the home folder is known.
  static std::string DefaultFolder();

  /// The current local time.
  static std::tm LocalNow();

  /// Appends "time category subject kind\n" or, for a `page` of 1 or more,
  /// "time category subject kind(page N)\n"; the time reads "%Y-%m-%d %H:%M:%S". The
  /// subject is a file name or path and never a password or PIN; control characters in it
  /// are written as '?' so that one entry stays one line.
  void Log(int category, const std::string& subject, int kind, int page = 0);

  /// The folder of the two files, with a trailing '/'; empty when there is none.
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  Clock clock_;
  std::mutex mutex_;  // the threads of this process; a lock on the folder keeps other processes out
};

}  // namespace qndv
