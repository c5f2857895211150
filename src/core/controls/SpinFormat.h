#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qndv {

// The formats in which the spin controls write their value into the field beside them:
// printf style with one number argument ("%d", "%#.1f", "%d mm"), written here without
// printf so that any format is safe and the decimal point is always '.'.

/// `value` written with `format`'s first conversion ("%[flags][width][.precision]X", any
/// conversion letter; flags '-', '+', ' ', '0'); "%%" writes "%". An empty format, or one
/// without a conversion, writes the plain number.
std::string FormatSpinInt(std::string_view format, int value);

/// `value` written with `format`'s first conversion: 'e'/'E' in exponent form, 'g'/'G' in
/// the shorter form, any other letter with a fixed number of decimals (6 unless a
/// precision is given; '#' keeps the point at precision 0). An empty format, or one
/// without a conversion, writes the value with `defaultDecimals` decimals.
std::string FormatSpinDouble(std::string_view format, double value, int defaultDecimals);

/// The number in `text`, a text written with `format` and perhaps edited since: the
/// format's leading literal text is passed over when the text starts with it, then the
/// leading decimal number is read. Nothing when there is no number there.
std::optional<double> ReadSpinText(std::string_view format, std::string_view text);

}  // namespace qndv
