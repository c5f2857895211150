#include "core/transport/FtpPort.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace qndv {

int DefaultFtpPort() {
  constexpr int kFtpPort = 21;
  const char* text = std::getenv(kFtpPortVariable);
  if (text == nullptr || *text == '\0') return kFtpPort;  // set empty: as not set
  const char* end = text + std::strlen(text);
  int port = 0;
  // Digits only: from_chars alone would take a minus sign.
  if (text == end || *text < '0' || *text > '9') return 0;
  auto [rest, error] = std::from_chars(text, end, port);
  if (error != std::errc() || rest != end || port < 1 || port > 65535) return 0;
  return port;
}

std::string FtpPortText() {
  const char* text = std::getenv(kFtpPortVariable);
  return text != nullptr ? text : "";
}

}  // namespace qndv
