/*
 * Holds the two fixed colour tables, each row pairing a resource string with the word stored in
 * settings files. ColorLabels turns a table into display labels in table order, so a label's index
 * is also the index of its word.
 */
#include "core/model/ColorNames.h"

#include <array>

#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"

namespace qndv {

namespace {

constexpr std::array<ColorName, 3> kPenColors = {{
    {res::kColorWhite, "WHITE"},
    {res::kColorBlack, "BLACK"},
    {res::kColorRed, "RED"},
}};

constexpr std::array<ColorName, 3> kStampColors = {{
    {res::kColorBlack, "BLACK"},
    {res::kColorRed, "RED"},
    {res::kColorGray, "GRAY"},
}};

}  // namespace

std::span<const ColorName> PenColorNames() { return kPenColors; }

std::span<const ColorName> StampColorNames() { return kStampColors; }

std::vector<std::string> ColorLabels(std::span<const ColorName> names,
                                     const ResourceStrings& strings) {
  std::vector<std::string> labels;
  for (const ColorName& c : names) labels.push_back(strings.Get(c.stringId));
  return labels;
}

}  // namespace qndv
