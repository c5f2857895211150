#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qndv {

/// A number field of the finisher page with its spin buttons (the folder program number,
/// the output bin number): a whole number within the model description's range, stored as
/// its decimal text. A model description without the range (0,0) offers no field: the
/// stored text is then kept as it was.
class FinisherNumber {
 public:
  /// `refusalId`: the message that refuses a number outside the range.
  explicit FinisherNumber(int refusalId) : refusalId_(refusalId) {}

  /// Takes the range (its ends in either order) and the stored text. A stored whole number
  /// within the range is shown; anything else shows the range's smallest number. True when
  /// the stored text was shown (without a range: when it is a whole number).
  bool Load(int min, int max, const std::string& stored);

  /// Whether the model description gives the range.
  bool Offered() const { return offered_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  /// The most characters the field takes: the digits of the largest number.
  size_t MaxLength() const;

  /// The text the page stores.
  const std::string& Text() const { return text_; }
  /// Whether the text is a whole number (always with a range; without one the stored text
  /// may be anything).
  bool HoldsNumber() const;

  /// Commits typed text: digits only, within the range. 0 when taken (stored as its plain
  /// decimal text, "07" as "7"), else the refusal id (with RangeInserts) and the number
  /// stays as it was. Refused without a range.
  int Commit(std::string_view text);
  /// Sets the number from the spin buttons, held within the range; false without a range.
  bool SetValue(int n);

  /// Whether `text` is a number Commit takes.
  bool Accepts(std::string_view text) const;
  /// 0 when the stored text may be saved (a number Commit takes, or without a range the
  /// text as loaded), else the refusal id.
  int Check() const;
  /// The refusal's two inserts: the smallest and the largest number.
  std::vector<std::string> RangeInserts() const;

 private:
  int refusalId_;
  bool offered_ = false;
  int min_ = 0;
  int max_ = 0;
  std::string text_;
};

}  // namespace qndv
