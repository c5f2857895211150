/*
 * Fills the buffer from getrandom, repeating until every byte has come, since a call may return
 * fewer bytes than asked or be interrupted.
 */
#include "platform/RandomBytes.h"

#include <sys/random.h>

#include <cerrno>

namespace qndv::platform {

bool RandomBytes(std::uint8_t* out, std::size_t n) {
  while (n > 0) {
    ssize_t got = ::getrandom(out, n, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace qndv::platform
