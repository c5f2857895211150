#pragma once

namespace qndv {

/// The typing filter of `CLimitEdit`: whether the character `c`, typed into the field,
/// is taken. filterMode 0 takes everything, 1 refuses characters above 127 (plain ASCII
/// only), 2 refuses `blockedChar` (the extension input blocks '.'). Any other mode takes
/// everything, as mode 0 does.
bool LimitEditAccepts(int filterMode, char32_t c, char32_t blockedChar);

}  // namespace qndv
