/*
 * Holds the [Color] keys as page state and writes them back. LoadKeys turns stored colour words
 * into list positions, the setters edit that state, and SaveKeys turns it back into words.
 * rasterOff_ and replace_ together decide ReplacementActive, and only while it holds do the table
 * and the TIFF selection take edits or get written; otherwise the sixteen cells are written as
 * "OFF". Switching replacement on, or raster colour back on with replacement on, refills the table
 * with defaults, and switching either off clears it, so table edits do not survive a switch.
 */
#include "core/settingseditor/ColorPage.h"

#include <algorithm>

#include "core/config/CProfile.h"
#include "core/model/CPlotter.h"
#include "core/model/ColorNames.h"

namespace qndv {

namespace {

constexpr const char* kRasterColorKey = "RasterColor";
constexpr const char* kTiffColorModeKey = "TiffColorMode";
constexpr const char* kOff = "OFF";

// The source colours, in the table's row order.
constexpr std::array<const char*, ColorPage::kSourceColors> kSourceColorNames = {
    "White", "Black", "Red", "Green", "Blue", "Yellow", "Magenta", "Cyan"};

// The table's default when replacement comes on: the third TIFF colour mode.
constexpr size_t kDefaultTiffMode = 2;

// The list position of a stored colour word; any word the list lacks reads as black.
size_t ColorPositionOf(const std::string& word) {
  const auto colors = PenColorNames();
  for (size_t i = 0; i < colors.size(); ++i) {
    if (word == colors[i].word) return i;
  }
  return ColorPage::kBlack;
}

const char* ColorWord(size_t position) {
  const auto colors = PenColorNames();
  // A position at or past the list's size writes the black word instead of reading out of bounds.
  return colors[position < colors.size() ? position : ColorPage::kBlack].word;
}

size_t Column(ColorPage::Drawing drawing) { return drawing == ColorPage::Drawing::kRaster ? 0 : 1; }

}  // namespace

ColorPage::ColorPage(SettingsSheetState& sheet, const CPlotter& plotter)
    : SettingsPage(sheet), jpEdition_(plotter.GetEdition() == "JP") {
  plotter.GetTiffColorModeList(tiffLabels_, tiffValues_);
}

std::string ColorPage::CellKey(size_t row, Drawing drawing) {
  // For example, row 2 with Drawing::kVector gives "VectorDrawingColorRed"; at() throws
  // std::out_of_range for a row of 8 or more.
  return std::string(drawing == Drawing::kRaster ? "RasterDrawingColor" : "VectorDrawingColor") +
         kSourceColorNames.at(row);
}

bool ColorPage::KeepsUnofferedValue(const SettingsKeyName& name) const {
  // True whenever nothing is selected. That covers a stored mode the model does not offer, and
  // also an inactive replacement, since clearing the replacement resets the selection.
  return name.section == kSection && name.key == kTiffColorModeKey && !tiffSelection_;
}

std::vector<SettingsKeyName> ColorPage::Keys() const {
  std::vector<SettingsKeyName> keys{{kSection, kRasterColorKey}};
  for (Drawing drawing : {Drawing::kVector, Drawing::kRaster}) {
    for (size_t row = 0; row < kSourceColors; ++row)
      keys.push_back({kSection, CellKey(row, drawing)});
  }
  keys.push_back({kSection, kTiffColorModeKey});
  return keys;
}

void ColorPage::LoadKeys(const CProfile& settings) {
  const std::string raster = settings.GetString(kSection, kRasterColorKey, kNothing);
  rasterOff_ = raster == kOff;
  // For "OFF" the position also comes from the lookup (black when the list lacks the word), and
  // that position is what switching raster colour back on restores.
  fileRasterColour_ = ColorPositionOf(raster);
  rasterColour_ = fileRasterColour_;
  storedTiffMode_ = settings.GetString(kSection, kTiffColorModeKey, kNothing);
  ClearReplacement();
  // Replacement is judged by the white source's vector cell alone: "OFF" there turns it off
  // whatever the other fifteen cells hold.
  replace_ =
      !rasterOff_ && settings.GetString(kSection, CellKey(0, Drawing::kVector), kNothing) != kOff;
  if (!replace_) return;
  for (size_t row = 0; row < kSourceColors; ++row) {
    for (Drawing drawing : {Drawing::kRaster, Drawing::kVector}) {
      table_[row][Column(drawing)] =
          ColorPositionOf(settings.GetString(kSection, CellKey(row, drawing), kNothing));
    }
  }
  // A mode the model description does not offer stays selected by nothing and is
  // written back as the file held it.
  const auto found = std::find(tiffValues_.begin(), tiffValues_.end(), storedTiffMode_);
  if (found != tiffValues_.end()) tiffSelection_ = static_cast<size_t>(found - tiffValues_.begin());
}

void ColorPage::ClearReplacement() {
  for (auto& row : table_) row = {kBlack, kBlack};
  tiffSelection_.reset();
}

void ColorPage::FillDefaults(size_t whiteRaster) {
  for (auto& row : table_) row = {kBlack, kBlack};
  // Row 0 is the white source: its raster cell gets whiteRaster and its vector cell white, and
  // every other cell is black.
  table_[0] = {whiteRaster, kWhite};
  tiffSelection_.reset();
  // With fewer than three offered modes nothing is selected, and TiffModeValue falls back to the
  // text the file held.
  if (kDefaultTiffMode < tiffValues_.size()) tiffSelection_ = kDefaultTiffMode;
}

void ColorPage::SetRasterColourOff(bool off) {
  if (off == rasterOff_) return;
  rasterOff_ = off;
  if (off) {
    ClearReplacement();
    return;
  }
  // Any SetRasterColour edit is discarded: the colour returns to the one the file held.
  rasterColour_ = fileRasterColour_;
  // The JP edition defaults the white source's raster cell to black and the others to white,
  // whereas SetReplaceColours uses black in every edition.
  if (replace_) FillDefaults(jpEdition_ ? kBlack : kWhite);
}

bool ColorPage::SetRasterColour(size_t position) {
  if (rasterOff_ || position >= PenColorNames().size()) return false;
  rasterColour_ = position;
  return true;
}

bool ColorPage::SetReplaceColours(bool on) {
  if (rasterOff_) return false;
  if (on == replace_) return true;
  replace_ = on;
  if (on) {
    FillDefaults(kBlack);
  } else {
    ClearReplacement();
  }
  return true;
}

std::optional<size_t> ColorPage::Cell(size_t row, Drawing drawing) const {
  if (!ReplacementActive()) return std::nullopt;
  return table_.at(row)[Column(drawing)];
}

bool ColorPage::SetCell(size_t row, Drawing drawing, size_t position) {
  if (!ReplacementActive() || row >= kSourceColors || position >= PenColorNames().size()) {
    return false;
  }
  table_[row][Column(drawing)] = position;
  return true;
}

bool ColorPage::SelectTiffMode(size_t position) {
  if (!ReplacementActive() || position >= tiffValues_.size()) return false;
  tiffSelection_ = position;
  return true;
}

std::string ColorPage::TiffModeValue() const {
  if (!ReplacementActive()) return kOff;
  return tiffSelection_ ? tiffValues_[*tiffSelection_] : storedTiffMode_;
}

bool ColorPage::SaveKeys(const CProfile& target) const {
  auto write = [&](const std::string& key, const std::string& value) {
    return target.WriteString(kSection, key, value) != 0;
  };
  // Each write returns at the first failure, so the keys after it are left unwritten.
  if (!write(kRasterColorKey, rasterOff_ ? kOff : ColorWord(rasterColour_))) return false;
  const bool active = ReplacementActive();
  for (Drawing drawing : {Drawing::kVector, Drawing::kRaster}) {
    for (size_t row = 0; row < kSourceColors; ++row) {
      // When inactive, all sixteen cells get "OFF"; on reload, the white vector cell's "OFF" reads
      // back as replacement off.
      if (!write(CellKey(row, drawing), active ? ColorWord(table_[row][Column(drawing)]) : kOff)) {
        return false;
      }
    }
  }
  return write(kTiffColorModeKey, TiffModeValue());
}

}  // namespace qndv
