/*
 * Makes a private temporary folder with mkdtemp on construction and removes it, with everything in
 * it, on destruction. An empty path means creation failed, and errno is kept for FailureInserts.
 */
#include "cli/SettingsWorkFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/TempFile.h"

namespace qndv::cli {

SettingsWorkFolder::SettingsWorkFolder() {
  std::string pattern = platform::TempDirectory() + "/qndv-settings-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) != nullptr) {
    path_ = buffer.data();
  } else {
    // Read back by FailureInserts through strerror.
    error_ = errno;
  }
}

SettingsWorkFolder::~SettingsWorkFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> SettingsWorkFolder::FailureInserts() const {
  return {platform::TempDirectory(), std::strerror(error_)};
}

}  // namespace qndv::cli
