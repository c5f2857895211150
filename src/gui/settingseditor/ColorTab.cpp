/*
 * A view over the editor's colour page: Refresh redraws every control from the page, and every
 * user change goes straight to a page setter, followed by Refresh where the change alters what is
 * enabled. The replacement table is a FlexGrid whose raster and vector cells are edited through
 * one shared combo box, placed over a cell by a GridCellEditor. OpenCell seeds that combo box from
 * the page, and CommitCell writes its value back. CommitOpenEdit lets the surrounding sheet finish
 * an open cell edit before it moves on.
 */
#include "gui/settingseditor/ColorTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/config/ResourceIds.h"
#include "core/model/ColorNames.h"
#include "core/settingseditor/ColorPage.h"
#include "core/settingseditor/SettingsEditor.h"
#include "gui/common/ResourceText.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/GridCellEditor.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/settingseditor/SettingsTabParts.h"

namespace qndv::gui {

namespace {

// One header row sits above a row for each source colour.
constexpr int kRows = static_cast<int>(ColorPage::kSourceColors) + 1;

ColorPage::Drawing DrawingOf(int col) {
  // Any column other than the raster column counts as vector; OpenCell filters out the source
  // column before calling this.
  return col == ColorTab::kRasterCol ? ColorPage::Drawing::kRaster : ColorPage::Drawing::kVector;
}

// Grid rows count from 1 under the header, so grid row 1 is source colour 0.
size_t SourceRow(int row) { return static_cast<size_t>(row - 1); }

}  // namespace

ColorTab::ColorTab(SettingsEditor& editor, QWidget* parent) : SettingsTab(editor, parent) {
  setObjectName(QStringLiteral("colorTab"));
  auto* layout = new QVBoxLayout(this);

  auto* rasterForm = new QFormLayout;
  rasterColor_ = new QComboBox;
  rasterColor_->setObjectName(QStringLiteral("rasterColor"));
  FillColorList(rasterColor_, PenColorNames());
  rasterColorLabel_ = AddLabelledRow(rasterForm, res::kRasterColorLabel, rasterColor_);
  layout->addLayout(rasterForm);

  rasterOff_ = new QCheckBox(ResText(res::kRasterColorOffBox));
  rasterOff_->setObjectName(QStringLiteral("rasterColorOff"));
  replace_ = new QCheckBox(ResText(res::kReplaceColorsBox));
  replace_->setObjectName(QStringLiteral("replaceColors"));
  for (QCheckBox* box : {rasterOff_, replace_}) {
    box->setAccessibleName(box->text());
    layout->addWidget(box);
  }

  grid_ = new FlexGrid;
  grid_->setObjectName(QStringLiteral("colorGrid"));
  grid_->setAccessibleName(ResText(res::kColorGridName));
  grid_->SetRows(kRows);
  grid_->SetCols(3);
  // The header row and the source-name column stay fixed; only the raster and vector cells take
  // the editor.
  grid_->SetFixedRows(1);
  grid_->SetFixedCols(1);
  for (int col = 0; col < 3; ++col) grid_->SetColAlignment(col, Qt::AlignCenter);
  grid_->SetTextMatrix(0, kRasterCol, ResText(res::kRasterDrawingHeader));
  grid_->SetTextMatrix(0, kVectorCol, ResText(res::kVectorDrawingHeader));
  // Source colour names come from consecutive resource ids starting at kSourceColorWhite; for
  // example, row 3 shows kSourceColorWhite + 2.
  for (int row = 1; row < kRows; ++row)
    grid_->SetTextMatrix(row, kSourceCol, ResText(res::kSourceColorWhite + row - 1));
  FitRowsToText(grid_);
  // The regional edition with the longer source colour names gives them more room.
  if (editor.Edition() == "JP") {
    ShareColumns(grid_, {22, 36, 42});
  } else {
    ShareColumns(grid_, {26, 36, 36});
  }
  OpenEditorsFromKeyboard(grid_);
  layout->addWidget(grid_, 1);

  auto* tiffForm = new QFormLayout;
  tiffMode_ = new QComboBox;
  tiffMode_->setObjectName(QStringLiteral("tiffColorMode"));
  tiffModeLabel_ = AddLabelledRow(tiffForm, res::kTiffColorModeLabel, tiffMode_);
  layout->addLayout(tiffForm);

  cellList_ = new QComboBox;
  cellList_->setObjectName(QStringLiteral("replacementColor"));
  FillColorList(cellList_, PenColorNames());
  // Named after the raster column until OpenCell renames it for the column it edits.
  cellList_->setAccessibleName(grid_->TextMatrix(0, kRasterCol));
  // CommitCell is the editor's commit callback; the text argument is not used.
  cellEditor_ = new GridCellEditor(
      grid_, cellList_, [this](int row, int col, const QString&) { return CommitCell(row, col); });

  connect(grid_, &FlexGrid::cellChosen, this, &ColorTab::OpenCell);
  connect(rasterColor_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1, meaning an empty selection, is not written to the page.
    if (index >= 0) Page().SetRasterColour(static_cast<size_t>(index));
  });
  connect(rasterOff_, &QCheckBox::toggled, this, [this](bool off) {
    // Any open cell edit is closed before the page changes, because Refresh may make the grid
    // read-only.
    cellEditor_->Close();
    Page().SetRasterColourOff(off);
    // Refresh updates which controls are enabled after the switch.
    Refresh();
  });
  connect(replace_, &QCheckBox::toggled, this, [this](bool on) {
    cellEditor_->Close();
    Page().SetReplaceColours(on);
    Refresh();
  });
  connect(tiffMode_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) Page().SelectTiffMode(static_cast<size_t>(index));
  });
}

ColorTab::~ColorTab() = default;

ColorPage& ColorTab::Page() const { return Editor().Color(); }

void ColorTab::Fill() { Refresh(); }

void ColorTab::Refresh() {
  const ColorPage& page = Page();
  // The blockers stop the programmatic changes below from calling back into the page setters.
  const QSignalBlocker blockRaster(rasterColor_);
  const QSignalBlocker blockOff(rasterOff_);
  const QSignalBlocker blockReplace(replace_);
  const QSignalBlocker blockTiff(tiffMode_);

  const bool off = page.RasterColourOff();
  rasterOff_->setChecked(off);
  // With raster colour off, the combo box shows no selection.
  rasterColor_->setCurrentIndex(off ? -1 : static_cast<int>(page.RasterColour()));
  EnableWithLabel(rasterColor_, rasterColorLabel_, !off);
  replace_->setChecked(page.ReplaceColours());
  replace_->setEnabled(!off);

  const bool active = page.ReplacementActive();
  // The table and the TIFF mode are editable only while the page reports replacement as active.
  SetGridEditable(grid_, active);
  for (int row = 1; row < kRows; ++row) {
    for (int col : {kRasterCol, kVectorCol})
      ShowPenColorCell(grid_, row, col, page.Cell(SourceRow(row), DrawingOf(col)));
  }

  // The TIFF mode list is rebuilt from the page's labels on each refresh; while replacement is
  // inactive, it stays empty and disabled.
  tiffMode_->clear();
  if (active) {
    for (const std::string& label : page.TiffModeLabels())
      tiffMode_->addItem(QString::fromStdString(label));
    const std::optional<size_t> selected = page.TiffModeSelection();
    // When the page holds no selection, the index is -1 and the combo box shows nothing.
    tiffMode_->setCurrentIndex(selected ? static_cast<int>(*selected) : -1);
  }
  EnableWithLabel(tiffMode_, tiffModeLabel_, active);
}

void ColorTab::OpenCell(int row, int col) {
  // Clicks on the source-name column open nothing.
  if (col != kRasterCol && col != kVectorCol) return;
  const std::optional<size_t> color = Page().Cell(SourceRow(row), DrawingOf(col));
  if (!color) return;  // the table is not in use
  // One list edits both columns: it is named after the one it edits now.
  cellList_->setAccessibleName(grid_->TextMatrix(0, col));
  // When the editor does not open, the list's selection is left as it was.
  if (!cellEditor_->Open(row, col)) return;
  cellList_->setCurrentIndex(static_cast<int>(*color));
}

bool ColorTab::CommitCell(int row, int col) {
  const int position = cellList_->currentIndex();
  // A negative index leaves the page's cell unchanged. The cell is redrawn from the page either
  // way, so it shows what the page holds.
  if (position >= 0) Page().SetCell(SourceRow(row), DrawingOf(col), static_cast<size_t>(position));
  ShowPenColorCell(grid_, row, col, Page().Cell(SourceRow(row), DrawingOf(col)));
  // Always returns true, so the editor treats the commit as accepted.
  return true;
}

// With no editor open there is nothing to commit, and the tab reports success.
bool ColorTab::CommitOpenEdit() { return !cellEditor_->IsOpen() || cellEditor_->CommitOpen(); }

}  // namespace qndv::gui
