/*
 * Implements two subcommands. "extensions" lists the file extensions of each data format, or
 * replaces or removes them, and writes the table back. "pdf-conversion" shows or changes the two
 * PDF conversion choices. Each entry point first scans every argument for -h or --help, then
 * dispatches on the first argument, and no argument at all means list or show. A refused change
 * writes nothing: ChangeExtensions shows the refusal a list change carries and saves only a change
 * that altered the table. Saved turns a failed write into exit status 1 and names the file of the
 * store that failed.
 */
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ConfigValues.h"
#include "core/config/ExtensionFile.h"
#include "core/config/OptionLists.h"
#include "core/config/ResourceIds.h"

namespace qndv::cli {

namespace {

constexpr const char* kExtensionsHelp = R"(Usage:
  qndv extensions list
  qndv extensions set FORMAT EXT...
  qndv extensions remove FORMAT EXT

The file extensions that choose each data format: [Data Format] of
QNDVExtensionFile.ini in the program folder. An extension belongs to one format
only, compared without regard to case.

  list              one format a line: its name, a colon and its extensions
  set FORMAT EXT... gives the data format FORMAT exactly these extensions, in
                    this order; an extension may not contain . [ ] ; = (a
                    leading dot is dropped)
  remove FORMAT EXT removes one extension of FORMAT

Formats are not added or removed here: FORMAT is one of the list.

Exit status: 0, 1 when a format or extension is unknown, refused or already
listed, or the file cannot be written (the message says which), 2 for wrong
usage.
)";

constexpr const char* kPdfConversionHelp = R"(Usage:
  qndv pdf-conversion show
  qndv pdf-conversion set [--convert all|newer] [--on-error ask|skip]

What a send does with PDF files: [Convert Print] of QNDVUserConfig.ini in the
program folder. The edition TC_DMO_EN converts no PDF files.

  show              the two choices, one a line
  --convert all     convert every PDF file (ConvertCondition=0)
  --convert newer   convert only PDF files newer than the printer accepts
                    (ConvertCondition=1)
  --on-error ask    ask what to do when a PDF file cannot be converted
                    (ErrorCondition=0)
  --on-error skip   skip such a file without asking (ErrorCondition=1)

set changes the choices it is given and keeps the other.

Exit status: 0, 1 when the file cannot be written, 2 for wrong usage.
)";

bool IsHelp(const std::string& a) { return a == "-h" || a == "--help"; }

// Any -h or --help anywhere in the arguments wins, so "extensions set X a --help" prints the help
// and changes nothing.
bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (IsHelp(a)) return true;
  }
  return false;
}

// A terminal interface is created just for this one message, and the result is always the failure
// status.
int Fail(int id, const std::vector<std::string>& inserts) {
  TerminalUserInterface ui;
  ui.ShowMessage(id, MessageIcon::Error, inserts);
  return kExitFailed;
}

// An outcome that tests true means the file was written; otherwise the message gets the file path
// of the given store plus the inserts describing the failure.
int Saved(const WriteOutcome& outcome, ConfigStore store) {
  if (outcome) return kExitOk;
  return Fail(res::kConfigFileNotWritten, WriteFailureInserts(ConfigFilePath(store), outcome));
}

// Each format prints as its name, a colon and its extensions, e.g. a format X with a and b gives
// "X: a b". The whole line passes through TerminalSafe because it comes from the file.
int ListExtensions() {
  const ExtensionTable table = ExtensionTable::Load(ExtensionFilePath());
  for (const auto& format : table.Formats()) {
    std::string line = format.name + ":";
    for (const std::string& ext : format.extensions) line += " " + ext;
    std::cout << TerminalSafe(line) << "\n";
  }
  return kExitOk;
}

// Applies a change to the table and writes it, or shows why it was refused.
int ChangeExtensions(ListChange change, const ExtensionTable& table, const std::string& format) {
  // A nonzero messageId means the set or remove was refused. Its inserts are built for an
  // extension entry, and for kExtensionNotListed the format name is appended so the message can
  // say which format lacks it.
  if (change.messageId != 0) {
    std::vector<std::string> inserts =
        ListMessageInserts(change.messageId, EntryKind::Extension, change.text);
    if (change.messageId == res::kExtensionNotListed) inserts.push_back(format);
    return Fail(change.messageId, inserts);
  }
  // A change that left the table as it was writes nothing and still succeeds.
  if (!change.changed) return kExitOk;
  return Saved(SaveExtensionTable(table), ConfigStore::ExtensionFile);
}

// Any condition other than 0 shows as the second word, so 1 or any other stored number reads
// "newer" or "skip".
const char* ConvertWord(int condition) { return condition == 0 ? "all" : "newer"; }
const char* ErrorWord(int condition) { return condition == 0 ? "ask" : "skip"; }

// "all"/"newer" or "ask"/"skip" as 0 or 1; -1 for anything else.
int Choice(const std::string& value, const char* zero, const char* one) {
  // Comparison is exact and case-sensitive, so "All" gives -1.
  if (value == zero) return 0;
  if (value == one) return 1;
  return -1;
}

}  // namespace

int RunExtensions(const std::vector<std::string>& args) {
  if (AsksForHelp(args)) {
    std::cout << kExtensionsHelp;
    return kExitOk;
  }
  const char* command = "extensions";
  // Listing is handled before the table is loaded here, because ListExtensions loads its own copy.
  if (args.empty() || args[0] == "list") {
    if (args.size() > 1) return UsageError(command, "list takes no arguments");
    return ListExtensions();
  }
  // The same table object goes to the change function and then, through ChangeExtensions, to
  // SaveExtensionTable.
  ExtensionTable table = ExtensionTable::Load(ExtensionFilePath());
  if (args[0] == "set") {
    if (args.size() < 3) return UsageError(command, "set needs a format and its extensions");
    // Everything after FORMAT is the new list, e.g. "set X a b" gives {a, b}.
    std::vector<std::string> extensions(args.begin() + 2, args.end());
    return ChangeExtensions(SetFormatExtensions(table, args[1], extensions), table, args[1]);
  }
  if (args[0] == "remove") {
    if (args.size() != 3) return UsageError(command, "remove takes a format and one extension");
    return ChangeExtensions(RemoveFormatExtension(table, args[1], args[2]), table, args[1]);
  }
  return UsageError(command, "extensions takes list, set or remove");
}

int RunPdfConversion(const std::vector<std::string>& args) {
  if (AsksForHelp(args)) {
    std::cout << kPdfConversionHelp;
    return kExitOk;
  }
  const char* command = "pdf-conversion";
  // The stored choice is read before any option is parsed, so set can change one condition and
  // keep the other.
  PdfConversionChoice choice = ReadPdfConversionChoice();
  if (args.empty() || args[0] == "show") {
    if (args.size() > 1) return UsageError(command, "show takes no arguments");
    std::cout << "convert: " << ConvertWord(choice.convertCondition) << "\n"
              << "on-error: " << ErrorWord(choice.errorCondition) << "\n";
    return kExitOk;
  }
  if (args[0] != "set") return UsageError(command, "pdf-conversion takes show or set");
  if (args.size() == 1) return UsageError(command, "set needs --convert or --on-error");
  // TakeValue advances i past the value it consumes. A repeated option keeps the last value, e.g.
  // "--convert all --convert newer" stores 1.
  for (size_t i = 1; i < args.size(); ++i) {
    std::string value;
    const std::string& option = args[i];
    if (option != "--convert" && option != "--on-error") {
      return UsageError(command, "unknown option " + TerminalSafe(option));
    }
    if (!TakeValue(args, i, value)) return UsageError(command, option + " needs a value");
    const bool convert = option == "--convert";
    const int number = convert ? Choice(value, "all", "newer") : Choice(value, "ask", "skip");
    if (number < 0) {
      return UsageError(command, option + (convert ? " takes all or newer" : " takes ask or skip"));
    }
    (convert ? choice.convertCondition : choice.errorCondition) = number;
  }
  // The file is written only after every option parsed, so a bad option leaves it untouched; a set
  // that repeats the stored values still writes.
  return Saved(SavePdfConversionChoice(choice), ConfigStore::UserConfigFile);
}

}  // namespace qndv::cli
