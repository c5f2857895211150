#pragma once

#include <QAbstractSpinBox>
#include <QString>

#include "core/controls/CSpinButtonCtrlExDbl.h"

namespace qndv::gui {

/// The fraction spin with the field it writes to, by the rules of `CSpinButtonCtrlExDbl`:
/// the arrows (buttons, arrow keys, wheel) step the value from what the field shows (a
/// number the user typed counts), held within the range; leaving the field takes a typed
/// number, held within the range. Typing takes digits and one '.'.
class FractionSpinBox : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit FractionSpinBox(QWidget* parent = nullptr);
  ~FractionSpinBox() override;

  /// The format the value is written with ("%#.1f"); "" writes DecimalPlaces() decimals.
  void SetFormat(const QString& format);
  bool SetStep(double step) { return rules_.SetStep(step); }
  double GetStep() const { return rules_.GetStep(); }
  /// Each bound is taken only when it is a finite double.
  void SetRange(double minimum, double maximum) { rules_.SetRange(minimum, maximum); }
  void GetRange(double& minimum, double& maximum) const { rules_.GetRange(minimum, maximum); }
  /// Sets `v` held within the range and rewrites the field.
  void SetValue(double v);
  double GetValue() const { return rules_.GetValue(); }
  bool IsInRange(double v) const { return rules_.IsInRange(v); }
  int DecimalPlaces() const { return rules_.DecimalPlaces(); }

  void stepBy(int steps) override;

 signals:
  void valueChanged(double value);

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  void Show(const std::string& text, double before);

  CSpinButtonCtrlExDbl rules_;
};

}  // namespace qndv::gui
