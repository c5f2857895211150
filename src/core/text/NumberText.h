#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qndv {

// Numbers as the program's files and the printer write them: decimal, with '.' as the
// decimal point, whatever locale the front end runs in (a desktop program runs with the
// user's, where strtod, atof and printf("%f") would take or write ',').

/// The leading decimal integer of `text` as atoi reads it: blanks, a sign, digits.
/// Nothing when there are no digits; beyond long long it stops growing.
std::optional<long long> LeadingInteger(std::string_view text);

/// LeadingInteger clamped to int; 0 without digits.
int LeadingInt(std::string_view text);

/// `text` when it is a whole decimal integer within int, and nothing else (no blanks, an
/// optional '-').
std::optional<int> WholeInt(std::string_view text);

/// The leading decimal number of `text` as strtod reads one in the "C" locale: blanks,
/// a sign, digits with an optional '.' fraction, an optional exponent. 0 when there is
/// none, or when it is not finite.
double LeadingDecimal(std::string_view text);

/// `value` as printf's "%.<precision>f" writes it in the "C" locale.
std::string FixedText(double value, int precision);

}  // namespace qndv
