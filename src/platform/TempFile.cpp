/*
 * Chooses the folder for temporary files from the environment and creates uniquely named,
 * owner-only files in it through mkostemp.
 */
#include "platform/TempFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>

namespace qndv::platform {

std::string TempDirectory() {
  const char* dir = std::getenv("TMPDIR");
  std::string result = (dir && *dir) ? dir : "/tmp";
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  return result;
}

int CreateTempFile(const std::string& dir, const std::string& prefix, std::string& path) {
  std::string pattern = dir + "/" + prefix + "XXXXXX";
  // mkostemp replaces the six trailing X's of the pattern in place, so pattern holds the real name
  // only on success; on failure the caller's path is left as it was.
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // mode 0600
  if (fd >= 0) path = pattern;
  return fd;
}

}  // namespace qndv::platform
