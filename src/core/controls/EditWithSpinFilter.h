#pragma once

namespace qndv {

/// The typing filter of `CEditWithSpin`, the edit field beside a whole-number spin: digits
/// and control characters (below 32) are taken, every other character is refused (so
/// "-", "." and letters are refused; backspace still works).
bool EditWithSpinAccepts(char32_t c);

}  // namespace qndv
