#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace qndv {

/// The fraction spin: a value that the arrows change in steps of a fraction, held within a
/// range and written into the field beside the control with a format ("%#.1f" style).
class CSpinButtonCtrlExDbl {
 public:
  /// The format the value is written with; "" writes it with DecimalPlaces() decimals.
  void SetFormat(std::string format) { format_ = std::move(format); }
  const std::string& GetFormat() const { return format_; }

  /// Takes a finite step above 0 (false, and the step stays, otherwise: a step of 0 would
  /// leave the arrows dead and the decimals unbounded).
  bool SetStep(double step);
  double GetStep() const { return step_; }

  /// Each bound is only taken when it is a finite double; the other stays. The value is
  /// not moved: the next click, SetValue or TakeShownText holds it within the range.
  void SetRange(double minimum, double maximum);
  void GetRange(double& minimum, double& maximum) const;

  /// Sets `v` held within the range (a value that is not a finite number is ignored) and
  /// gives the field's new text.
  std::string SetValue(double v);
  double GetValue() const { return value_; }

  /// minimum <= v <= maximum.
  bool IsInRange(double v) const;

  /// The decimals the step needs: the smallest n >= 1 with step x 10^n + 0.1 >= 1
  /// (0.1 needs 1, 0.01 needs 2, 0.25 needs 1).
  int DecimalPlaces() const;

  /// The field's text: the format applied to the value.
  std::string BuddyText() const;

  /// A click of the arrows, `steps` upwards (below 0: downwards). `shownText` is the field's
  /// text: when it is not what the control last wrote, the user typed it, and the click
  /// starts from the number it shows (held within the range). Gives the field's new text.
  std::string Click(int steps, std::string_view shownText);

  /// The field lost the focus: when the user changed `shownText`, its number (held within
  /// the range) becomes the value. Gives the field's text, rewritten when it was taken.
  std::string TakeShownText(std::string_view shownText);

 private:
  double Clamp(double v) const;
  std::string Write();

  double value_ = 0;
  double step_ = 0.1;
  double minimum_ = std::numeric_limits<double>::lowest();
  double maximum_ = std::numeric_limits<double>::max();
  std::string format_;
  std::string written_;  // what the control last wrote into the field
};

}  // namespace qndv
