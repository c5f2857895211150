/*
 * Edits the options sheet's lists in memory and saves them: owner names, printer entries and the
 * data-format extension table. Each edit checks the text first and changes the list or table only
 * when every check passes. It returns a ListChange holding the message to show (0 for none),
 * whether anything changed, the text concerned and, for printer entries, the outcome of writing
 * that one entry at once. Owner names and extensions reach the files only through the Save
 * functions, which write whole lists and use Outcome to attach the reason of a failure.
 */
#include "core/config/OptionLists.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/config/ConfigValues.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/config/SettingsKey.h"
#include "platform/PrivateProfile.h"

namespace qndv {

namespace {

// Runs a write of the profile functions, which say only whether it worked: the reason of
// a failure is the system's error they left behind; a refusal of their own leaves none.
template <typename Write>
WriteOutcome Outcome(Write write) {
  // errno is cleared first so that an error left by an earlier call is not blamed on this write.
  errno = 0;
  if (write()) return {};
  const int error = errno;
  return {false, error != 0 ? std::strerror(error) : Resources().Get(res::kEntryNotKept)};
}

// A refusal changes nothing and carries no write outcome.
ListChange Refused(int id, std::string text) { return {id, false, std::move(text), {}}; }

// The list's entry that matches `text`, other than entry `self`.
bool ListedElsewhere(const std::vector<std::string>& list, const std::string& text, size_t self) {
  // Passing npos as `self` compares against every entry, since no index equals it.
  for (size_t i = 0; i < list.size(); ++i) {
    if (i != self && SameListedName(list[i], text)) return true;
  }
  return false;
}

// Adds (`index` == npos) or replaces an entry of an owner or printer list, after the
// checks; `writeNow` runs between the checks and the duplicate test.
template <typename WriteNow>
ListChange PutEntry(std::vector<std::string>& list, size_t index, std::string entry, EntryKind kind,
                    int duplicateId, WriteNow writeNow) {
  if (entry.empty()) return {};  // an empty text does nothing
  if (int id = CheckEntryText(kind, entry)) return Refused(id, entry);
  // So a printer entry already listed is still written to the file; the duplicate message only
  // keeps the list from gaining a second copy.
  ListChange change{0, false, entry, writeNow(entry)};
  // A failed write returns at once with no message and nothing changed; the outcome in `write`
  // tells the caller.
  if (!change.write) return change;
  if (ListedElsewhere(list, entry, index)) {
    change.messageId = duplicateId;
    return change;
  }
  if (index == std::string::npos) {
    // Printers go to the top and owners to the end, as AddPrinterEntry and AddOwnerName place
    // them.
    list.insert(kind == EntryKind::PrinterName ? list.begin() : list.end(), entry);
    change.changed = true;
  } else if (list[index] != entry) {
    list[index] = entry;
    change.changed = true;
  }
  return change;
}

// Owner names are written only with the whole list, at save.
WriteOutcome NoWrite(const std::string&) { return {}; }

// Writes the one key at once, with "1" when the entry holds the marker, else "0", as
// WritePrinterEntries does for the whole list.
WriteOutcome WritePrinterEntryNow(const std::string& entry) {
  const ConfigValue& v = Describe(ConfigId::PrinterNames);
  return Outcome([&] {
    return platform::WriteProfileString(ConfigFilePath(v.store), v.section, entry,
                                        HasPrivatePrintMarker(entry) ? "1" : "0");
  });
}

std::string PrinterEntry(const std::string& text, bool privatePrint) {
  std::string host = TrimmedEntry(text);
  // An empty host stays empty so PutEntry does nothing with it; otherwise the marker is added or
  // removed to match privatePrint.
  if (host.empty()) return host;
  return privatePrint ? WithPrivatePrintMarker(host) : WithoutPrivatePrintMarker(host);
}

// Whether any format lists `ext`, other than extension `self` of format `selfFormat`.
bool ExtensionListed(const ExtensionTable& table, const std::string& ext, size_t selfFormat,
                     size_t self) {
  // The position (selfFormat, self) is skipped, so an extension may be re-entered in its own slot
  // with a change of case.
  const auto& formats = table.Formats();
  for (size_t f = 0; f < formats.size(); ++f) {
    for (size_t i = 0; i < formats[f].extensions.size(); ++i) {
      if ((f != selfFormat || i != self) && SameListedName(formats[f].extensions[i], ext)) {
        return true;
      }
    }
  }
  return false;
}

// Formats() is a const reference, so edits work on a copy and replace the table only after every
// check passes; a refused edit leaves the table as it was.
std::vector<ExtensionTable::Format> Copy(const ExtensionTable& table) { return table.Formats(); }

}  // namespace

std::vector<OptionsPage> OptionsPages(const std::string& edition) {
  std::vector<OptionsPage> pages{OptionsPage::FormatExtensions, OptionsPage::OwnerNames,
                                 OptionsPage::PrinterNames};
  // Every edition gets the first three pages; all but the demo edition also get the PDF page.
  if (edition != kDemoEdition) pages.push_back(OptionsPage::PdfConversion);
  return pages;
}

std::vector<std::string> WriteFailureInserts(const std::string& file, const WriteOutcome& outcome) {
  return {file, outcome.reason};
}

std::vector<std::string> ListMessageInserts(int messageId, EntryKind kind,
                                            const std::string& text) {
  // Refused-character messages take the character and the refused set; every other message takes
  // the text alone.
  if (messageId == res::kNameRefusedCharacter || messageId == res::kExtensionRefusedCharacter) {
    return RefusedCharacterInserts(kind, text);
  }
  return {text};
}

ListChange AddOwnerToList(std::vector<std::string>& names, const std::string& text) {
  return PutEntry(names, std::string::npos, TrimmedEntry(text), EntryKind::OwnerName,
                  res::kOwnerAlreadyListed, NoWrite);
}

ListChange EditOwnerInList(std::vector<std::string>& names, size_t index, const std::string& text) {
  // An index outside the list gives an empty ListChange, as an empty text does.
  if (index >= names.size()) return {};
  return PutEntry(names, index, TrimmedEntry(text), EntryKind::OwnerName, res::kOwnerAlreadyListed,
                  NoWrite);
}

ListChange AddPrinterToList(std::vector<std::string>& entries, const std::string& text,
                            bool privatePrint) {
  return PutEntry(entries, std::string::npos, PrinterEntry(text, privatePrint),
                  EntryKind::PrinterName, res::kPrinterAlreadyListed, WritePrinterEntryNow);
}

ListChange EditPrinterInList(std::vector<std::string>& entries, size_t index,
                             const std::string& text, bool privatePrint) {
  if (index >= entries.size()) return {};
  return PutEntry(entries, index, PrinterEntry(text, privatePrint), EntryKind::PrinterName,
                  res::kPrinterAlreadyListed, WritePrinterEntryNow);
}

bool RemoveFromList(std::vector<std::string>& list, size_t index) {
  if (index >= list.size()) return false;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

int FindFormat(const ExtensionTable& table, const std::string& name) {
  const auto& formats = table.Formats();
  for (size_t f = 0; f < formats.size(); ++f) {
    // The given name is trimmed and matched without regard to case; -1 means no such format.
    if (SameListedName(formats[f].name, TrimmedEntry(name))) return static_cast<int>(f);
  }
  return -1;
}

ListChange EditExtension(ExtensionTable& table, size_t format, size_t index,
                         const std::string& text) {
  std::vector<ExtensionTable::Format> formats = Copy(table);
  if (format >= formats.size() || index >= formats[format].extensions.size()) return {};
  const std::string ext = TrimmedEntry(text);
  std::string& old = formats[format].extensions[index];
  // The compare with the old text is exact, so a change of case alone goes on to the checks.
  if (ext.empty() || ext == old) return {};  // an empty or unchanged text does nothing
  // No leading dot is removed here, so ".pdf" is refused for its '.'.
  if (int id = CheckEntryText(EntryKind::Extension, ext)) return Refused(id, ext);
  if (ExtensionListed(table, ext, format, index)) return Refused(res::kExtensionAlreadyListed, ext);
  old = ext;
  table = ExtensionTable(std::move(formats));
  return {0, true, ext, {}};
}

bool RemoveExtension(ExtensionTable& table, size_t format, size_t index) {
  std::vector<ExtensionTable::Format> formats = Copy(table);
  if (format >= formats.size() || !RemoveFromList(formats[format].extensions, index)) return false;
  table = ExtensionTable(std::move(formats));
  return true;
}

ListChange SetFormatExtensions(ExtensionTable& table, const std::string& formatName,
                               const std::vector<std::string>& extensions) {
  const int format = FindFormat(table, formatName);
  if (format < 0) return Refused(res::kNotADataFormat, formatName);
  std::vector<ExtensionTable::Format> formats = Copy(table);
  std::vector<std::string> given;
  // Each given extension is trimmed and loses one leading dot, and empties are skipped. The first
  // refusal stops the whole call with the table unchanged. With {" .PDF", "pdf"}, the first
  // becomes "PDF" and the second is refused as a duplicate of it, since the match ignores case.
  for (const std::string& e : extensions) {
    std::string ext = TrimmedEntry(e);
    if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    if (ext.empty()) continue;
    if (int id = CheckEntryText(EntryKind::Extension, ext)) return Refused(id, ext);
    if (ListedElsewhere(given, ext, std::string::npos)) {
      return Refused(res::kExtensionAlreadyListed, ext);
    }
    // Extensions of other formats count as duplicates; the format's own old list does not, since
    // it is being replaced.
    for (size_t f = 0; f < formats.size(); ++f) {
      if (static_cast<int>(f) != format &&
          ListedElsewhere(formats[f].extensions, ext, std::string::npos)) {
        return Refused(res::kExtensionAlreadyListed, ext);
      }
    }
    given.push_back(ext);
  }
  // The compare is exact and in order, so a new order or a change of case counts as a change.
  const bool changed = formats[static_cast<size_t>(format)].extensions != given;
  formats[static_cast<size_t>(format)].extensions = std::move(given);
  table = ExtensionTable(std::move(formats));
  // The reported text is the format name as given, not trimmed.
  return {0, changed, formatName, {}};
}

ListChange RemoveFormatExtension(ExtensionTable& table, const std::string& formatName,
                                 const std::string& ext) {
  const int format = FindFormat(table, formatName);
  if (format < 0) return Refused(res::kNotADataFormat, formatName);
  std::string wanted = TrimmedEntry(ext);
  if (!wanted.empty() && wanted.front() == '.') wanted.erase(0, 1);
  const auto& list = table.Formats()[static_cast<size_t>(format)].extensions;
  // Only the first matching extension is removed.
  for (size_t i = 0; i < list.size(); ++i) {
    if (SameListedName(list[i], wanted)) {
      // The index comes from this list, so the removal cannot fail.
      RemoveExtension(table, static_cast<size_t>(format), i);
      return {0, true, wanted, {}};
    }
  }
  return Refused(res::kExtensionNotListed, wanted);
}

PdfConversionChoice ReadPdfConversionChoice() {
  return {ReadNumber(ConfigId::ConvertCondition), ReadNumber(ConfigId::ErrorCondition)};
}

WriteOutcome SaveExtensionTable(const ExtensionTable& table) {
  return Outcome([&] { return table.Save(ExtensionFilePath()); });
}

WriteOutcome SaveOwnerNames(const std::vector<std::string>& names) {
  return Outcome([&] { return WriteOwnerNames(names); });
}

WriteOutcome SavePrinterEntries(const std::vector<std::string>& entries) {
  return Outcome([&] { return WritePrinterEntries(entries); });
}

WriteOutcome SavePdfConversionChoice(const PdfConversionChoice& choice) {
  return Outcome([&] {
    // Because of &&, the second value is not written when the first fails, and the reason is that
    // of the first failure.
    return WriteNumber(ConfigId::ConvertCondition, choice.convertCondition) &&
           WriteNumber(ConfigId::ErrorCondition, choice.errorCondition);
  });
}

}  // namespace qndv
