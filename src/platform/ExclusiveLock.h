#pragma once

#include <string>

namespace qndv::platform {

/// Holds an exclusive `flock` on a folder (or file) for its lifetime, so that the
/// read-change-replace of a file in that folder by one process does not lose another
/// process's change made in between. Waits for the lock; when the path cannot be opened
/// or locked, holds nothing (Locked() is false) and the caller goes on unguarded.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& path);
  ~ExclusiveLock();
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  bool Locked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace qndv::platform
