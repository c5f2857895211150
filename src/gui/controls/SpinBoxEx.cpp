#include "gui/controls/SpinBoxEx.h"

#include <QLineEdit>
#include <cmath>

#include "core/controls/EditWithSpinFilter.h"
#include "core/controls/SpinFormat.h"
#include "gui/controls/TypingFilter.h"

namespace qndv::gui {

SpinBoxEx::SpinBoxEx(QWidget* parent) : QSpinBox(parent) {
  SetRange(-CSpinButtonCtrlEx::kPositionLimit, CSpinButtonCtrlEx::kPositionLimit);
  TypingFilter::Install(this, lineEdit(),
                        [](char32_t c, const QString&) { return EditWithSpinAccepts(c); });
}

SpinBoxEx::~SpinBoxEx() = default;

void SpinBoxEx::SetFormat(const QString& format) {
  rules_.SetFormat(format.toStdString());
  lineEdit()->setText(textFromValue(value()));
}

void SpinBoxEx::SetRange(int lower, int upper) {
  rules_.SetRange(lower, upper);
  rules_.GetRange(lower, upper);
  setRange(std::min(lower, upper), std::max(lower, upper));
}

int SpinBoxEx::SetPosition(int n) {
  setValue(rules_.SetPosition(n));
  return value();
}

QString SpinBoxEx::textFromValue(int value) const {
  return QString::fromStdString(FormatSpinInt(rules_.GetFormat(), value));
}

int SpinBoxEx::valueFromText(const QString& text) const {
  const auto shown = ReadSpinText(rules_.GetFormat(), text.toStdString());
  if (!shown) return value();
  const double held = std::fmax(minimum(), std::fmin(maximum(), std::trunc(*shown)));
  return static_cast<int>(held);
}

QValidator::State SpinBoxEx::validate(QString& input, int& /*pos*/) const {
  // Characters are filtered as they are typed. A number beyond the range is unfinished
  // (fixup holds it within the range when the field is left); a text without a number
  // falls back to the position.
  const auto shown = ReadSpinText(rules_.GetFormat(), input.toStdString());
  const bool whole = shown && *shown == std::trunc(*shown);
  return whole && *shown >= minimum() && *shown <= maximum() ? QValidator::Acceptable
                                                             : QValidator::Intermediate;
}

void SpinBoxEx::fixup(QString& input) const {
  if (ReadSpinText(rules_.GetFormat(), input.toStdString())) {
    input = textFromValue(valueFromText(input));
  }
}

}  // namespace qndv::gui
