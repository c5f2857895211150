/*
 * Keeps a finisher number field's decimal text through loading, typing, spinning and saving. Load
 * fixes the range and whether the field is offered at all. Commit and SetValue change the text
 * only when the field is offered and the number passes, and Check tells the page whether the text
 * may be saved. Every number goes through Digits, so signs, blanks and empty text are refused.
 */
#include "core/settingseditor/FinisherNumber.h"

#include <algorithm>
#include <optional>

#include "core/text/NumberText.h"

namespace qndv {

namespace {

// Digits only: the field takes no sign, blank or point, and never an empty number.
std::optional<int> Digits(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return WholeInt(text);
}

}  // namespace

bool FinisherNumber::Load(int min, int max, const std::string& stored) {
  // The ends may come in either order: Load(10, 1, ...) gives the range 1 to 10.
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  offered_ = !(min_ == 0 && max_ == 0);
  if (!offered_) {
    text_ = stored;
    return Digits(stored).has_value();
  }
  const bool shown = Accepts(stored);
  // For example, with a range of 1 to 99, a stored "07" shows "7" and returns true, while a stored
  // "OFF" shows "1" and returns false.
  text_ = std::to_string(shown ? *Digits(stored) : min_);
  return shown;
}

bool FinisherNumber::HoldsNumber() const { return Digits(text_).has_value(); }

size_t FinisherNumber::MaxLength() const { return std::to_string(max_).size(); }

bool FinisherNumber::Accepts(std::string_view text) const {
  const std::optional<int> n = Digits(text);
  return offered_ && n && *n >= min_ && *n <= max_;
}

int FinisherNumber::Commit(std::string_view text) {
  if (!Accepts(text)) return refusalId_;
  text_ = std::to_string(*Digits(text));
  return 0;
}

bool FinisherNumber::SetValue(int n) {
  if (!offered_) return false;
  // With a range of 1 to 99, SetValue(150) stores "99".
  text_ = std::to_string(std::clamp(n, min_, max_));
  return true;
}

int FinisherNumber::Check() const { return !offered_ || Accepts(text_) ? 0 : refusalId_; }

std::vector<std::string> FinisherNumber::RangeInserts() const {
  return {std::to_string(min_), std::to_string(max_)};
}

}  // namespace qndv
