/*
 * Replaces a file by writing a temporary sibling, setting its mode, flushing it to disk and only
 * then renaming it over the target, and reads a whole file into a string.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qndv::platform {

namespace {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked, so the rest goes out on the next turn; a call
    // interrupted by a signal is retried.
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view contents, unsigned newFileMode,
                         std::string* error) {
  mode_t mode = static_cast<mode_t>(newFileMode);
  struct stat st {};
  // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
  if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

  std::string tmp = path + ".XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
  // close may overwrite errno, so the errno of the first failing step is kept for the message.
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) return true;
  if (!ok) errno = savedErrno;
  if (error) *error = std::strerror(errno);
  ::unlink(tmp.c_str());
  return false;
}

bool ReadSmallFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  contents = std::move(buffer).str();
  return !in.bad();
}

}  // namespace qndv::platform
