#pragma once

#include <QSpinBox>
#include <QString>

#include "core/controls/CSpinButtonCtrlEx.h"

namespace qndv::gui {

/// The whole-number spin with the field it writes to, by the rules of `CSpinButtonCtrlEx`:
/// positions within ±32767, written with the control's format ("%d mm"); typing takes
/// digits only, as the field beside a spin does.
class SpinBoxEx : public QSpinBox {
  Q_OBJECT

 public:
  explicit SpinBoxEx(QWidget* parent = nullptr);
  ~SpinBoxEx() override;

  /// The format the position is written with ("%d" style); "" writes the plain number.
  void SetFormat(const QString& format);
  /// The range, each end held within ±32767.
  void SetRange(int lower, int upper);
  /// Sets `n`, clamped to ±32767 and to the range; gives the position set.
  int SetPosition(int n);
  int GetPosition() const { return value(); }
  bool IsInRange(int n) const { return rules_.IsInRange(n); }

 protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;
  QValidator::State validate(QString& input, int& pos) const override;
  /// A typed number beyond the range is held within it.
  void fixup(QString& input) const override;

 private:
  CSpinButtonCtrlEx rules_;
};

}  // namespace qndv::gui
