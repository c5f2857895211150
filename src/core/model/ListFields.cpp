/*
 * Splits separator-terminated lists into fields, optionally joining a quoted field that runs
 * across separators. GetField and GetQuotedField wrap FieldReader to pick out the n-th field.
 */
#include "core/model/ListFields.h"

#include <cctype>
#include <climits>

#include "core/text/NumberText.h"

namespace qndv {

FieldReader::FieldReader(std::string_view list, char separator, bool quoted)
    : text_(list), separator_(separator), quoted_(quoted) {
  // The extra separator makes every field, the last one included, end in a separator, so NextPiece
  // needs no end-of-text case; "a,b" becomes "a,b,".
  text_ += separator;
}

bool FieldReader::NextPiece(std::string_view& piece) {
  size_t end = text_.find(separator_, pos_);
  if (end == std::string::npos) return false;
  piece = std::string_view(text_).substr(pos_, end - pos_);
  pos_ = end + 1;
  return true;
}

bool FieldReader::Next(std::string& field) {
  std::string_view piece;
  if (!NextPiece(piece)) return false;
  field.assign(piece);
  if (!quoted_ || field.empty() || field.front() != '"') return true;
  // The size check stops a lone '"' from counting as both the opening and the closing quote. For
  // "\"a,b\",c" the pieces "\"a" and "b\"" are joined into "\"a,b\"", which is stripped to a,b.
  while (field.size() < 2 || field.back() != '"') {
    // An unclosed quote swallows the rest; nothing after it can be a field.
    if (!NextPiece(piece)) {
      pos_ = text_.size();
      return false;
    }
    field += separator_;
    field += piece;
  }
  field = field.substr(1, field.size() - 2);
  return true;
}

namespace {

std::string NthField(std::string_view list, int n, std::string_view def, bool quoted) {
  // An n below 1 returns the default without reading the list.
  if (n < 1) return std::string(def);
  FieldReader reader(list, ',', quoted);
  std::string field;
  for (int i = 1; i <= n; ++i) {
    if (!reader.Next(field)) return std::string(def);
  }
  return field;
}

}  // namespace

std::string GetField(std::string_view list, int n, std::string_view def) {
  return NthField(list, n, def, false);
}

std::string GetQuotedField(std::string_view list, int n, std::string_view def) {
  return NthField(list, n, def, true);
}

int FieldToInt(std::string_view text) { return LeadingInt(text); }

}  // namespace qndv
