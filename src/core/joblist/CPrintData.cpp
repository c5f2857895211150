/*
 * Fills a job-list entry from a file: it checks that the path opens and is not a folder, records
 * its name and send path, and may replace the send path with a temporary copy. The copy is held by
 * a shared TempCopy, so entries copied from this one share it and the file is unlinked when the
 * last of them is destroyed or re-pointed.
 */
#include "core/joblist/CPrintData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/ui/UserInterface.h"
#include "platform/DriveKind.h"
#include "platform/FileCopy.h"
#include "platform/TempFile.h"

namespace qndv {

// The local copy of a listed file; removed when the last record using it goes.
class CPrintData::TempCopy {
 public:
  explicit TempCopy(std::string path) : path_(std::move(path)) {}
  ~TempCopy() { ::unlink(path_.c_str()); }
  TempCopy(const TempCopy&) = delete;
  TempCopy& operator=(const TempCopy&) = delete;

 private:
  std::string path_;
};

namespace {

bool NeedsLocalCopy(const std::string& path) {
  // Fixed and RAM drives are read in place; every other drive kind is copied first.
  switch (platform::GetDriveKind(path)) {
    case platform::DriveKind::Fixed:
    case platform::DriveKind::Ram:
      return false;
    default:
      return true;
  }
}

std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CPrintData::CPrintData() = default;
CPrintData::CPrintData(const CPrintData& other) = default;
CPrintData::~CPrintData() = default;

bool CPrintData::SetSourceFile(const std::string& path, const ExtensionTable& formats,
                               UserInterface& ui) {
  // Only whether it opens: O_NONBLOCK keeps a pipe from waiting for its writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    ui.ShowMessage(res::kFileNotReadable, MessageIcon::Error, {path, std::strerror(errno)});
    return false;
  }
  // A folder opens for reading too, but it has no bytes to print.
  struct stat st {};
  bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  ::close(fd);
  if (folder) {
    ui.ShowMessage(res::kIsAFolder, MessageIcon::Error, {path});
    return false;
  }
  fileName_ = BaseName(path);
  sendPath_ = path;
  // Drops any earlier copy before a new one may be made; when no other entry shares it, that file
  // is unlinked here.
  tempCopy_.reset();

  if (NeedsLocalCopy(path)) {
    std::string copyPath;
    int out = platform::CreateTempFile(platform::TempDirectory(), "QNV", copyPath);
    bool ok = out >= 0 && platform::CopyFileToDescriptor(path, out);
    // errno is saved before close, which may overwrite it; a close error counts only when the copy
    // itself succeeded.
    int savedErrno = errno;
    if (out >= 0 && ::close(out) != 0 && ok) {
      ok = false;
      savedErrno = errno;
    }
    if (!ok) {
      // The partly written copy is unlinked, since no TempCopy owns it yet.
      if (out >= 0) ::unlink(copyPath.c_str());
      ui.ShowText(path + ": " + std::strerror(savedErrno), MessageIcon::Warning);
      return false;
    }
    tempCopy_ = std::make_shared<TempCopy>(copyPath);
    sendPath_ = copyPath;
  }

  // The format comes from the original file name, because the temporary copy's name says nothing
  // of the format.
  formatName_ = formats.FormatOf(fileName_);
  if (formatName_.empty()) formatName_ = Resources().Get(res::kUnknownFormat);
  return true;
}

void CPrintData::SetFile(std::string fileName, std::string sendPath) {
  // Releases any local copy and leaves the format, copies and page number as they were.
  tempCopy_.reset();
  fileName_ = std::move(fileName);
  sendPath_ = std::move(sendPath);
}

}  // namespace qndv
