/*
 * Writes and reads spin values with a printf-style format without calling printf. Parse splits the
 * format into a literal prefix, one conversion (flags, width, precision, letter) and the remaining
 * text as suffix. FormatSpinInt and FormatSpinDouble turn the value's magnitude into digits, and
 * Assemble adds the sign, padding and literal text around them. ReadSpinText uses the same parse
 * to pass over the prefix before reading the number.
 */
#include "core/controls/SpinFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/text/NumberText.h"

namespace qndv {
namespace {

// One parsed conversion; found stays false when the format has none, and a precision of -1 means
// none was given.
struct Conversion {
  std::string prefix;  // literal text before the conversion, "%%" resolved
  std::string suffix;  // literal text after it
  bool found = false;
  bool left = false, plus = false, space = false, zero = false, alternate = false;
  int width = 0;
  int precision = -1;
  char letter = 0;
};

// Literal text up to the first conversion (or the end), with "%%" as "%". Leaves `at` on
// the '%' of the conversion.
std::string Literal(std::string_view format, size_t& at) {
  std::string text;
  while (at < format.size()) {
    if (format[at] == '%') {
      if (at + 1 < format.size() && format[at + 1] == '%') {
        text += '%';
        at += 2;
        continue;
      }
      // A lone '%' at the very end is kept as literal text rather than starting a conversion.
      if (at + 1 < format.size()) break;
    }
    text += format[at++];
  }
  return text;
}

int Digits(std::string_view format, size_t& at) {
  int n = 0;
  while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
    // With the cap, a long run such as "%99999d" reads as width 1000 instead of overflowing int.
    n = std::min(n * 10 + (format[at] - '0'), 1000);  // no format asks for more
    ++at;
  }
  return n;
}

Conversion Parse(std::string_view format) {
  Conversion c;
  size_t at = 0;
  c.prefix = Literal(format, at);
  // No conversion: found stays false, and the callers write the plain number.
  if (at >= format.size()) return c;
  ++at;  // '%'
  // Flags may repeat and come in any order; the first character that is not a flag ends them.
  for (; at < format.size(); ++at) {
    const char f = format[at];
    if (f == '-')
      c.left = true;
    else if (f == '+')
      c.plus = true;
    else if (f == ' ')
      c.space = true;
    else if (f == '0')
      c.zero = true;
    else if (f == '#')
      c.alternate = true;
    else
      break;
  }
  c.width = Digits(format, at);
  // "%.f" gives precision 0, since Digits reads no digits and returns 0.
  if (at < format.size() && format[at] == '.') {
    ++at;
    c.precision = Digits(format, at);
  }
  // Length modifiers ("%ld", "%lf") change nothing here.
  while (at < format.size() && (format[at] == 'l' || format[at] == 'h')) ++at;
  // A format ending before its letter, such as "%5", counts as having no conversion.
  if (at >= format.size()) return c;
  c.letter = format[at++];
  c.found = true;
  // Everything after the letter becomes suffix: "%d of %d" gives the suffix " of %d", with "%%"
  // still resolved to "%".
  for (size_t rest = at; rest < format.size();) {
    c.suffix += Literal(format, rest);
    if (rest < format.size()) c.suffix += format[rest++];  // a second conversion stays text
  }
  return c;
}

// Sign, padding and literal text around `digits` (the number without its sign).
std::string Assemble(const Conversion& c, bool negative, std::string digits) {
  // '-' for negatives, otherwise '+' or ' ' from the flags, with '+' winning when both are set.
  std::string sign = negative ? "-" : c.plus ? "+" : c.space ? " " : "";
  const size_t length = sign.size() + digits.size();
  std::string body;
  // Width counts sign and digits together: -5 with "%05d" gives "-0005", and with "%-5d" gives "-5
  // "; '-' is checked before '0', so it wins.
  if (length >= static_cast<size_t>(c.width)) {
    body = sign + digits;
  } else if (c.left) {
    body = sign + digits + std::string(c.width - length, ' ');
  } else if (c.zero) {
    body = sign + std::string(c.width - length, '0') + digits;
  } else {
    body = std::string(c.width - length, ' ') + sign + digits;
  }
  return c.prefix + body + c.suffix;
}

}  // namespace

std::string FormatSpinInt(std::string_view format, int value) {
  const Conversion c = Parse(format);
  // Without a conversion, the format's literal text is dropped and only the number is written.
  if (!c.found) return std::to_string(value);
  // Widening to long long lets the most negative int be negated: -2147483648 gives the digits
  // "2147483648".
  const long long wide = value;
  return Assemble(c, wide < 0, std::to_string(wide < 0 ? -wide : wide));
}

std::string FormatSpinDouble(std::string_view format, double value, int defaultDecimals) {
  const Conversion c = Parse(format);
  if (!c.found) return FixedText(value, defaultDecimals);
  // Negative zero is written without a '-'.
  const bool negative = std::signbit(value) && value != 0;
  const double magnitude = std::fabs(value);
  std::string digits;
  if (c.letter == 'e' || c.letter == 'E' || c.letter == 'g' || c.letter == 'G') {
    const bool exponent = c.letter == 'e' || c.letter == 'E';
    char buffer[1100];
    const int precision = c.precision < 0 ? 6 : c.precision;
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                      exponent ? std::chars_format::scientific : std::chars_format::general,
                      exponent || precision > 0 ? precision : 1);
    digits.assign(buffer, result.ptr);
    if (c.letter == 'E' || c.letter == 'G') {
      // 'E' and 'G' raise the exponent letter: "1.5e+02" becomes "1.5E+02".
      for (char& ch : digits) ch = ch == 'e' ? 'E' : ch;
    }
  } else {
    // Every other letter, even 'd', writes fixed decimals, six when the format gives no precision.
    digits = FixedText(magnitude, c.precision < 0 ? 6 : c.precision);
    // 3 with "%#.0f" keeps its point and gives "3.".
    if (c.alternate && c.precision == 0) digits += '.';
  }
  return Assemble(c, negative, digits);
}

std::optional<double> ReadSpinText(std::string_view format, std::string_view text) {
  const Conversion c = Parse(format);
  const std::string_view blanks = " \t";
  std::string_view rest = text;
  const std::string_view prefix = c.prefix;
  if (!prefix.empty()) {
    rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size()));
    const size_t start = prefix.find_first_not_of(blanks);
    const std::string_view word =
        start == std::string_view::npos
            ? std::string_view()
            : prefix.substr(start, prefix.find_last_not_of(blanks) - start + 1);
    // Only the prefix without its surrounding blanks is matched. With format "W: %d", the text "
    // W:12" moves on to "12", while "X12" is kept whole and then holds no number.
    if (rest.substr(0, word.size()) == word) rest.remove_prefix(word.size());
  }
  rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size()));
  size_t at = rest.empty() || (rest[0] != '-' && rest[0] != '+') ? 0 : 1;
  if (at < rest.size() && rest[at] == '.') ++at;
  // A digit must follow an optional sign and one optional point: "-.5" is read, while "." and "-x"
  // give nothing.
  if (at >= rest.size() || rest[at] < '0' || rest[at] > '9') return std::nullopt;
  return LeadingDecimal(rest);
}

}  // namespace qndv
