/*
 * Finds the user's configuration folder from the environment or the password database, and creates
 * a folder path one level at a time.
 */
#include "platform/ConfigFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace qndv::platform {

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // A set, non-empty HOME wins; next comes the effective user's password entry, and "/" when
  // neither is known.
  if (home && *home) return WithSlash(home);
  passwd pw{};
  passwd* result = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_dir && *result->pw_dir) {
    return WithSlash(result->pw_dir);
  }
  return "/";
}

}  // namespace

std::string ConfigHomeFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return WithSlash(config);
  return HomeFolder() + ".config/";
}

bool CreateFolderPath(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  // Each '/' after the first character ends a prefix: for "/a/b" the loop makes "/a", then "/a/b"
  // once find answers npos.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    std::string part = path.substr(0, end);
    // Prefixes ending in '/' (from doubled slashes) are skipped; EEXIST is let through, and the
    // final stat catches a file standing where a folder should be.
    if (!part.empty() && part.back() != '/' &&
        ::mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
      return false;
    }
    if (end == std::string::npos) break;
  }
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace qndv::platform
