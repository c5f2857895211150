#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/config/ExtensionFile.h"
#include "core/config/NameLists.h"

namespace qndv {

// What the options sheet edits, as rules both the window and `qndv` apply: the pages it
// shows, one change to a list held in memory (the page's list), and the writes of each
// page's section, which say why when they fail.

/// The pages of the options sheet.
enum class OptionsPage { FormatExtensions, OwnerNames, PrinterNames, PdfConversion };

/// The pages in their order: the PDF conversion page only when `edition` is not
/// "TC_DMO_EN", whose installations convert no PDF files.
std::vector<OptionsPage> OptionsPages(const std::string& edition);

/// The end of a write: written, or the system's reason it was not ("Read-only file
/// system", "No space left on device", ...).
struct WriteOutcome {
  bool written = true;
  std::string reason;
  explicit operator bool() const { return written; }
};

/// The message of a failed write: 1272 with the file and the reason.
std::vector<std::string> WriteFailureInserts(const std::string& file, const WriteOutcome& outcome);

/// What one add, edit or delete on a page's list did.
struct ListChange {
  int messageId = 0;     ///< 0, or the message to show (the list is then unchanged)
  bool changed = false;  ///< the list changed: the page is modified
  std::string text;      ///< the entry as it stands in the list, the message's insert
  WriteOutcome write;    ///< a printer entry is written at once: how that went
};

/// The inserts of `messageId` for `text` (the refused character and the refused set for
/// 511 and 544; else the text).
std::vector<std::string> ListMessageInserts(int messageId, EntryKind kind, const std::string& text);

// Owner names page: an empty text does nothing; 544 or 912 for a refused text; 224 for a
// name the list holds already (blind to case: the file's keys are). Editing an entry into
// itself is no duplicate.
ListChange AddOwnerToList(std::vector<std::string>& names, const std::string& text);
ListChange EditOwnerInList(std::vector<std::string>& names, size_t index, const std::string& text);

// Printer names page: as the owner names, with 234 for a duplicate; `privatePrint` adds the
// marker, a clear box removes it. The entry is written to [Printer Name] at once, before
// the duplicate check, with "1" when it holds the marker, else "0".
ListChange AddPrinterToList(std::vector<std::string>& entries, const std::string& text,
                            bool privatePrint);
ListChange EditPrinterInList(std::vector<std::string>& entries, size_t index,
                             const std::string& text, bool privatePrint);

/// Removes entry `index`; false when there is none.
bool RemoveFromList(std::vector<std::string>& list, size_t index);

// Format extensions page and `qndv extensions`: an extension belongs to one format only,
// compared without regard to case (212).

/// The format named `name` (without regard to case); -1 when there is none.
int FindFormat(const ExtensionTable& table, const std::string& name);

/// Replaces extension `index` of format `format` with `text`: nothing for an empty or
/// unchanged text; 511 or 912 for a refused text; 212 when any format lists it already.
ListChange EditExtension(ExtensionTable& table, size_t format, size_t index,
                         const std::string& text);
/// Removes extension `index` of format `format`.
bool RemoveExtension(ExtensionTable& table, size_t format, size_t index);

/// `qndv extensions set`: gives format `formatName` exactly `extensions` (a leading "."
/// is dropped from each): 1270 for no such format, 511/912 for a refused one, 212 for one
/// another format lists or one given twice.
ListChange SetFormatExtensions(ExtensionTable& table, const std::string& formatName,
                               const std::vector<std::string>& extensions);
/// `qndv extensions remove`: 1270 for no such format, 1271 when it does not list `ext`.
ListChange RemoveFormatExtension(ExtensionTable& table, const std::string& formatName,
                                 const std::string& ext);

/// The two switches of [Convert Print].
struct PdfConversionChoice {
  int convertCondition = 0;  ///< 0: every PDF; 1: only PDFs newer than the printer takes
  int errorCondition = 0;    ///< 0: ask when one cannot be converted; 1: skip it
};
PdfConversionChoice ReadPdfConversionChoice();

// The writes of each page's Apply (and of `qndv`): the whole section in one atomic write.
WriteOutcome SaveExtensionTable(const ExtensionTable& table);
WriteOutcome SaveOwnerNames(const std::vector<std::string>& names);
WriteOutcome SavePrinterEntries(const std::vector<std::string>& entries);
WriteOutcome SavePdfConversionChoice(const PdfConversionChoice& choice);

}  // namespace qndv
