#include "core/transport/FtpPort.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace qndv {

int DefaultFtpPort() {
  constexpr int kFtpPort = 21;
  const char* text = std::getenv("QNDV_FTP_PORT");
  if (text == nullptr) return kFtpPort;
  const char* end = text + std::strlen(text);
  int port = 0;
  auto [rest, error] = std::from_chars(text, end, port);
  if (error != std::errc() || rest != end || port < 1 || port > 65535) return kFtpPort;
  return port;
}

}  // namespace qndv
