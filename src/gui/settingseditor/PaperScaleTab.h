#pragma once

#include "gui/settingseditor/SettingsTab.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qndv {
class PaperScalePage;
}

namespace qndv::gui {

class FlexGrid;
class FractionSpinBox;
class GridCellEditor;

/// The paper and scale tab (`CHPPJLScalePage`): the input, output and roll paper groups,
/// the paper cut, the scale grid (the output size of each input size), the paper grid (the
/// roll paper of each output size), automatic paper selection and the page scaling. A
/// size is chosen from a drop-down list placed over its cell by a double click.
class PaperScaleTab : public SettingsTab {
  Q_OBJECT

 public:
  explicit PaperScaleTab(SettingsEditor& editor, QWidget* parent = nullptr);
  ~PaperScaleTab() override;

  void Fill() override;
  bool CommitOpenEdit() override;
  void FocusRefusal(int messageId) override;

  FlexGrid* ScaleGrid() const { return scaleGrid_; }
  FlexGrid* PaperGrid() const { return paperGrid_; }
  GridCellEditor* ScaleEditor() const { return scaleEditor_; }
  GridCellEditor* PaperEditor() const { return paperEditor_; }

 private:
  PaperScalePage& Page() const;
  FlexGrid* NewGrid(const char* name, int nameId, int leftId, int rightId);
  void OpenSizeList(FlexGrid* grid, GridCellEditor* editor, QComboBox* list, int row, int col);
  void AutoPaperClicked(bool on);
  void ShowInputSizes();
  void ShowOutputSizes();
  void ShowPaperSizes();
  void ShowScaling();

  QComboBox* inputGroup_ = nullptr;
  QComboBox* outputGroup_ = nullptr;
  QComboBox* rollGroup_ = nullptr;
  QComboBox* paperCut_ = nullptr;
  QPushButton* outputAsInput_ = nullptr;
  QCheckBox* autoPaper_ = nullptr;
  QCheckBox* scalingOn_ = nullptr;
  FractionSpinBox* scaling_ = nullptr;
  QLabel* scalingLabel_ = nullptr;
  FlexGrid* scaleGrid_ = nullptr;
  FlexGrid* paperGrid_ = nullptr;
  QComboBox* outputList_ = nullptr;
  QComboBox* paperList_ = nullptr;
  GridCellEditor* scaleEditor_ = nullptr;
  GridCellEditor* paperEditor_ = nullptr;
};

}  // namespace qndv::gui
