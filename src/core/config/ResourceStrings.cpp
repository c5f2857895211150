/*
 * Builds the id-to-text table that the program's messages come from. The default constructor fills
 * the table from the built-in array. The path constructor first runs the default constructor, then
 * lets numeric keys of the file's [Strings] section replace or add texts, and keeps [Version]
 * Comments as the edition. Resources() loads the program folder's copy once, and every caller
 * shares that copy.
 */
#include "core/config/ResourceStrings.h"

#include <cstdlib>

#include "core/config/ProgramFolder.h"
#include "core/config/ResourceTexts.h"
#include "core/config/CProfile.h"
#include "core/text/NumberText.h"

namespace qndv {

// Copies every built-in entry in array order, so if two entries shared an id, the later one would
// win.
ResourceStrings::ResourceStrings() {
  for (int i = 0; i < kResourceTextCount; ++i)
    texts_[kResourceTexts[i].id] = kResourceTexts[i].text;
}

// The delegated constructor runs first, so file entries override built-ins id by id. A file entry
// with an empty value also overrides, and leaves that id empty.
ResourceStrings::ResourceStrings(const std::string& resIniPath) : ResourceStrings() {
  CProfile res(resIniPath);
  std::vector<std::string> ids;
  res.GetKeys("Strings", ids);
  for (const std::string& id : ids) {
    std::optional<int> n = WholeInt(id);
    // Keys that WholeInt does not accept as a whole number, such as "abc", are skipped rather than
    // treated as an error.
    if (!n) continue;
    texts_[*n] = res.GetString("Strings", id, "");
  }
  edition_ = res.GetString("Version", "Comments", "");
}

std::string ResourceStrings::Get(int id) const {
  auto it = texts_.find(id);
  // find is used instead of operator[], so a lookup of an unknown id adds nothing to the const
  // map.
  return it == texts_.end() ? std::string() : it->second;
}

std::string ResourceStrings::Format(int id, const std::vector<std::string>& inserts) const {
  return FormatInserts(Get(id), inserts);
}

// Only a single digit follows '%'. With inserts {"A","B"}, "%1 in %2" gives "A in B", "%3" gives
// nothing, "%10" gives "A0", and "100% scale" or a trailing '%' stays as written.
std::string FormatInserts(const std::string& pattern, const std::vector<std::string>& inserts) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      // The digit is consumed here, so it is not copied as a literal. '1' maps to index 0.
      size_t n = static_cast<size_t>(pattern[++i] - '1');
      if (n < inserts.size()) out += inserts[n];
    } else {
      out += c;
    }
  }
  return out;
}

const ResourceStrings& Resources() {
  // This function-local static is built once, on the first call, and the language makes that first
  // build thread-safe. Later edits to Res.ini are not seen until the program restarts.
  static const ResourceStrings strings(GetProgramFolder() + "Res.ini");
  return strings;
}

}  // namespace qndv
