#pragma once

#include <string>

namespace qndv {

/// The font every window of the desktop program uses: face name from resource string
/// 108, size in tenths of a point from resource string 109 (read as an integer; 90 when
/// the string is missing or not a number).
struct InterfaceFont {
  std::string faceName;  ///< empty: the desktop's own face
  int tenthsOfPoint = 90;
};

InterfaceFont GetInterfaceFont();

}  // namespace qndv
