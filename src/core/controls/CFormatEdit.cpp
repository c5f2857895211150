/*
 * Checks and reads numeric entry text against a pattern. SetPattern splits the pattern into
 * literal pieces and number placeholders. Validate splits the text into runs of number characters
 * and other characters, and matches each run to the next piece in order. GetNumber reads the first
 * number run in the text. SetPattern must run first, because with no pieces any non-empty text
 * fails Validate.
 */
#include "core/controls/CFormatEdit.h"

#include <cmath>
#include <limits>

#include "core/text/NumberText.h"

namespace qndv {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

// A pattern that starts with the token adds no empty literal, because of the check at != 0. If the
// token's text stands in the middle, the pattern yields a literal before it, the token, and a
// literal after it. An empty pattern leaves no pieces at all.
void CFormatEdit::SetPattern(std::string_view pattern) {
  tokens_.clear();
  while (!pattern.empty()) {
    const size_t at = pattern.find(kNumberToken);
    if (at != 0) tokens_.emplace_back(pattern.substr(0, at));
    if (at == std::string_view::npos) break;
    tokens_.emplace_back(kNumberToken);
    pattern.remove_prefix(at + kNumberToken.size());
  }
}

bool CFormatEdit::Accepts(char32_t c, std::string_view text) const {
  // Filters single keystrokes: digits, codes 8 and 127, and one decimal point when decimals are
  // allowed. A sign is not accepted here, even though IsNumberChar counts it.
  if ((c >= U'0' && c <= U'9') || c == 8 || c == 127) return true;
  return c == U'.' && allowDecimal_ && text.find('.') == std::string_view::npos;
}

bool CFormatEdit::IsNumberChar(char c) const {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || (c == '.' && allowDecimal_);
}

// For example, "-" and "." fail because they have no digit, "1.2.3" fails because it has two
// points, and "1-2" fails because the sign is not first.
bool CFormatEdit::IsValidNumber(std::string_view run) const {
  // A lone sign or point is no number: it would read as 0.
  bool digit = false;
  int points = 0;
  for (size_t i = 0; i < run.size(); ++i) {
    const char c = run[i];
    if (c == '-' || c == '+') {
      if (i != 0) return false;
    } else if (c == '.') {
      ++points;
    } else {
      digit = true;
    }
  }
  return digit && points <= 1;
}

// Text may stop before every piece is used, so partial input passes: with pieces {number, " mm"},
// both "12" and "12 mm" pass. Text with more runs than pieces fails, and literal runs are compared
// with blanks trimmed at both ends.
bool CFormatEdit::Validate(std::string_view text) const {
  if (text.empty()) return true;
  size_t token = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (token >= tokens_.size()) return false;
    const bool number = IsNumberChar(text[pos]);
    size_t end = pos;
    while (end < text.size() && IsNumberChar(text[end]) == number) ++end;
    const std::string_view run = text.substr(pos, end - pos);
    const std::string& expected = tokens_[token];
    if (number) {
      if (expected != kNumberToken || !IsValidNumber(run)) return false;
    } else {
      if (expected == kNumberToken || Trimmed(run) != Trimmed(expected)) return false;
    }
    ++token;
    pos = end;
  }
  return true;
}

// Only the first number run counts. On failure, value is left unchanged.
bool CFormatEdit::GetNumber(std::string_view text, double& value) const {
  size_t pos = 0;
  while (pos < text.size() && !IsNumberChar(text[pos])) ++pos;
  size_t end = pos;
  while (end < text.size() && IsNumberChar(text[end])) ++end;
  const std::string_view run = text.substr(pos, end - pos);
  if (!IsValidNumber(run)) return false;
  value = LeadingDecimal(run);
  return true;
}

bool CFormatEdit::GetNumberInt(std::string_view text, int& value) const {
  double number = 0;
  if (!GetNumber(text, number)) return false;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  // The value is clamped to the int range before truncation toward zero, so -2.7 gives -2 and 1e12
  // gives the largest int rather than overflowing.
  value = static_cast<int>(std::trunc(std::fmax(kLow, std::fmin(kHigh, number))));
  return true;
}

}  // namespace qndv
