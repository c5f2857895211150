/*
 * Looks up the effective user's account name with the reentrant getpwuid_r, giving it a 16 KiB
 * scratch buffer for the entry's strings.
 */
#include "platform/LoginName.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace qndv::platform {

std::string LoginName() {
  struct passwd pw {};
  struct passwd* result = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_name) {
    return result->pw_name;
  }
  return {};
}

}  // namespace qndv::platform
