/*
 * Keeps the whole-number spin's range and position: SetRange stores both ends within ±32767 in the
 * order given, and Low and High sort them, so reversed ends still clamp and check.
 */
#include "core/controls/CSpinButtonCtrlEx.h"

#include <algorithm>

#include "core/controls/SpinFormat.h"

namespace qndv {

void CSpinButtonCtrlEx::SetRange(int lower, int upper) {
  lower_ = std::clamp(lower, -kPositionLimit, kPositionLimit);
  upper_ = std::clamp(upper, -kPositionLimit, kPositionLimit);
  // The position follows a narrowed range: position 50 with range 10..0 becomes 10.
  SetPosition(position_);
}

void CSpinButtonCtrlEx::GetRange(int& lower, int& upper) const {
  lower = lower_;
  upper = upper_;
}

int CSpinButtonCtrlEx::Low() const { return std::min(lower_, upper_); }
int CSpinButtonCtrlEx::High() const { return std::max(lower_, upper_); }

int CSpinButtonCtrlEx::SetPosition(int n) {
  position_ = std::clamp(std::clamp(n, -kPositionLimit, kPositionLimit), Low(), High());
  return position_;
}

bool CSpinButtonCtrlEx::IsInRange(int n) const { return n >= Low() && n <= High(); }

std::string CSpinButtonCtrlEx::BuddyText() const { return FormatSpinInt(format_, position_); }

}  // namespace qndv
