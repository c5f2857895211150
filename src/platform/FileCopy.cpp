/*
 * Moves files by rename or, across file systems, by copying in 64 KiB chunks into a mkstemp file
 * beside the target and renaming that into place.
 */
#include "platform/FileCopy.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qndv::platform {

bool CopyFileToDescriptor(const std::string& from, int toFd) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    // write may take fewer bytes than asked, so the loop resumes at done until the whole chunk is
    // written.
    for (ssize_t done = 0; ok && done < n;) {
      ssize_t w = ::write(toFd, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0)
        ok = false;
      else
        done += w;
    }
    if (!ok) break;
  }
  // errno is saved around close so the caller still sees the error of the failed read or write.
  int saved = errno;
  ::close(in);
  errno = saved;
  return ok;
}

}  // namespace qndv::platform

namespace qndv::platform {

bool MoveFile(const std::string& from, const std::string& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  // Only EXDEV, a rename across file systems, falls through to the copy; any other rename error
  // fails at once.
  if (errno != EXDEV) {
    error = std::strerror(errno);
    return false;
  }
  std::string tmp = to + ".XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = CopyFileToDescriptor(from, fd);
  int saved = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && ::rename(tmp.c_str(), to.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    error = std::strerror(saved);
    return false;
  }
  ::unlink(from.c_str());
  return true;
}

}  // namespace qndv::platform
