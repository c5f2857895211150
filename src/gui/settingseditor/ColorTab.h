// The colour tab of the printer-settings sheet.
//
// Accessible names (role), for screen readers and the end-to-end script:
// On Linux a combo box shows the accessibility bus its current text as its name: reach a
// labelled one through its label (the label's LABEL_FOR relation). A cell editor lies over
// the grid and takes the focus when it opens: reach it by the keys.
//   "Raster colour" (combo box), "No raster colour" (check box),
//   "Replace colours" (check box), "TIFF colour mode" (combo box),
//   "Replacement colours" (table): row n (1 to 8) is a source colour (white, black, red,
//       green, blue, yellow, magenta, cyan), column 1 its colour in raster drawing, column 2
//       in vector drawing. A double click, or F2, Space or Return on the current cell,
//       opens the cell's editor, a combo box named after its column: "Raster drawing" or
//       "Vector drawing".
#pragma once

#include "gui/settingseditor/SettingsTab.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace qndv {
class ColorPage;
}

namespace qndv::gui {

class FlexGrid;
class GridCellEditor;

/// The colour tab: a view over the editor's colour page. The raster colour, the switch
/// that turns raster colour off, the replacement switch, the replacement table of the
/// eight source colours for raster and vector drawing, and the TIFF colour mode; what is
/// enabled follows the page.
class ColorTab : public SettingsTab {
  Q_OBJECT

 public:
  explicit ColorTab(SettingsEditor& editor, QWidget* parent = nullptr);
  ~ColorTab() override;

  void Fill() override;
  bool CommitOpenEdit() override;

  QComboBox* RasterColor() const { return rasterColor_; }
  QCheckBox* RasterOff() const { return rasterOff_; }
  QCheckBox* Replace() const { return replace_; }
  FlexGrid* Grid() const { return grid_; }
  QComboBox* CellList() const { return cellList_; }
  QComboBox* TiffMode() const { return tiffMode_; }

  /// The grid's columns.
  enum Column { kSourceCol, kRasterCol, kVectorCol };

 private:
  ColorPage& Page() const;
  /// Shows every control as the page holds it now.
  void Refresh();
  void OpenCell(int row, int col);
  bool CommitCell(int row, int col);

  QComboBox* rasterColor_ = nullptr;
  QLabel* rasterColorLabel_ = nullptr;
  QCheckBox* rasterOff_ = nullptr;
  QCheckBox* replace_ = nullptr;
  FlexGrid* grid_ = nullptr;
  QComboBox* cellList_ = nullptr;
  GridCellEditor* cellEditor_ = nullptr;
  QComboBox* tiffMode_ = nullptr;
  QLabel* tiffModeLabel_ = nullptr;
};

}  // namespace qndv::gui
