#pragma once

#include <string>
#include <string_view>

namespace qndv::cli {

/// `text` as a JSON string, quotes included: quotes, backslashes and control bytes are
/// escaped, and bytes that are not UTF-8 (a printer's text may hold any) become U+FFFD,
/// so that the output is always valid JSON.
std::string JsonString(std::string_view text);

}  // namespace qndv::cli
