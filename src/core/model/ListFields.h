#pragma once

#include <string>
#include <string_view>

namespace qndv {

// The field rule of the model description and of comma-valued settings: the list gets
// one more separator, and field n (counting from 1) is the n-th separator-terminated
// piece. So "a,,b" has three fields, the second empty, and "" has one empty field.

/// Walks the fields of a list in order, by the rule above. With `quoted`, a field whose
/// text begins with '"' runs on across commas (kept) until the text gathered is longer
/// than one character and ends with '"'; the two quotes are then dropped. A quote that
/// is never closed ends the list there.
class FieldReader {
 public:
  FieldReader(std::string_view list, char separator, bool quoted);

  /// The next field into `field`; false when there is none.
  bool Next(std::string& field);

 private:
  /// The next separator-terminated piece; false at the end.
  bool NextPiece(std::string_view& piece);

  std::string text_;
  size_t pos_ = 0;
  char separator_;
  bool quoted_;
};

/// Field `n` of the comma-separated `list` (counting from 1), or `def` when there is none.
std::string GetField(std::string_view list, int n, std::string_view def);

/// As GetField, with the double-quote rule of FieldReader: `"a,b"` is one field a,b.
std::string GetQuotedField(std::string_view list, int n, std::string_view def);

/// The leading decimal integer of `text`, read as the C library's atoi reads it
/// (leading blanks, a sign, digits); 0 without digits. Beyond int it is clamped instead
/// of overflowing.
int FieldToInt(std::string_view text);

}  // namespace qndv
