#pragma once

#include <string>

namespace qndv {

/// The whole-number spin: a position within ±32767 and the format in which it is written
/// into the field beside it.
class CSpinButtonCtrlEx {
 public:
  /// The widest position the control holds, either way.
  static constexpr int kPositionLimit = 32767;

  /// The format the position is written with ("%d" style); "" writes the plain number.
  void SetFormat(std::string format) { format_ = std::move(format); }
  const std::string& GetFormat() const { return format_; }

  /// The control's range, both ends held within ±32767; the ends may come in either order.
  /// The position is held within the new range.
  void SetRange(int lower, int upper);
  void GetRange(int& lower, int& upper) const;

  /// Sets `n`, clamped to ±32767 and then to the range; gives the position set.
  int SetPosition(int n);
  int GetPosition() const { return position_; }

  /// Whether `n` lies within the range, both ends included.
  bool IsInRange(int n) const;

  /// The text of the field beside the control: the format applied to the position.
  std::string BuddyText() const;

 private:
  int Low() const;
  int High() const;

  std::string format_;
  int lower_ = -kPositionLimit;
  int upper_ = kPositionLimit;
  int position_ = 0;
};

}  // namespace qndv
