#include "core/errorlog/ErrorLog.h"

#include <filesystem>
#include <map>

#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/errorlog/LogFile.h"
#include "platform/DocumentsFolder.h"
#include "platform/ExclusiveLock.h"

namespace qndv {
namespace {

constexpr const char* kFirstFile = "QNDV_Error1.log";
constexpr const char* kSecondFile = "QNDV_Error2.log";

const std::map<int, int> kCategoryTexts = {{ErrorLog::kCategoryPdf, res::kLogCategoryPdf}};
const std::map<int, int> kKindTexts = {
    {ErrorLog::kKindPageTreeUnreadable, res::kLogKindPageTreeUnreadable},
    {ErrorLog::kKindVersionUnknown, res::kLogKindVersionUnknown},
    {ErrorLog::kKindPageWithoutArea, res::kLogKindPageWithoutArea},
    {ErrorLog::kKindPageTooLarge, res::kLogKindPageTooLarge}};

std::string TextOf(const std::map<int, int>& table, int code) {
  auto it = table.find(code);
  return it == table.end() ? std::string() : Resources().Get(it->second);
}

std::string TimeStamp(const std::tm& time) {
  char text[64];
  size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &time);
  return std::string(text, n);
}

// A line feed in a file name would split the entry and put the line counts out.
std::string OneLine(std::string text) {
  for (char& c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return text;
}

std::string WithTrailingSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

void CreateFolder(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ignored;  // an unusable folder only means that lines get lost
  std::filesystem::create_directories(folder, ignored);
}

}  // namespace

ErrorLog::ErrorLog() : ErrorLog(DefaultFolder()) {}

ErrorLog::ErrorLog(std::string folder, Clock clock)
    : folder_(WithTrailingSlash(std::move(folder))), clock_(std::move(clock)) {
  CreateFolder(folder_);
}

std::string ErrorLog::DefaultFolder() {
  std::string documents = platform::UserDocumentsFolder();
  // Without a home folder there is nowhere the user would look; never the current folder.
  return documents.empty() ? std::string() : documents + "Merrow Tavrin/QN-Dravelle/";
}

std::tm ErrorLog::LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void ErrorLog::Log(int category, const std::string& subject, int kind, int page) {
  std::string line = TimeStamp(clock_()) + ' ' + TextOf(kCategoryTexts, category) + ' ' +
                     OneLine(subject) + ' ' + TextOf(kKindTexts, kind);
  if (page >= 1) line += "(page " + std::to_string(page) + ')';
  line += '\n';

  if (folder_.empty()) return;
  std::lock_guard<std::mutex> threads(mutex_);
  CreateFolder(folder_);  // the user may have removed it since the start
  // Other processes lock the same folder: its lock covers counting and writing alike and
  // leaves no lock file beside the logs.
  platform::ExclusiveLock processes(folder_);
  if (!processes.Locked()) return;
  std::string firstPath = folder_ + kFirstFile;
  std::string secondPath = folder_ + kSecondFile;
  LogFileState first = InspectLogFile(firstPath);
  LogFileState second = InspectLogFile(secondPath);
  LogChoice choice = ChooseLogTarget(first, second, kMaxLines);
  if (choice.second) {
    AppendLogLine(secondPath, line, choice.afresh, second, first);
  } else {
    AppendLogLine(firstPath, line, choice.afresh, first, second);
  }
}

}  // namespace qndv
