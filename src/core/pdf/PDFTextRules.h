#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pdf/PDFBox.h"
#include "core/pdf/PDFObjectInfo.h"

/// How the PDF reader reads the text of a dictionary. The reader never parses PDF syntax:
/// it looks for keys with plain substring searches and converts what follows them the way
/// it always has, so that every PDF is read the same way as before. Searches are
/// binary-safe: a zero byte does not end the text.
namespace qndv::pdftext {

/// Integer conversion: white space, a sign and digits; the first other byte ends the
/// number. No digits read as 0; numbers beyond 32 bits stop at the nearest limit.
std::int32_t ToInt(std::string_view text);

/// Decimal conversion: white space, a sign, digits, a '.' and digits (no exponent, no
/// hexadecimal). Anything malformed or out of range reads as 0.
double ToDecimal(std::string_view text);

/// `value` cut to a whole number towards zero, held within 32 bits (NaN gives 0).
std::int32_t Truncate(double value);

/// What the search for an occurrence's dictionary made of the text it was given.
enum class DictionaryMatch {
  kFound,     ///< the dictionary is complete in the text
  kLost,      ///< the text holds no complete dictionary: the occurrence is given up
  kNeedMore,  ///< only a longer text can tell; never returned for the whole window
};

/// The dictionary of an occurrence in `window` (the text from the line break before an
/// object header or "trailer"): the first "<<" at or after `from`, up to and including its
/// matching ">>" and the one byte after it. The ">>" is matched by depth from two bytes
/// after the "<<": "<<" raises it and skips a byte, ">>" lowers it. `isWholeWindow` says
/// whether `window` is all there is; when it is not, a search that runs into its end
/// asks for more.
DictionaryMatch FindDictionary(std::string_view window, std::size_t from, bool isWholeWindow,
                               std::string* dictionary);

/// The reference after `key` (with its trailing space, "/Root " or "/Pages ") in the
/// last of `dicts` that has it: the first two words after the key as number and
/// generation. {0, 0} when no text has the key.
PDFObjectInfo GetRef(const std::vector<std::string>& dicts, std::string_view key);

/// The word after `key` up to the next space, as a decimal number; a PDF name when
/// `isName` ("/Version /1.6" reads 1.6). Nothing when `dict` lacks the key.
std::optional<double> NumberAfter(std::string_view dict, std::string_view key, bool isName);

/// The text between the first "[" after `key` and the following "]"; empty when the key
/// or a complete array after it is missing.
std::string GetArrayText(std::string_view dict, std::string_view key);

/// The text after `key` up to and including the next "/" or "]" (else to the end), with
/// trailing "/" removed. Nothing when `dict` lacks the key.
std::optional<std::string> GetRawValue(std::string_view dict, std::string_view key);

/// The /Rotate of a page dictionary: "/Rotate " (with its space) and the text after it up
/// to the next "/" or the end, as an integer. Nothing when the page has no "/Rotate ".
std::optional<std::int32_t> PageRotation(std::string_view dict);

/// True for a page: "/Type", and after it "/Page" followed by anything but a letter, so
/// that "/Pages" is not a page.
bool IsPage(std::string_view dict);

/// A box from the text of its array: trimmed, one space appended, split at single spaces;
/// the first four words are x1, y1, x2, y2. An empty word between two spaces counts, as 0.
PDFBox SplitBox(std::string_view text);

/// The references of a /Kids array text: control characters become spaces, runs of spaces
/// one space; the words are taken in threes (number, generation, "R").
std::vector<PDFObjectInfo> SplitKids(std::string_view text);

/// Number and generation read from the start of `text` as "%d %d" reads them; what cannot
/// be read stays 0.
PDFObjectInfo ScanRef(std::string_view text);

/// The version of a "%PDF-" header in `head` (the first bytes of the file): the run of
/// digits and "." after it as a decimal number; 0 when there is no header.
double HeaderVersion(std::string_view head);

}  // namespace qndv::pdftext
