#pragma once

#include <string>

namespace qndv::platform {

/// Copies the file at `from` into the open descriptor `toFd` in constant memory.
/// False with errno set on failure.
bool CopyFileToDescriptor(const std::string& from, int toFd);

}  // namespace qndv::platform

namespace qndv::platform {

/// Moves the file `from` to `to`, across file systems too: the copy is written beside
/// `to` and renamed into place, so `to` is either complete or absent. On failure `from`
/// stays and `error` says why.
bool MoveFile(const std::string& from, const std::string& to, std::string& error);

}  // namespace qndv::platform
