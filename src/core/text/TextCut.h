#pragma once

#include <string>
#include <string_view>

namespace qndv {

/// The first `limit` bytes of `text`, shortened further so that no UTF-8 character is
/// split; the whole text when it is shorter.
std::string CutToBytes(std::string_view text, size_t limit);

}  // namespace qndv
