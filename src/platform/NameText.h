#pragma once

#include <strings.h>

#include <string_view>

namespace qndv::platform {

/// `text` without the characters of `blanks` at either end.
inline std::string_view TrimChars(std::string_view text, std::string_view blanks) {
  size_t b = text.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  size_t e = text.find_last_not_of(blanks);
  return text.substr(b, e - b + 1);
}

/// Section, key and value names match without regard to (ASCII) case.
inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  // An empty view may have no data at all: compare nothing then.
  return a.size() == b.size() && (a.empty() || ::strncasecmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace qndv::platform
