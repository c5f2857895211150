// The pen tab of the printer-settings sheet.
//
// Accessible names (role), for screen readers and the end-to-end script:
// On Linux a combo box shows the accessibility bus its current text as its name: reach a
// labelled one through its label (the label's LABEL_FOR relation). A cell editor lies over
// the grid and takes the focus when it opens: reach it by the keys.
//   "Pen table" (table): the 32 pens; row n is pen n, column 1 its width, 2 its end style,
//       3 its joint style, 4 its colour (row 0 and column 0 are headers). A double click,
//       or F2, Space or Return on the current cell, opens the cell's editor.
//   "Pen width" (text): the width cell's editor; leaving it (Tab) or Return commits.
//   "End style", "Joint style", "Pen colour" (combo box): the other cells' editors (each
//       editor is named by its column's header).
//   "The plot file may change pen widths" (check box).
#pragma once

#include "gui/settingseditor/SettingsTab.h"

class QCheckBox;
class QComboBox;

namespace qndv {
class PenPage;
}

namespace qndv::gui {

class FlexGrid;
class FormatEdit;
class GridCellEditor;

/// The pen tab: a view over the editor's pen page. The grid shows each pen's width, its
/// end and joint style as pictures and its colour on a cell of that colour; each cell is
/// edited through an editor placed over it, and every commit goes straight to the page.
class PenTab : public SettingsTab {
  Q_OBJECT

 public:
  explicit PenTab(SettingsEditor& editor, QWidget* parent = nullptr);
  ~PenTab() override;

  void Fill() override;
  bool CommitOpenEdit() override;
  /// 355: opens the width editor of the pen the page refuses.
  void FocusRefusal(int messageId) override;

  FlexGrid* Grid() const { return grid_; }
  FormatEdit* WidthEdit() const { return widthEdit_; }
  QComboBox* EndList() const { return endList_; }
  QComboBox* JointList() const { return jointList_; }
  QComboBox* ColorList() const { return colorList_; }
  QCheckBox* WidthChange() const { return widthChange_; }

  /// The grid's columns.
  enum Column { kNumberCol, kWidthCol, kEndCol, kJointCol, kColorCol };

 private:
  PenPage& Page() const;
  void ShowPen(int n);
  void OpenCell(int row, int col);
  bool CommitWidth(int row, const QString& text);
  bool CommitList(int row, int col);
  GridCellEditor* EditorOf(int col) const;

  FlexGrid* grid_ = nullptr;
  FormatEdit* widthEdit_ = nullptr;
  QComboBox* endList_ = nullptr;
  QComboBox* jointList_ = nullptr;
  QComboBox* colorList_ = nullptr;
  QCheckBox* widthChange_ = nullptr;
  GridCellEditor* widthEditor_ = nullptr;
  GridCellEditor* endEditor_ = nullptr;
  GridCellEditor* jointEditor_ = nullptr;
  GridCellEditor* colorEditor_ = nullptr;
  bool unreadToldOnce_ = false;
};

}  // namespace qndv::gui
