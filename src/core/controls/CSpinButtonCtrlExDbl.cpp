#include "core/controls/CSpinButtonCtrlExDbl.h"

#include <algorithm>
#include <cmath>

#include "core/controls/SpinFormat.h"

namespace qndv {

bool CSpinButtonCtrlExDbl::SetStep(double step) {
  if (!std::isfinite(step) || step <= 0) return false;
  step_ = step;
  return true;
}

void CSpinButtonCtrlExDbl::SetRange(double minimum, double maximum) {
  if (std::isfinite(minimum)) minimum_ = minimum;
  if (std::isfinite(maximum)) maximum_ = maximum;
}

void CSpinButtonCtrlExDbl::GetRange(double& minimum, double& maximum) const {
  minimum = minimum_;
  maximum = maximum_;
}

double CSpinButtonCtrlExDbl::Clamp(double v) const {
  // Bounds given the wrong way round still make a range.
  return std::clamp(v, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
}

bool CSpinButtonCtrlExDbl::IsInRange(double v) const { return minimum_ <= v && v <= maximum_; }

int CSpinButtonCtrlExDbl::DecimalPlaces() const {
  // A double has no more than 17 significant decimals to show.
  constexpr int kMost = 17;
  int n = 1;
  while (n < kMost && step_ * std::pow(10.0, n) + 0.1 < 1) ++n;
  return n;
}

std::string CSpinButtonCtrlExDbl::BuddyText() const {
  return FormatSpinDouble(format_, value_, DecimalPlaces());
}

std::string CSpinButtonCtrlExDbl::Write() {
  written_ = BuddyText();
  return written_;
}

std::string CSpinButtonCtrlExDbl::SetValue(double v) {
  if (std::isfinite(v)) value_ = Clamp(v);
  return Write();
}

std::string CSpinButtonCtrlExDbl::TakeShownText(std::string_view shownText) {
  if (shownText == written_) return written_;
  if (const auto shown = ReadSpinText(format_, shownText)) return SetValue(*shown);
  // No number in the field: it shows the value again.
  return Write();
}

std::string CSpinButtonCtrlExDbl::Click(int steps, std::string_view shownText) {
  TakeShownText(shownText);
  // The value moves by the step times the change of the control's position, which counts
  // downwards as the upper arrow is pressed.
  const int positionChange = -steps;
  return SetValue(Clamp(value_) - step_ * positionChange);
}

}  // namespace qndv
