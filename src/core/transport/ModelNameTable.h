#pragma once

#include <array>
#include <string_view>

namespace qndv {

/// One row of the model name table: a model name as the printer's status reply writes
/// it, and the code name that the name selects.
struct ModelNameRow {
  std::string_view name;
  std::string_view code;  ///< empty: the software generation decides (GenerationCode)
};

/// The sixteen rows in the order they are tried. Some names sit inside longer names of
/// the family ("FenmarkR2" in "FenmarkR220"); the longer name comes first, so that the
/// first row found in a reply is the right one.
const std::array<ModelNameRow, 16>& ModelNameTable();

/// The first row whose name occurs anywhere in `reply`; nullptr when none does.
const ModelNameRow* FindModelRow(std::string_view reply);

/// The code name of a printer of the family whose reply names no model we know.
inline constexpr std::string_view kUnknownFamilyModel = "Hazel";
/// The code name of a printer we do not support.
inline constexpr std::string_view kUnsupportedModel = "Others";

/// The code name for a row without one of its own: "Firth2nd" when the leading digit of
/// the software version is at least `threshold` (compared as characters from '0'),
/// "Others" when it is older.
std::string_view GenerationCode(char leadingDigit, int threshold);

/// True when the reply names a 400 dpi printer: FenmarkR610, TAVRIN 610, FenmarkR630 or
/// a Norvale engine. Every other printer prints at 600 dpi.
bool IsLowResolutionReply(std::string_view reply);

}  // namespace qndv
