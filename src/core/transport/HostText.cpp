#include "core/transport/HostText.h"

#include <algorithm>

namespace qndv {

namespace {

bool IsDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A host name or address never holds blanks or control bytes.
bool IsPrintable(const std::string& text) {
  return std::none_of(text.begin(), text.end(),
                      [](unsigned char c) { return c < 0x21 || c == 0x7f; });
}

}  // namespace

HostText ReadHostText(const std::string& text) {
  HostText result;
  if (text.empty() || !IsPrintable(text)) return result;
  if (text.front() == '[') {
    const size_t close = text.find(']');
    if (close == std::string::npos || close == 1) return result;
    result.host = text.substr(1, close - 1);
    const std::string rest = text.substr(close + 1);
    if (rest.empty()) {
      result.kind = HostText::Kind::kHost;
    } else if (rest.front() == ':' && IsDigits(rest.substr(1))) {
      result.kind = HostText::Kind::kPortGluedOn;
      result.port = rest.substr(1);
    }
    return result;
  }
  const size_t colon = text.find(':');
  // Two colons or more: an IPv6 address, whose last group may look like a port.
  if (colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
    result.host = text.substr(0, colon);
    result.port = text.substr(colon + 1);
    if (!result.host.empty() && IsDigits(result.port)) result.kind = HostText::Kind::kPortGluedOn;
    return result;
  }
  result.kind = HostText::Kind::kHost;
  result.host = text;
  return result;
}

}  // namespace qndv
