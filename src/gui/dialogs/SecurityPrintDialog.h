#pragma once

#include <QDialog>

#include "core/secureprint/SecurePrintSettings.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qndv::gui {

/// The security print dialog: user name, PIN and job name of a job that the printer holds
/// until it is released there. The values live for this run only.
class SecurityPrintDialog : public QDialog {
  Q_OBJECT

 public:
  /// `settings` is read when the dialog opens and written only when it is accepted.
  explicit SecurityPrintDialog(qndv::SecurityPrintSettings& settings, QWidget* parent = nullptr);
  ~SecurityPrintDialog() override;

  /// Checks user name and PIN (a failure shows its message and keeps the dialog open),
  /// makes the values current and closes.
  void accept() override;

 private:
  void BuildControls();
  void OnJobNameSourceChanged(int source);

  qndv::SecurityPrintSettings& settings_;
  QLineEdit* userName_ = nullptr;
  QLineEdit* pin_ = nullptr;
  QComboBox* jobNameSource_ = nullptr;
  QLineEdit* jobName_ = nullptr;
  QLabel* jobNameLabel_ = nullptr;
};

}  // namespace qndv::gui
