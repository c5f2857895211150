#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qndv {

/// The rules of the edit field that checks its text against a pattern of literal text and
/// number fields, such as "%d x %d mm". The field's text is passed in (UTF-8); this class
/// holds the pattern and the decimal switch only.
class CFormatEdit {
 public:
  /// The pattern's token that stands for a number.
  static constexpr std::string_view kNumberToken = "%d";

  /// Whether a number may hold a decimal point ('.'); on by default.
  void SetAllowDecimal(bool allow) { allowDecimal_ = allow; }
  bool GetAllowDecimal() const { return allowDecimal_; }

  /// Splits `pattern` at every "%d", keeping "%d" itself as a token: "%d x %d mm" gives
  /// "%d", " x ", "%d", " mm".
  void SetPattern(std::string_view pattern);
  const std::vector<std::string>& Tokens() const { return tokens_; }

  /// The typing filter: digits, backspace (8) and DEL (127) are taken; "." only while
  /// decimals are allowed and `text` (the field's text that the character joins) holds no
  /// "." yet; everything else is refused.
  bool Accepts(char32_t c, std::string_view text) const;

  /// Whether `text` follows the pattern from its start: each run of number characters meets
  /// a "%d" token and is a valid number, each other run meets a literal token (both
  /// trimmed of white space). A text may stop before the tokens do; text left over after
  /// the last token is invalid. An empty text is valid; with no tokens every other text is
  /// invalid.
  bool Validate(std::string_view text) const;

  /// The first run of number characters in `text`, when it is a valid number. False when
  /// there is none, or when that run is not a valid number.
  bool GetNumber(std::string_view text, double& value) const;

  /// GetNumber truncated to an integer (and held within int).
  bool GetNumberInt(std::string_view text, int& value) const;

 private:
  bool IsNumberChar(char c) const;
  bool IsValidNumber(std::string_view run) const;

  bool allowDecimal_ = true;
  std::vector<std::string> tokens_;
};

}  // namespace qndv
