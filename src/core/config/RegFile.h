#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qndv::reg {

/// One value of a key as the .reg export format writes it.
struct Value {
  enum class Type {
    String,  ///< "name"="text"
    Binary,  ///< "name"=hex:01,02,...
    Other,   ///< dword:, hex(n): and the like: kept as written, never read as text
  };
  std::string name;  ///< empty for the key's default value (@)
  Type type = Type::String;
  std::string text;                 ///< String: the text, unescaped
  std::vector<std::uint8_t> bytes;  ///< Binary: the bytes
  std::string raw;                  ///< Other: everything after '=', continuations joined
};

/// One key: its full path as written between the brackets, and its values in file order.
struct Key {
  std::string path;  ///< "HKEY_CURRENT_USER\Software\..."
  std::vector<Value> values;

  /// The value named `name` (without regard to case); nullptr when there is none.
  Value* Find(std::string_view name);
  const Value* Find(std::string_view name) const;
  /// Sets or adds `value`, replacing one of the same name.
  void Set(Value value);
  /// Removes the value named `name`; false when there was none.
  bool Remove(std::string_view name);
};

/// A registry export file ("Windows Registry Editor Version 5.00"): keys in file order.
/// Parsing never fails: lines it cannot read, and the values below a key line it cannot
/// read, are skipped and counted, and the rest still reads.
class Document {
 public:
  /// Reads UTF-8 (with or without a byte order mark) and the UTF-16LE that regedit writes.
  static Document Parse(std::string_view text);
  /// The file text: header, then each key and its values, a blank line after each key;
  /// long binary values are continued over lines as regedit does.
  std::string Format() const;

  /// The key at `path` (compared without regard to case); nullptr when absent.
  Key* FindKey(std::string_view path);
  const Key* FindKey(std::string_view path) const;
  /// The key at `path`, added at the end when absent.
  Key& AddKey(std::string_view path);
  /// True when `path` or a key below it is in the file.
  bool HasKeyOrSubkey(std::string_view path) const;

  const std::vector<Key>& Keys() const { return keys_; }
  /// How many lines the parser could not read.
  int SkippedLines() const { return skipped_; }

 private:
  std::vector<Key> keys_;
  int skipped_ = 0;
};

/// The first line of every file this program writes.
inline constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";

/// `path` without blanks around it and without leading or trailing backslashes.
std::string NormalizeKeyPath(std::string_view path);

/// Quotes `text` as a .reg string: \ and " escaped, line breaks as \n and \r.
std::string QuoteString(std::string_view text);

}  // namespace qndv::reg
