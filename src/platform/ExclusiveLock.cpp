/*
 * Takes a blocking exclusive flock on a read-only descriptor in the constructor and keeps it until
 * the destructor closes that descriptor.
 */
#include "platform/ExclusiveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace qndv::platform {

ExclusiveLock::ExclusiveLock(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  int rc;
  // The wait is retried only when a signal interrupts it.
  while ((rc = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

ExclusiveLock::~ExclusiveLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace qndv::platform
