#include "gui/controls/FractionSpinBox.h"

#include <QLineEdit>

#include "core/controls/CFormatEdit.h"
#include "gui/controls/TypingFilter.h"

namespace qndv::gui {

FractionSpinBox::FractionSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
  TypingFilter::Install(this, lineEdit(), [this](char32_t c, const QString& beside) {
    CFormatEdit decimal;  // the typing rule of a decimal number field
    return decimal.Accepts(c, beside.toStdString());
  });
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
    const double before = rules_.GetValue();
    Show(rules_.TakeShownText(lineEdit()->text().toStdString()), before);
  });
  Show(rules_.SetValue(0), 0);
}

FractionSpinBox::~FractionSpinBox() = default;

void FractionSpinBox::Show(const std::string& text, double before) {
  const QString shown = QString::fromStdString(text);
  if (lineEdit()->text() != shown) lineEdit()->setText(shown);
  if (rules_.GetValue() != before) emit valueChanged(rules_.GetValue());
}

void FractionSpinBox::SetFormat(const QString& format) {
  rules_.SetFormat(format.toStdString());
  Show(rules_.BuddyText(), rules_.GetValue());
}

void FractionSpinBox::SetValue(double v) {
  const double before = rules_.GetValue();
  Show(rules_.SetValue(v), before);
}

void FractionSpinBox::stepBy(int steps) {
  const double before = rules_.GetValue();
  Show(rules_.Click(steps, lineEdit()->text().toStdString()), before);
  if (hasFocus()) lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled FractionSpinBox::stepEnabled() const {
  // Like the spin buttons beside a field, the arrows are always there: a click clamps.
  if (isReadOnly()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

QValidator::State FractionSpinBox::validate(QString& /*input*/, int& /*pos*/) const {
  // Characters are filtered as they are typed; what the field holds is read when the
  // arrows are used or the field is left.
  return QValidator::Acceptable;
}

}  // namespace qndv::gui
