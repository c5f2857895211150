/*
 * Reads and writes decimal numbers without the locale: the leading-number readers walk the text by
 * hand with SkipBlanks and SkipDigits and hand only the checked characters to std::from_chars,
 * which, like std::to_chars in FixedText, always uses '.' as the decimal point.
 */
#include "core/text/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace qndv {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

std::optional<long long> LeadingInteger(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
  long long n = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // The bound keeps n * 10 + 9 within LLONG_MAX, so the loop cannot overflow; any digits beyond
    // that point are ignored.
    if (n > (LLONG_MAX - 9) / 10) break;  // far beyond any int: the caller clamps
    n = n * 10 + (text[i] - '0');
  }
  return negative ? -n : n;
}

int LeadingInt(std::string_view text) {
  long long n = LeadingInteger(text).value_or(0);
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

std::optional<int> WholeInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  // from_chars takes an optional '-' but no '+' or blanks, and stop != end refuses trailing text,
  // so "12a", " 5" and "+5" give nothing, as does a value beyond int.
  if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

double LeadingDecimal(std::string_view text) {
  std::size_t start = SkipBlanks(text);
  std::size_t i = start;
  if (i < text.size() && text[i] == '+') start = ++i;  // from_chars takes no '+'
  // The '-' stays inside [start, i), because from_chars reads it itself.
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digitsEnd = SkipDigits(text, i);
  bool digits = digitsEnd > i;
  i = digitsEnd;
  if (i < text.size() && text[i] == '.') {
    std::size_t fractionEnd = SkipDigits(text, i + 1);
    digits = digits || fractionEnd > i + 1;
    i = fractionEnd;
  }
  // Only a sign or a lone '.', as in "-.", counts as no number.
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    // An exponent is taken only when digits follow it, so "1e" and "2e+" read as 1 and 2.
    if (SkipDigits(text, e) > e) i = SkipDigits(text, e);
  }
  double value = 0;
  auto [stop, ec] = std::from_chars(text.data() + start, text.data() + i, value);
  // "1e999" is out of range for double, and from_chars reports that as an error, so it reads as 0.
  if (ec != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

std::string FixedText(double value, int precision) {
  char text[400];  // the widest double in fixed notation is 309 digits and the fraction
  auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                 precision < 0    ? 6
                                 : precision > 60 ? 60
                                                  : precision);
  if (ec != std::errc()) return {};
  return std::string(text, end);
}

}  // namespace qndv
