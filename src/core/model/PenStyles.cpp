/*
 * A fixed table of the eight pen end and joint styles, handed out whole by PenStyles and searched
 * by FindPenStyle.
 */
#include "core/model/PenStyles.h"

#include <array>

namespace qndv {

namespace {

// The bitmaps run from 175 to 183; 179 was never a style.
constexpr std::array<PenStyle, 8> kPenStyles = {{
    {"PenEndSQUARE", "SQUARE", PenStyleKind::kEnd, 175},
    {"PenEndROUND", "ROUND", PenStyleKind::kEnd, 176},
    {"PenEndEXTEND", "EXTEND", PenStyleKind::kEnd, 177},
    {"PenEndTRIANGLE", "TRIANGLE", PenStyleKind::kEnd, 178},
    {"PenJointUNJOINT", "UNJOINT", PenStyleKind::kJoint, 180},
    {"PenJointBEVEL", "BEVEL", PenStyleKind::kJoint, 181},
    {"PenJointMITTER", "MITTER", PenStyleKind::kJoint, 182},
    {"PenJointROUND", "ROUND", PenStyleKind::kJoint, 183},
}};

}  // namespace

std::span<const PenStyle> PenStyles() { return kPenStyles; }

// A linear search by picture name, not by word: "ROUND" is the word of both an end and a joint
// style, while their names differ.
const PenStyle* FindPenStyle(std::string_view name) {
  for (const PenStyle& s : kPenStyles) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

}  // namespace qndv
