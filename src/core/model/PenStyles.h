#pragma once

#include <span>
#include <string_view>

namespace qndv {

/// Whether a pen style shapes the line's ends or its joints.
enum class PenStyleKind { kEnd, kJoint };

/// A pen end or joint style: the word a pen value stores and the picture the pen grid
/// draws for it.
struct PenStyle {
  const char* name;  ///< the picture's name, "PenEnd" or "PenJoint" + word
  const char* word;  ///< the style as a pen value stores it, e.g. "ROUND"
  PenStyleKind kind;
  int bitmapId;  ///< the bitmap resource of the picture
};

/// The four end styles, then the four joint styles, in the order the pen page offers them.
std::span<const PenStyle> PenStyles();

/// The style whose picture name is `name` (compared exactly), or nullptr.
const PenStyle* FindPenStyle(std::string_view name);

}  // namespace qndv
