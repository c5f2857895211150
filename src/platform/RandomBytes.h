#pragma once

#include <cstddef>
#include <cstdint>

namespace qndv::platform {

/// Fills `out` with `n` bytes from the system's random source; false when it cannot.
bool RandomBytes(std::uint8_t* out, std::size_t n);

}  // namespace qndv::platform
