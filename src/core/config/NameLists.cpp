/*
 * Keeps the owner and printer name lists of the user ini file and checks the text the input dialog
 * takes for them. Each change reads the whole list, edits it in memory and rewrites the whole
 * section through WriteKeyList, so list order is the file's key order. Printer entries carry a
 * private-print marker: the file stores it as " *" while the lists show the resource text, and
 * reading swaps one for the other. Names compare without regard to case, as ini keys do.
 */
#include "core/config/NameLists.h"

#include <strings.h>

#include <algorithm>

#include "core/config/ConfigValues.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"

namespace qndv {

namespace {

// The marker as the stored keys carry it; the lists show the marker text in its place.
constexpr std::string_view kStoredMarker = " *";

// Only blanks and tabs count; an all-blank text gives an empty string.
std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Ini keys match without regard to case, so the file cannot keep two names that differ
// only in case: such a name counts as a duplicate, not as a second entry.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  // An empty `from` would match everywhere, and equal texts need no work.
  if (from.empty() || from == to) return text;
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again: "a" to "aa" in "a" gives "aa" and stops.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool IsStorableKey(const std::string& text) {
  if (!text.empty() && text.front() == '#') return false;  // would read back as a comment
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The values are dropped; only the key names form the list.
std::vector<std::string> Keys(ConfigId id) {
  std::vector<std::string> keys;
  for (auto& [key, value] : ReadKeyList(id)) keys.push_back(std::move(key));
  return keys;
}

}  // namespace

std::string_view RefusedCharacters(EntryKind kind) {
  switch (kind) {
    case EntryKind::Extension:
      return ".[];=";
    case EntryKind::OwnerName:
      return "[];=\"";
    case EntryKind::PrinterName:
      return "[];=";
  }
  // Reached only for a value outside the enum, which refuses nothing.
  return {};
}

int CheckEntryText(EntryKind kind, const std::string& text, std::string* refused) {
  std::string_view set = RefusedCharacters(kind);
  // The set's length is passed because a string_view need not end in a NUL; only the first refused
  // character is reported.
  size_t at = text.find_first_of(set.data(), 0, set.size());
  if (at != std::string::npos) {
    if (refused) *refused = std::string(1, text[at]);
    return kind == EntryKind::Extension ? res::kExtensionRefusedCharacter
                                        : res::kNameRefusedCharacter;
  }
  // A refused character is reported before an unstorable key.
  if (!IsStorableKey(text)) return res::kNameNotStorable;
  return 0;
}

std::string TrimmedEntry(const std::string& text) { return Trimmed(text); }

bool SameListedName(const std::string& a, const std::string& b) { return SameName(a, b); }

// For a printer name "a=b" the inserts are "'='" and "[ ] ; ="; with no refused character the
// first insert is an empty pair of quotes.
std::vector<std::string> RefusedCharacterInserts(EntryKind kind, const std::string& text) {
  std::string refused;
  CheckEntryText(kind, text, &refused);
  std::string set;
  for (char c : RefusedCharacters(kind)) set += (set.empty() ? "" : " ") + std::string(1, c);
  return {"'" + refused + "'", set};
}

std::string PrivatePrintMarker() { return Resources().Get(res::kPrivatePrintMarker); }

// An empty marker text is not searched, since every string contains the empty string.
bool HasPrivatePrintMarker(const std::string& entry) {
  std::string marker = PrivatePrintMarker();
  return (!marker.empty() && entry.find(marker) != std::string::npos) ||
         entry.find(kStoredMarker) != std::string::npos;
}

std::string WithPrivatePrintMarker(const std::string& entry) {
  return HasPrivatePrintMarker(entry) ? entry : entry + PrivatePrintMarker();
}

std::string WithoutPrivatePrintMarker(const std::string& entry) {
  std::string text = entry;
  // Each form, shown and stored, loses only its last occurrence.
  for (const std::string& marker : {PrivatePrintMarker(), std::string(kStoredMarker)}) {
    if (marker.empty()) continue;
    size_t at = text.rfind(marker);
    if (at != std::string::npos) text.erase(at, marker.size());
  }
  return text;
}

std::vector<std::string> ReadPrinterEntries() {
  std::vector<std::string> entries = Keys(ConfigId::PrinterNames);
  // Every occurrence is replaced, not only a trailing one.
  for (std::string& e : entries) e = ReplaceAll(e, kStoredMarker, PrivatePrintMarker());
  return entries;
}

bool WritePrinterEntries(const std::vector<std::string>& entries) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const std::string& e : entries) keys.emplace_back(e, HasPrivatePrintMarker(e) ? "1" : "0");
  return WriteKeyList(ConfigId::PrinterNames, keys);
}

std::vector<std::string> ReadOwnerNames() { return Keys(ConfigId::OwnerNames); }

bool WriteOwnerNames(const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const std::string& n : names) keys.emplace_back(n, "");
  return WriteKeyList(ConfigId::OwnerNames, keys);
}

// The refused-character check runs on the bare host, before the marker is added. The duplicate
// test then compares the full entry, so a host may be listed once with the marker and once
// without.
int AddPrinterEntry(const std::string& host, bool privatePrint) {
  std::string entry = Trimmed(host);
  if (entry.empty()) return 0;  // an empty text does nothing
  if (int id = CheckEntryText(EntryKind::PrinterName, entry)) return id;
  if (privatePrint) entry = WithPrivatePrintMarker(entry);
  std::vector<std::string> entries = ReadPrinterEntries();
  for (const std::string& e : entries) {
    if (SameName(e, entry)) return res::kPrinterAlreadyListed;
  }
  entries.insert(entries.begin(), entry);
  // A failed write returns the not-written message instead of 0.
  return WritePrinterEntries(entries) ? 0 : res::kNameListNotWritten;
}

int RemovePrinterEntry(const std::string& entry) {
  std::string wanted = Trimmed(entry);
  std::vector<std::string> entries = ReadPrinterEntries();
  auto exact = [&](const std::string& e) { return SameName(e, wanted); };
  auto ofHost = [&](const std::string& e) {
    return SameName(WithoutPrivatePrintMarker(e), WithoutPrivatePrintMarker(wanted));
  };
  // Suppose the list holds "srv" with the marker and "srv" without. Removing "srv" takes only the
  // unmarked entry. If only the marked one were listed, the host match would take it.
  auto end = std::any_of(entries.begin(), entries.end(), exact)
                 ? std::remove_if(entries.begin(), entries.end(), exact)
                 : std::remove_if(entries.begin(), entries.end(), ofHost);
  // remove_if returns the old end when it moved nothing, which means no entry matched.
  if (end == entries.end()) return res::kPrinterNotListed;
  entries.erase(end, entries.end());
  return WritePrinterEntries(entries) ? 0 : res::kNameListNotWritten;
}

int AddOwnerName(const std::string& name) {
  std::string owner = Trimmed(name);
  if (owner.empty()) return 0;  // an empty text does nothing
  if (int id = CheckEntryText(EntryKind::OwnerName, owner)) return id;
  std::vector<std::string> names = ReadOwnerNames();
  for (const std::string& n : names) {
    if (SameName(n, owner)) return res::kOwnerAlreadyListed;
  }
  names.push_back(owner);
  return WriteOwnerNames(names) ? 0 : res::kNameListNotWritten;
}

int RemoveOwnerName(const std::string& name) {
  std::string owner = Trimmed(name);
  std::vector<std::string> names = ReadOwnerNames();
  // Every entry equal to the name apart from case is removed.
  auto end = std::remove_if(names.begin(), names.end(),
                            [&](const std::string& n) { return SameName(n, owner); });
  if (end == names.end()) return res::kOwnerNotListed;
  names.erase(end, names.end());
  return WriteOwnerNames(names) ? 0 : res::kNameListNotWritten;
}

}  // namespace qndv
