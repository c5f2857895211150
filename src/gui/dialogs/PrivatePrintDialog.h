#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "core/secureprint/SecurePrintSettings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qndv::gui {

/// The private print dialog: owner, password and identifier of a private print job, and
/// whether they are kept for every print or asked at each print. In Settings mode OK
/// stores the values (the "UserSettingInfo" record) and makes them current; in PrintTime
/// mode OK only makes them current, for the job being composed.
class PrivatePrintDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { Settings, PrintTime };

  /// `settings` is read when the dialog opens and written only when it is accepted.
  PrivatePrintDialog(Mode mode, qndv::PrivatePrintSettings& settings, QWidget* parent = nullptr);
  ~PrivatePrintDialog() override;

  /// Checks the values (a failure shows its message and keeps the dialog open), stores
  /// them in Settings mode, makes them current and closes.
  void accept() override;

 private:
  void BuildControls();
  void ShowSettings();
  void ShowPrintTimeStart();
  void OnSourceChanged(int source);
  void OnAskAtPrintTimeChosen();
  void UpdateEnabled();
  bool InputsEnabled() const;

  Mode mode_;
  qndv::PrivatePrintSettings& settings_;
  QString shownLoginName_;
  QString enteredName_;  // the typed name, kept while the login name is shown

  QComboBox* source_ = nullptr;
  QLabel* sourceLabel_ = nullptr;
  QLineEdit* userName_ = nullptr;
  QLabel* userNameLabel_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLabel* passwordLabel_ = nullptr;
  QLineEdit* daid_ = nullptr;
  QLabel* daidLabel_ = nullptr;
  QRadioButton* useStored_ = nullptr;
  QRadioButton* askAtPrintTime_ = nullptr;
};

}  // namespace qndv::gui
