/*
 * Reads and writes registry export text. Document::Parse decodes the bytes to UTF-8, splits them
 * into lines and turns key and value lines into Key and Value records, and Document::Format writes
 * them back in the same layout. Key paths and value names are matched without regard to case
 * throughout, so a path or name repeated in a file merges into its first spelling. Parse keeps the
 * index of the current key so value lines attach to the key line above them, and lines it cannot
 * use only raise the skip count.
 */
#include "core/config/RegFile.h"

#include <strings.h>

#include <optional>

#include "platform/NameText.h"

namespace qndv::reg {

namespace {

// Only spaces and tabs count as blanks; a trailing '\r' is removed by SplitLines, not by Trim.
constexpr std::string_view kBlanks = " \t";
// The older header is accepted and skipped on read, but Format always writes kHeader, so a
// REGEDIT4 file comes back with the newer header.
constexpr std::string_view kOldHeader = "REGEDIT4";
// regedit wraps binary values before this column.
constexpr size_t kWrapColumn = 77;

std::string_view Trim(std::string_view s) { return platform::TrimChars(s, kBlanks); }

bool SameText(std::string_view a, std::string_view b) {
  return platform::SameNameIgnoringCase(a, b);
}

// Picks one to four bytes by the code point's range; for example U+00E9 gives 0xC3 0xA9 (0xC0|3,
// then 0x80|0x29). FromUtf16Le never passes more than 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A file exported by regedit on the other platform is UTF-16LE with a byte order mark;
// an unpaired surrogate becomes U+FFFD.
std::string FromUtf16Le(std::string_view bytes) {
  std::string out;
  // Code units are little-endian: bytes 0x41 0x00 give 0x0041.
  auto unit = [&](size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
  };
  // Stepping two bytes at a time, an odd last byte is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::uint32_t c = unit(i);
    // A high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600, and i then skips the low unit.
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      } else {
        // Only the high surrogate becomes U+FFFD; the unit after it is read on its own in the next
        // round.
        c = 0xFFFD;
      }
    } else if (c >= 0xD800 && c < 0xE000) {
      // Reached by a lone low surrogate, or by a high surrogate with no full unit after it.
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// Splits on '\n' and drops a '\r' before it, so CRLF and LF files read alike; a final newline adds
// no empty line and empty input gives none. Each line is a view into text, which must outlive the
// result.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return lines;
}

// Reads a quoted string starting at text[pos] == '"'; pos ends after the closing quote.
std::optional<std::string> ReadQuoted(std::string_view text, size_t& pos) {
  // On failure pos is left unchanged. A backslash as the last character is kept as text, and since
  // no quote follows, the result is still nullopt.
  std::string out;
  for (size_t i = pos + 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      pos = i + 1;
      return out;
    }
    if (c == '\\' && i + 1 < text.size()) {
      char n = text[++i];
      if (n == 'n') {
        out += '\n';
      } else if (n == 'r') {
        out += '\r';
      } else if (n == '\\' || n == '"') {
        out += n;
      } else {
        // Not an escape this format knows: keep it as it stands.
        out += '\\';
        out += n;
      }
    } else {
      out += c;
    }
  }
  return std::nullopt;  // no closing quote: a half-written line
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "01,ab,ff" (a trailing comma allowed) into bytes; nothing when any piece is not one
// or two hex digits.
std::optional<std::vector<std::uint8_t>> ParseHexList(std::string_view list) {
  // Example: " 01, ab,ff," is trimmed, loses its trailing comma and gives 0x01, 0xAB, 0xFF. A
  // blank list gives zero bytes, while a lone "," or a doubled comma leaves an empty piece and
  // fails.
  std::vector<std::uint8_t> bytes;
  list = Trim(list);
  if (list.empty()) return bytes;
  if (list.back() == ',') list.remove_suffix(1);
  size_t pos = 0;
  while (pos <= list.size()) {
    size_t comma = list.find(',', pos);
    std::string_view piece =
        Trim(list.substr(pos, comma == std::string_view::npos ? comma : comma - pos));
    if (piece.empty() || piece.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : piece) {
      int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  return bytes;
}

// A continuation line of a hex value: indented, and nothing but hex digits, commas and
// blanks, perhaps with the next backslash at its end.
bool IsHexContinuation(std::string_view line) {
  // The indent is required; Format starts each continuation with two spaces, so its own wrapped
  // values read back.
  if (line.empty() || (line[0] != ' ' && line[0] != '\t')) return false;
  std::string_view t = Trim(line);
  if (!t.empty() && t.back() == '\\') t.remove_suffix(1);
  if (t.empty()) return false;
  for (char c : t) {
    if (HexDigit(c) < 0 && c != ',' && c != ' ' && c != '\t') return false;
  }
  return true;
}

// The data of a hex value beginning on lines[i] at `data`, with its continuation lines
// joined; i ends on the last line used. Nothing when a trailing backslash promises a
// line that is not there.
std::optional<std::string> JoinContinuations(const std::vector<std::string_view>& lines, size_t& i,
                                             std::string_view data) {
  // Example: data "01,02,\" followed by the line "  03" joins to "01,02,03", the indent trimmed
  // away, and i ends on the "  03" line. If a later continuation is missing, i stays on the last
  // line joined.
  std::string joined;
  for (;;) {
    std::string_view t = Trim(data);
    if (t.empty() || t.back() != '\\') {
      joined += t;
      return joined;
    }
    t.remove_suffix(1);
    joined += t;
    if (i + 1 >= lines.size() || !IsHexContinuation(lines[i + 1])) return std::nullopt;
    data = lines[++i];
  }
}

}  // namespace

// A linear search that returns the first match; Set keeps names unique, but values is public and
// may hold repeats added directly.
Value* Key::Find(std::string_view name) {
  for (Value& v : values) {
    if (SameText(v.name, name)) return &v;
  }
  return nullptr;
}

const Value* Key::Find(std::string_view name) const { return const_cast<Key*>(this)->Find(name); }

void Key::Set(Value value) {
  // The whole Value, type and data, replaces the old one in its place in the list, so order in the
  // file is kept.
  if (Value* v = Find(value.name)) {
    std::string keptName = std::move(v->name);
    *v = std::move(value);
    v->name = std::move(keptName);  // the value keeps the spelling it had
  } else {
    values.push_back(std::move(value));
  }
}

// Only the first matching value is removed.
bool Key::Remove(std::string_view name) {
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (SameText(it->name, name)) {
      values.erase(it);
      return true;
    }
  }
  return false;
}

std::string NormalizeKeyPath(std::string_view path) {
  path = Trim(path);
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return std::string(path);
}

std::string QuoteString(std::string_view text) {
  // Example: a"b\c becomes "a\"b\\c"; ReadQuoted undoes exactly these four escapes, so such text
  // round-trips through Format and Parse.
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

Document Document::Parse(std::string_view input) {
  // Declared here so that input, and every line view taken from it, stays valid for the whole
  // parse.
  std::string converted;
  // FF FE marks UTF-16LE; anything else is read as UTF-8, with its mark EF BB BF removed.
  if (input.size() >= 2 && static_cast<unsigned char>(input[0]) == 0xFF &&
      static_cast<unsigned char>(input[1]) == 0xFE) {
    converted = FromUtf16Le(input.substr(2));
    input = converted;
  } else if (input.substr(0, 3) == "\xEF\xBB\xBF") {
    input.remove_prefix(3);
  }

  Document doc;
  std::vector<std::string_view> lines = SplitLines(input);
  // Index of the key the value lines belong to; none before the first key line and
  // after a key line that cannot be read, so its values are not given to another key.
  constexpr size_t kNoKey = static_cast<size_t>(-1);
  size_t current = kNoKey;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = Trim(lines[i]);
    // Headers and ';' comments are skipped on any line, not only the first, and comments are not
    // kept for Format.
    if (line.empty() || line.front() == ';' || line == kHeader || line == kOldHeader) continue;

    if (line.front() == '[') {
      current = kNoKey;
      // A key line needs both brackets and a character between them; "[]" or a missing ']' gives
      // an empty path, which is skipped.
      std::string path = line.size() > 2 && line.back() == ']'
                             ? NormalizeKeyPath(line.substr(1, line.size() - 2))
                             : std::string();
      // "[-key]" asks an importer to delete the key: nothing this store keeps.
      if (path.empty() || path.front() == '-' || path.find_first_of("[]") != std::string::npos) {
        ++doc.skipped_;
        continue;
      }
      // AddKey merges a repeated key line into the first key of that path, so the scan finds that
      // key's index and later values join it.
      doc.AddKey(path);
      for (size_t k = 0; k < doc.keys_.size(); ++k) {
        if (SameText(doc.keys_[k].path, path)) current = k;
      }
      continue;
    }
    // Value lines before any key, or below a refused key line, are counted and dropped.
    if (current == kNoKey) {
      ++doc.skipped_;
      continue;
    }

    Value value;
    size_t pos = 0;
    bool ok = true;
    if (line.front() == '@') {
      pos = 1;
    } else if (line.front() == '"') {
      std::optional<std::string> name = ReadQuoted(line, pos);
      ok = name.has_value();
      if (ok) value.name = std::move(*name);
    } else {
      ok = false;
    }
    std::string_view data;
    if (ok) {
      std::string_view rest = Trim(line.substr(pos));
      ok = !rest.empty() && rest.front() == '=';
      if (ok) data = Trim(rest.substr(1));
    }
    // A string value must end at its closing quote; anything after it fails the whole line.
    if (ok && !data.empty() && data.front() == '"') {
      size_t end = 0;
      std::optional<std::string> text = ReadQuoted(data, end);
      ok = text.has_value() && Trim(data.substr(end)).empty();
      if (ok) value.text = std::move(*text);
    } else if (ok && data.substr(0, 4) == "hex:") {
      // first lets a failed binary value count each continuation line it consumed: a bad value
      // over three lines adds 2 here and 1 below.
      size_t first = i;
      std::optional<std::string> joined = JoinContinuations(lines, i, data.substr(4));
      std::optional<std::vector<std::uint8_t>> bytes;
      if (joined) bytes = ParseHexList(*joined);
      ok = bytes.has_value();
      if (ok) {
        value.type = Value::Type::Binary;
        value.bytes = std::move(*bytes);
      } else {
        doc.skipped_ += static_cast<int>(i - first);
      }
    } else if (ok && (data.substr(0, 4) == "hex(" || data.substr(0, 6) == "dword:")) {
      std::optional<std::string> joined = JoinContinuations(lines, i, data);
      ok = joined.has_value();
      if (ok) {
        value.type = Value::Type::Other;
        value.raw = std::move(*joined);
      }
    } else {
      ok = false;
    }
    if (!ok) {
      ++doc.skipped_;
      continue;
    }
    doc.keys_[current].Set(std::move(value));
  }
  return doc;
}

std::string Document::Format() const {
  std::string out(kHeader);
  out += "\n\n";
  for (const Key& key : keys_) {
    out += "[" + key.path + "]\n";
    for (const Value& v : key.values) {
      std::string line = v.name.empty() ? "@=" : QuoteString(v.name) + "=";
      switch (v.type) {
        case Value::Type::String:
          line += QuoteString(v.text);
          break;
        case Value::Type::Other:
          line += v.raw;
          break;
        case Value::Type::Binary: {
          line += "hex:";
          static const char kDigits[] = "0123456789abcdef";
          for (size_t b = 0; b < v.bytes.size(); ++b) {
            std::string piece{kDigits[v.bytes[b] >> 4], kDigits[v.bytes[b] & 0xF]};
            if (b + 1 < v.bytes.size()) piece += ',';
            // Wraps before a piece would pass column 77: with the name "x", "x"=hex: is 8
            // characters, so the first line takes 23 bytes before its backslash and each two-space
            // continuation takes 25.
            if (line.size() + piece.size() > kWrapColumn) {
              out += line + "\\\n";
              line = "  ";
            }
            line += piece;
          }
          break;
        }
      }
      out += line + "\n";
    }
    out += "\n";
  }
  return out;
}

Key* Document::FindKey(std::string_view path) {
  // The argument is normalized first, so "\HKEY\A\" finds the key stored as "HKEY\A".
  std::string wanted = NormalizeKeyPath(path);
  for (Key& key : keys_) {
    if (SameText(key.path, wanted)) return &key;
  }
  return nullptr;
}

const Key* Document::FindKey(std::string_view path) const {
  return const_cast<Document*>(this)->FindKey(path);
}

Key& Document::AddKey(std::string_view path) {
  // The returned reference, like a FindKey pointer, is invalid after a later append grows keys_.
  if (Key* key = FindKey(path)) return *key;
  keys_.push_back(Key{NormalizeKeyPath(path), {}});
  return keys_.back();
}

bool Document::HasKeyOrSubkey(std::string_view path) const {
  std::string wanted = NormalizeKeyPath(path);
  for (const Key& key : keys_) {
    if (SameText(key.path, wanted)) return true;
    // A subkey must go on with a backslash right after the prefix: for "HKEY\A", "HKEY\A\B" counts
    // but "HKEY\AB" does not.
    if (key.path.size() > wanted.size() && key.path[wanted.size()] == '\\' &&
        SameText(std::string_view(key.path).substr(0, wanted.size()), wanted)) {
      return true;
    }
  }
  return false;
}

}  // namespace qndv::reg
