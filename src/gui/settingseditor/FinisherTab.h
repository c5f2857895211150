#pragma once

#include "gui/settingseditor/SettingsTab.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;

namespace qndv {
class FinisherNumber;
class FinisherPage;
class ListChoice;
}  // namespace qndv

namespace qndv::gui {

class SpinBoxEx;

/// The finisher tab (`CHPPJLFinisherPage`): the regional form that the edition chooses,
/// with only that form's controls. AP and CL: folder, rotation, fold size, margin, corner
/// fold, stacker, baler and folder program; JP: the same without the folder program, with
/// a fold box and the stack bin; TC: the folder program number (or none), margin, output
/// bin and bin number. The controls follow the page's enabling rules after every change.
class FinisherTab : public SettingsTab {
  Q_OBJECT

 public:
  explicit FinisherTab(SettingsEditor& editor, QWidget* parent = nullptr);
  ~FinisherTab() override;

  void Fill() override;
  void FocusRefusal(int messageId) override;

 private:
  FinisherPage& Page() const;
  QComboBox* AddList(QFormLayout* form, int labelId, const char* name, ListChoice& choice);
  QCheckBox* AddBox(QFormLayout* form, int textId, const char* name, bool& value);
  SpinBoxEx* AddNumber(QFormLayout* form, int labelId, const char* name, FinisherNumber& number);
  static void ShowNumber(SpinBoxEx* field, const FinisherNumber& number);
  void Refresh();
  /// Enables a control of the form and the label that names it.
  void Enable(QWidget* control, bool enabled) const;

  // The controls of the form; those the form does not have stay null.
  QComboBox* folder_ = nullptr;
  QCheckBox* fold_ = nullptr;
  QCheckBox* folderRotate_ = nullptr;
  QComboBox* folderSize_ = nullptr;
  QComboBox* folderMargin_ = nullptr;
  QCheckBox* cornerFold_ = nullptr;
  QComboBox* stacker_ = nullptr;
  QComboBox* stackBin_ = nullptr;
  QCheckBox* baler_ = nullptr;
  QComboBox* folderProgram_ = nullptr;
  QCheckBox* noProgram_ = nullptr;
  SpinBoxEx* programNumber_ = nullptr;
  QComboBox* outputBin_ = nullptr;
  SpinBoxEx* binNumber_ = nullptr;
  QFormLayout* form_ = nullptr;
  bool filled_ = false;
};

}  // namespace qndv::gui
