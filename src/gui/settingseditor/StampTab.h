// The first and second stamp tabs of the printer-settings sheet.
//
// Accessible names (role), for screen readers and the end-to-end script. On the first
// stamp's tab each control is named by its label; on the second stamp's the same name is
// followed by " (Second stamp)", e.g. "Stamp printing (Second stamp)".
// On Linux a combo box shows the accessibility bus its current text as its name: reach a
// labelled one through its label (the label's LABEL_FOR relation). A cell editor lies over
// the grid and takes the focus when it opens: reach it by the keys.
//   "Stamp printing" (combo box): Off, On, As set on the printer
//   "Stamp number" (spin button), "Stamp colour" (combo box), "Date" (combo box),
//   "Date delimiter" (combo box), "Numbering" (combo box), "Numbering text" (text)
//   "Use the stamp positions set on the printer" (check box)
//   "Stamp positions" (table): row n (1 to 15) is a stamp paper size, column 1 its X,
//       2 its Y, 3 its rotation. A double click, or F2, Space or Return on the current cell,
//       opens its editor: an edit field named "X (mm)" or "Y (mm)" after its column (text),
//       or the list "Rotation" (combo box).
//   "Stamp registration..." (push button)
#pragma once

#include <string>

#include "core/settingseditor/StampPage.h"
#include "gui/settingseditor/SettingsTab.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qndv {
class UserInterface;
}

namespace qndv::gui {

class FlexGrid;
class FormatEdit;
class GridCellEditor;
class WindowUserInterface;

/// A stamp tab: a view over the editor's first or second stamp page. The switch, the
/// stamp number, colour, date and delimiter, the numbering and its text, and the position
/// of the stamp on each stamp paper size (or the printer's own positions). Switching the
/// stamp on goes through the sheet's rule (535 while automatic paper is on); typed values
/// are refused as the page refuses them, with the focus kept where the value was typed.
class StampTab : public SettingsTab {
  Q_OBJECT

 public:
  StampTab(SettingsEditor& editor, StampPage::Stamp which, QWidget* parent = nullptr);
  ~StampTab() override;

  void Fill() override;
  bool CommitOpenEdit() override;
  /// 442, 441, 439 and 440: the numbering text, the stamp number, the refused grid cell.
  void FocusRefusal(int messageId) override;

  /// The printer that the main window names and the window's user interface, for the
  /// stamp registration button; until they are given the button is disabled.
  void SetPrinterContact(std::string printer, WindowUserInterface* ui);
  /// Opens the printer's stamp registration page, as the button does.
  void OpenRegistration();

  QComboBox* Switch() const { return switch_; }
  QSpinBox* Number() const { return number_; }
  QComboBox* Color() const { return color_; }
  QComboBox* Date() const { return date_; }
  QComboBox* Delimiter() const { return delimiter_; }
  QComboBox* Numbering() const { return numbering_; }
  QLineEdit* NumberingText() const { return numberingText_; }
  QCheckBox* PrinterPositions() const { return printerPositions_; }
  FlexGrid* Grid() const { return grid_; }
  FormatEdit* CellEdit() const { return cellEdit_; }
  QComboBox* RotationList() const { return rotationList_; }
  QPushButton* Registration() const { return registration_; }

  /// The grid's columns.
  enum Column { kSizeCol, kXCol, kYCol, kRotationCol };

 private:
  StampPage& Page() const;
  /// The accessible name of a control labelled `text` on this tab.
  QString Named(const QString& text) const;
  QComboBox* AddList(QFormLayout* form, int labelId, const char* objectName,
                     QLabel** label = nullptr);
  void ShowEnabling();
  void ShowRow(int row);
  void ShowGrid();
  void OpenCell(int row, int col);
  bool CommitXY(int row, int col, const QString& text);
  bool CommitRotation(int row);
  bool CommitNumber();
  bool CommitNumberingText();
  /// Shows refusal `id` and puts the focus back into `field` with its text selected.
  void Refuse(QWidget* field, int id, const std::vector<std::string>& inserts);

  StampPage::Stamp which_;
  QComboBox* switch_ = nullptr;
  QSpinBox* number_ = nullptr;
  QComboBox* color_ = nullptr;
  QComboBox* date_ = nullptr;
  QComboBox* delimiter_ = nullptr;
  QLabel* delimiterLabel_ = nullptr;
  QComboBox* numbering_ = nullptr;
  QLineEdit* numberingText_ = nullptr;
  QLabel* numberingTextLabel_ = nullptr;
  QCheckBox* printerPositions_ = nullptr;
  FlexGrid* grid_ = nullptr;
  FormatEdit* cellEdit_ = nullptr;
  QComboBox* rotationList_ = nullptr;
  GridCellEditor* cellEditor_ = nullptr;
  GridCellEditor* rotationEditor_ = nullptr;
  QPushButton* registration_ = nullptr;
  std::string printer_;
  WindowUserInterface* ui_ = nullptr;
  bool refusing_ = false;        // a refusal's message box takes the focus: no second commit
  bool refocusPending_ = false;  // a refused field gets the focus back when events run
};

}  // namespace qndv::gui
