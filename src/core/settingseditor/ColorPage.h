#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/settingseditor/SettingsPage.h"

namespace qndv {

class CPlotter;
class CProfile;

/// The colour page's rules: the raster colour, the replacement colour of each of the
/// eight source colours for raster and for vector drawing, and the TIFF colour mode, all
/// in [Color]. Colours are held as positions in the pen and colour pages' list (white,
/// black, red).
class ColorPage : public SettingsPage {
 public:
  static constexpr const char* kSection = "Color";
  static constexpr size_t kSourceColors = 8;
  static constexpr size_t kWhite = 0;
  static constexpr size_t kBlack = 1;
  static constexpr size_t kRed = 2;
  /// The columns of the replacement table.
  enum class Drawing { kRaster, kVector };

  ColorPage(SettingsSheetState& sheet, const CPlotter& plotter);

  /// Raster colour off: the raster colour and the replacement are not sent.
  bool RasterColourOff() const { return rasterOff_; }
  /// Switching raster colour off clears the table; switching it back on takes the raster
  /// colour the file held and, with replacement on, the table's defaults.
  void SetRasterColourOff(bool off);
  size_t RasterColour() const { return rasterColour_; }
  bool SetRasterColour(size_t position);

  /// Whether replacement is switched on (it applies only while raster colour is on).
  bool ReplaceColours() const { return replace_; }
  /// Whether the table and the TIFF colour mode apply.
  bool ReplacementActive() const { return replace_ && !rasterOff_; }
  /// Switching replacement on fills the table with its defaults and selects the third
  /// TIFF colour mode; off clears both. Refused (false) while raster colour is off.
  bool SetReplaceColours(bool on);

  /// The colour of source colour `row` (0 white ... 7 cyan) in one column; nothing while
  /// the replacement is not active.
  std::optional<size_t> Cell(size_t row, Drawing drawing) const;
  bool SetCell(size_t row, Drawing drawing, size_t position);

  /// The TIFF colour mode choices (labels) and the selected one; nothing selected when the
  /// file's mode is not among them, which is then written back unchanged.
  const std::vector<std::string>& TiffModeLabels() const { return tiffLabels_; }
  std::optional<size_t> TiffModeSelection() const { return tiffSelection_; }
  /// A TIFF colour mode that the list does not offer.
  bool KeepsUnofferedValue(const SettingsKeyName& name) const override;
  bool SelectTiffMode(size_t position);
  /// The TIFF colour mode the page would write.
  std::string TiffModeValue() const;

  /// RasterColor, the eight vector and the eight raster drawing colours, TiffColorMode.
  std::vector<SettingsKeyName> Keys() const override;
  /// "RasterDrawingColor<X>" or "VectorDrawingColor<X>" for source colour `row`.
  static std::string CellKey(size_t row, Drawing drawing);

 protected:
  void LoadKeys(const CProfile& settings) override;
  /// Writes the 18 keys; stops at the first write that fails.
  bool SaveKeys(const CProfile& target) const override;

 private:
  using Table = std::array<std::array<size_t, 2>, kSourceColors>;

  void FillDefaults(size_t whiteRaster);
  void ClearReplacement();

  bool jpEdition_ = false;
  std::vector<std::string> tiffLabels_;
  std::vector<std::string> tiffValues_;

  size_t fileRasterColour_ = kBlack;
  size_t rasterColour_ = kBlack;
  bool rasterOff_ = false;
  bool replace_ = false;
  Table table_{};
  std::optional<size_t> tiffSelection_;
  std::string storedTiffMode_;
};

}  // namespace qndv
