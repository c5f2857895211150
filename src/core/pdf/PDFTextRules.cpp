/*
 * Converts the text of PDF dictionaries into numbers, references, boxes and lists using plain
 * substring searches, without a PDF parser. The private helpers do the byte work: ReadInt reads
 * one clamped integer and moves a position forward, Words splits at single spaces, and Trim strips
 * C white space. The public functions find a key with find and then pass what follows it to those
 * helpers. FindDictionary cuts one balanced "<<...>>" out of a window, and the other functions
 * then read keys from that text. No function keeps state between calls, and malformed text gives
 * 0, an empty value or nothing rather than an error.
 */
#include "core/pdf/PDFTextRules.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qndv::pdftext {
namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// White space as the C library's conversions skip it.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsControl(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

// Reads an integer at `at` as "%d" would; false when there are no digits.
bool ReadInt(std::string_view text, std::size_t& at, std::int32_t& value) {
  std::size_t i = SkipSpace(text, at);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) return false;
  // The magnitude grows at most one step past 2^31, so magnitude*10+9 stays well inside 64 bits:
  // "99999999999" reads as 2147483647 and "-2147483648" reaches the minimum exactly.
  std::int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Past the limit the value is held there; the digits are still consumed.
    if (magnitude <= std::int64_t{kIntMax} + 1) magnitude = magnitude * 10 + (text[i] - '0');
  }
  std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue < kIntMin) signedValue = kIntMin;
  if (signedValue > kIntMax) signedValue = kIntMax;
  value = static_cast<std::int32_t>(signedValue);
  // The position moves only on success, so a failed read leaves `at` where it was.
  at = i;
  return true;
}

// The words of `text` split at single spaces; with `keepEmpty` an empty word between two
// spaces counts, else runs of spaces separate like one.
std::vector<std::string_view> Words(std::string_view text, bool keepEmpty) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  // The loop runs one past the end so the last word is closed like any other: "a  b" gives "a",
  // "", "b" with keepEmpty and "a", "b" without.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ') continue;
    // An empty text gives no words, and "1 2 " gives only "1" and "2", even with keepEmpty.
    if (i == text.size() && start == i) break;  // the text ended with a separator
    if (keepEmpty || i > start) words.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsSpace(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

std::int32_t ToInt(std::string_view text) {
  std::size_t at = 0;
  std::int32_t value = 0;
  return ReadInt(text, at, value) ? value : 0;
}

double ToDecimal(std::string_view text) {
  // Only the span of sign, digits, '.' and digits is converted: "1.6abc" reads 1.6, "1e5" reads 1,
  // and a lone "-" or "." gives from_chars nothing it accepts, so the result is 0.
  std::size_t start = SkipSpace(text, 0);
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool plus = start < text.size() && text[start] == '+';
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  // from_chars takes no '+' and no exponent here, and never looks at the locale.
  std::string_view number = text.substr(start + (plus ? 1 : 0), i - start - (plus ? 1 : 0));
  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                std::chars_format::fixed);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

std::int32_t Truncate(double value) {
  if (std::isnan(value)) return 0;
  // The limits are compared before the cast, since casting an out-of-range double to int32 is
  // undefined: 3e9 gives 2147483647 and -7.9 gives -7.
  if (value <= kIntMin) return kIntMin;
  if (value >= kIntMax) return kIntMax;
  return static_cast<std::int32_t>(value);
}

DictionaryMatch FindDictionary(std::string_view window, std::size_t from, bool isWholeWindow,
                               std::string* dictionary) {
  // For "1 0 obj\n<< /A << /B 1 >> >>\nendobj" the depth goes 1, 2, 1, 0, and the match ends with
  // the newline after the outer ">>".
  const DictionaryMatch atEnd = isWholeWindow ? DictionaryMatch::kLost : DictionaryMatch::kNeedMore;
  std::size_t open = from < window.size() ? window.find("<<", from) : std::string_view::npos;
  if (open == std::string_view::npos) return atEnd;
  int depth = 1;
  // Stopping one byte short keeps window[i + 1] in range, because a single byte at the end cannot
  // start a pair.
  for (std::size_t i = open + 2; i + 1 < window.size(); ++i) {
    if (window[i] == '<' && window[i + 1] == '<') {
      ++depth;
      ++i;
    } else if (window[i] == '>' && window[i + 1] == '>' && --depth == 0) {
      std::size_t end = i + 2;
      // The byte after ">>" goes with the text; at the very end of a partial window the
      // next read decides whether there is one.
      if (end < window.size()) {
        ++end;
      } else if (!isWholeWindow) {
        return DictionaryMatch::kNeedMore;
      }
      dictionary->assign(window.substr(open, end - open));
      return DictionaryMatch::kFound;
    }
  }
  return atEnd;
}

PDFObjectInfo GetRef(const std::vector<std::string>& dicts, std::string_view key) {
  // The texts are walked from the last, so a later trailer overrides an earlier one; the first
  // text found with the key decides, and gives {0, 0} when no words follow the key.
  for (auto it = dicts.rbegin(); it != dicts.rend(); ++it) {
    std::size_t at = it->find(key);
    if (at == std::string::npos) continue;
    std::vector<std::string_view> words =
        Words(std::string_view(*it).substr(at + key.size()), false);
    PDFObjectInfo ref;
    if (!words.empty()) ref.number = ToInt(words[0]);
    if (words.size() > 1) ref.generation = ToInt(words[1]);
    return ref;
  }
  return {};
}

std::optional<double> NumberAfter(std::string_view dict, std::string_view key, bool isName) {
  std::size_t at = dict.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  at += key.size();
  while (at < dict.size() && dict[at] == ' ') ++at;
  // find gives npos at the end of the text and substr then takes the rest: "/Version /1.6>>" gives
  // the word "1.6>>", which ToDecimal reads as 1.6.
  std::string_view word = dict.substr(at, dict.find(' ', at) - at);
  if (isName && !word.empty() && word[0] == '/') word.remove_prefix(1);
  return ToDecimal(word);
}

std::string GetArrayText(std::string_view dict, std::string_view key) {
  std::size_t at = dict.find(key);
  if (at == std::string_view::npos) return {};
  // The first ']' after the '[' ends the text: "/MediaBox [0 0 612 792]" gives "0 0 612 792".
  std::size_t open = dict.find('[', at + key.size());
  if (open == std::string_view::npos) return {};
  std::size_t close = dict.find(']', open + 1);
  if (close == std::string_view::npos) return {};
  return std::string(dict.substr(open + 1, close - open - 1));
}

std::optional<std::string> GetRawValue(std::string_view dict, std::string_view key) {
  std::size_t at = dict.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = dict.substr(at + key.size());
  // The stop byte is kept and then a trailing '/' is dropped: " [0 0 612 792]/CropBox" gives " [0
  // 0 612 792]" and " 90/Type" gives " 90"; the space after the key stays.
  std::size_t end = rest.find_first_of("/]");
  std::string value(rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1));
  while (!value.empty() && value.back() == '/') value.pop_back();
  return value;
}

std::optional<std::int32_t> PageRotation(std::string_view dict) {
  constexpr std::string_view kKey = "/Rotate ";
  std::size_t at = dict.find(kKey);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = dict.substr(at + kKey.size());
  // ToInt stops at its first other byte, so " -90>>" gives -90, and a key with no number gives 0
  // rather than nothing.
  return ToInt(rest.substr(0, rest.find('/')));
}

bool IsPage(std::string_view dict) {
  std::size_t type = dict.find("/Type");
  if (type == std::string_view::npos) return false;
  std::size_t page = dict.find("/Page", type + 5);
  if (page == std::string_view::npos) return false;
  // The byte right after "/Page" decides: "/Type /Page/Parent" is a page, "/Type /Pages" is not,
  // and "/Page" at the very end of the text counts as a page.
  std::size_t next = page + 5;
  return next >= dict.size() || !IsLetter(dict[next]);
}

PDFBox SplitBox(std::string_view text) {
  std::string spaced(Trim(text));
  // The added space closes the last word: "0 0 612 792" becomes four words, while "0  0 612 792"
  // gives an empty second word and reads as 0, 0, 0, 612.
  spaced += ' ';
  std::vector<std::string_view> words = Words(spaced, true);
  std::int32_t values[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < 4 && i < words.size(); ++i) values[i] = ToInt(words[i]);
  return {values[0], values[1], values[2], values[3]};
}

std::vector<PDFObjectInfo> SplitKids(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    // Newlines and tabs become spaces and runs of spaces fold into one: "3 0 R\n4 0 R" gives "3 0
    // R 4 0 R", and so {3, 0} and {4, 0}.
    char s = IsControl(c) ? ' ' : c;
    if (s == ' ' && !plain.empty() && plain.back() == ' ') continue;
    plain += s;
  }
  std::vector<std::string_view> words = Words(Trim(plain), false);
  std::vector<PDFObjectInfo> kids;
  // Only whole triples are taken; the third word is not checked, and trailing words that do not
  // make a triple are dropped.
  for (std::size_t i = 0; i + 2 < words.size(); i += 3) {
    kids.push_back({ToInt(words[i]), ToInt(words[i + 1])});
  }
  return kids;
}

PDFObjectInfo ScanRef(std::string_view text) {
  PDFObjectInfo ref;
  std::size_t at = 0;
  // The generation is read only after a number was read, starting where the number ended: "12 0 R"
  // gives {12, 0} and "x" gives {0, 0}.
  if (ReadInt(text, at, ref.number)) ReadInt(text, at, ref.generation);
  return ref;
}

double HeaderVersion(std::string_view head) {
  constexpr std::string_view kHeader = "%PDF-";
  std::size_t at = head.find(kHeader);
  if (at == std::string_view::npos) return 0;
  std::size_t start = at + kHeader.size();
  std::size_t end = start;
  while (end < head.size() && (IsDigit(head[end]) || head[end] == '.')) ++end;
  return ToDecimal(head.substr(start, end - start));
}

}  // namespace qndv::pdftext
