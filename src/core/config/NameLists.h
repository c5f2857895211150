#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qndv {

// The lists that the options sheet registers and the main window offers:
// printer entries in [Printer Name] and owner names in [Owner Name] of
// QNDVUserConfig.ini, and the rules of the input dialog that adds to them.

/// What the input dialog (CInputExtension) takes; the numbers are its modes.
enum class EntryKind { Extension = 1, OwnerName = 2, PrinterName = 3 };

/// The characters the input dialog refuses for `kind`.
std::string_view RefusedCharacters(EntryKind kind);

/// The dialog's check on OK: 0 when `text` may be entered, else the message: 511 for an
/// extension, 544 for an owner or printer name holding a refused character; then 912 for
/// a text the ini file cannot keep as a key (a control character, a leading '#').
/// `refused`, when given, gets the offending character.
int CheckEntryText(EntryKind kind, const std::string& text, std::string* refused = nullptr);

/// `text` without the blanks around it, as the ini file keeps a name.
std::string TrimmedEntry(const std::string& text);
/// Whether two names are the same list entry: the ini file's keys match without regard to
/// case, so it cannot keep two names that differ only in case.
bool SameListedName(const std::string& a, const std::string& b);
/// The inserts of message 511 or 544 for `text`: the refused character and the refused set.
std::vector<std::string> RefusedCharacterInserts(EntryKind kind, const std::string& text);

/// The private-print marker: resource string 653.
std::string PrivatePrintMarker();
/// True when `entry` holds the marker (or " *", the marker of the stored keys).
bool HasPrivatePrintMarker(const std::string& entry);
/// `entry` with the marker appended, unless it holds one already.
std::string WithPrivatePrintMarker(const std::string& entry);
/// `entry` without its marker.
std::string WithoutPrivatePrintMarker(const std::string& entry);

/// The printer entries as the lists show them, in file order: each key of [Printer Name]
/// with " *" replaced by the marker text.
std::vector<std::string> ReadPrinterEntries();
/// Rewrites [Printer Name] with `entries` in their order, each with "1" when it holds the
/// marker, else "0". No entries leave the section empty.
bool WritePrinterEntries(const std::vector<std::string>& entries);

/// The keys of [Owner Name] in file order.
std::vector<std::string> ReadOwnerNames();
/// Rewrites [Owner Name] with `names` in their order, each with an empty value.
bool WriteOwnerNames(const std::vector<std::string>& names);

// One change at a time, as `qndv` makes them; each returns 0 or the message to show
// (with the name as its insert). Blanks around a name are dropped, as the ini file would.

/// Adds a printer at the top of the list (the newest first), with the marker when
/// `privatePrint`: 544 or 912 for a refused text, 234 when the list holds it already.
int AddPrinterEntry(const std::string& host, bool privatePrint);
/// Removes the entry shown as `entry`; when there is none, every entry of that host with
/// and without the marker. 910 when nothing matches.
int RemovePrinterEntry(const std::string& entry);
/// Adds an owner name at the end of the list: 544 or 912 for a refused text, 224 when the
/// list holds it already.
int AddOwnerName(const std::string& name);
/// Removes an owner name; 911 when it is not listed.
int RemoveOwnerName(const std::string& name);

}  // namespace qndv
