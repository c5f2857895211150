#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qndv {

/// The Universal Exit Language sequence that opens and closes every PJL job part.
inline constexpr std::string_view kUel = "\x1b%-12345X";

/// A file operation failed; what() is the system's own text for it.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value would put a control character into a PJL line, or a double quote into a
/// quoted PJL value, ending the line or the value early and letting the rest of the
/// value pass as PJL commands.
class PjlValueError : public std::runtime_error {
 public:
  PjlValueError(std::string line, std::string value);
  const std::string& Line() const {
    return line_;
  }  ///< the line's command, e.g. "@PJL SET FILENAME"
  const std::string& Value() const { return value_; }  ///< the value, control bytes as \xNN
 private:
  std::string line_;
  std::string value_;
};

/// One argument of a PJL line: text for %s, a number for %d or %f.
using PjlArg = std::variant<std::string_view, int, double>;

/// Formats a PJL line: each %s, %d or %f conversion (with its flags, width and
/// precision) takes the next argument. Throws PjlValueError when a text argument holds
/// a byte below 0x20, or a double quote where the format puts it between double quotes.
std::string FormatPjl(std::string_view format, const std::vector<PjlArg>& args);

/// A file's name as a quoted PJL value (FILENAME, REFERNAME, a job name taken from a
/// file): PJL has no escape for a double quote, so each becomes an apostrophe.
std::string PjlFileName(std::string_view name);

/// The job file being composed. Writes throw FileError; the composer catches it,
/// reports it and removes the file.
class JobFile {
 public:
  /// Takes over the open descriptor `fd` of the file at `path`.
  JobFile(int fd, std::string path);
  ~JobFile();
  JobFile(const JobFile&) = delete;
  JobFile& operator=(const JobFile&) = delete;

  const std::string& Path() const { return path_; }

  /// Appends bytes as they are (payloads, the UEL).
  void Write(std::string_view bytes);
  /// Appends one formatted PJL line (the format carries its own line feed).
  void Line(std::string_view format, const std::vector<PjlArg>& args = {});

  /// Called before each block of a payload with the bytes copied since the last call
  /// (0 before the first block); false stops the copy.
  using BlockCheck = std::function<bool(std::uint64_t copiedSinceLastCall)>;
  /// Appends the whole file at `sourcePath` in large blocks, in the kernel where both
  /// files allow it (copy_file_range), else through one buffer. Each block takes a few
  /// milliseconds at most, so `check` (Cancel) is asked often. False when `check` stopped
  /// it; throws FileError when the source cannot be read or the job file not written.
  bool AppendFile(const std::string& sourcePath, const BlockCheck& check);

  /// Flushes and closes; throws FileError when the data did not reach the file.
  void Close();
  /// Closes without caring about unwritten data and deletes the file.
  void Abandon();

 private:
  /// Reserves room in the job file (descriptor `out`) for the whole of the payload `in`.
  void ReserveRoom(int out, int in) const;

  std::FILE* file_ = nullptr;
  std::string path_;
  std::unique_ptr<char[]> copyBuffer_;  ///< made when a payload cannot be copied in the kernel
};

}  // namespace qndv
