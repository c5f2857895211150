/*
 * Finds the running executable's folder by reading the /proc/self/exe link and cutting the path
 * after its last slash.
 */
#include "platform/ExecutableFolder.h"

#include <unistd.h>

#include <vector>

namespace qndv::platform {

std::string ExecutableFolder() {
  std::vector<char> buffer(4096);
  // readlink writes no terminator, so the string is built from the returned length n.
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  std::string path(buffer.data(), static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace qndv::platform
