/*
 * Implements the printers and owners commands over the two name lists of the user configuration.
 * Both commands run through Run with a ListCommand that supplies the command name, help text,
 * entry kind, and the read and remove functions. add branches on the kind because only the printer
 * list takes --private. Each change returns a message id, 0 on success, which Report turns into an
 * exit status and, on failure, an error message.
 */
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JobValueChecks.h"
#include "cli/TerminalText.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ConfigValues.h"
#include "core/config/NameLists.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"

namespace qndv::cli {

namespace {

constexpr const char* kPrintersHelp = R"(Usage:
  qndv printers list
  qndv printers add HOST [--private]
  qndv printers remove HOST

The printer list of the main window: [Printer Name] of QNDVUserConfig.ini in
the program folder, newest first.

  list              one entry a line, as the list shows it
  add HOST          adds a printer (host name or address) at the top of the
                    list; a name may not contain [ ] ; =
  --private         with private print: the entry carries the private-print
                    marker (" *"), and jobs sent to it ask for the private print
                    settings
  remove HOST       removes the entry shown as HOST; when there is none, the
                    entries of HOST with and without the marker

Exit status: 0, 1 when the name is refused, already listed or not listed (the
message says which), 2 for wrong usage.
)";

constexpr const char* kOwnersHelp = R"(Usage:
  qndv owners list
  qndv owners add NAME
  qndv owners remove NAME

The owner list of the main window: [Owner Name] of QNDVUserConfig.ini in the
program folder. With no owner names the main window offers the login name.

  list              one name a line
  add NAME          adds an owner name at the end of the list; a name may not
                    contain [ ] ; = or "
  remove NAME       removes an owner name

Exit status: 0, 1 when the name is refused, already listed or not listed (the
message says which), 2 for wrong usage.
)";

int Usage(const char* command, const std::string& why) { return UsageError(command, why); }

bool IsHelp(const std::string& a) { return a == "-h" || a == "--help"; }

// Shows the message a change returned, with what it needs: the name, or the refused
// character and the refused set, or the file.
int Report(int id, EntryKind kind, const std::string& name) {
  if (id == 0) return kExitOk;
  // A terminal interface is built only when there is a message to show.
  TerminalUserInterface ui;
  std::vector<std::string> inserts{name};
  if (id == res::kNameRefusedCharacter || id == res::kExtensionRefusedCharacter) {
    inserts = RefusedCharacterInserts(kind, name);
  } else if (id == res::kNameListNotWritten) {
    inserts = {ConfigFilePath(ConfigStore::UserConfigFile)};
  }
  ui.ShowMessage(id, MessageIcon::Error, inserts);
  return kExitFailed;
}

struct ListCommand {
  const char* command;
  const char* help;
  EntryKind kind;
  std::vector<std::string> (*read)();
  int (*remove)(const std::string&);
};

// add's options differ; list and remove are alike for both lists.
int Run(const ListCommand& c, const std::vector<std::string>& args, bool allowPrivate) {
  // No arguments is the same as list.
  if (args.empty() || (args.size() == 1 && args[0] == "list")) {
    for (const std::string& entry : c.read()) std::cout << TerminalSafe(entry) << "\n";
    return kExitOk;
  }
  // -h or --help anywhere prints help, even in the place of a name to add.
  for (const std::string& a : args) {
    if (IsHelp(a)) {
      std::cout << c.help;
      return kExitOk;
    }
  }
  const std::string& sub = args[0];
  if (sub == "add") {
    std::string name;
    bool privatePrint = false;
    // "--" takes the next argument as the name even when it starts with a dash, so "add -- -x"
    // adds "-x", but only while no name is set yet. For owners, --private reaches the
    // unknown-option branch.
    for (size_t i = 1; i < args.size(); ++i) {
      if (allowPrivate && args[i] == "--private") {
        privatePrint = true;
      } else if (args[i] == "--" && i + 1 < args.size() && name.empty()) {
        name = args[++i];
      } else if (!args[i].empty() && args[i][0] == '-') {
        return Usage(c.command, "unknown option " + args[i]);
      } else if (name.empty()) {
        name = args[i];
      } else {
        return Usage(c.command, "add takes one name (quote a name with blanks)");
      }
    }
    // An empty name or one of only blanks and tabs is a usage error here. Other rules are left to
    // the add functions, whose refusal comes back as an id.
    if (name.find_first_not_of(" \t") == std::string::npos) {
      return Usage(c.command, "add needs a name");
    }
    int id =
        c.kind == EntryKind::PrinterName ? AddPrinterEntry(name, privatePrint) : AddOwnerName(name);
    return Report(id, c.kind, name);
  }
  if (sub == "remove") {
    // remove takes exactly one name, and a name of only blanks is refused.
    if (args.size() != 2 || args[1].find_first_not_of(" \t") == std::string::npos) {
      return Usage(c.command, "remove takes one name");
    }
    return Report(c.remove(args[1]), c.kind, args[1]);
  }
  if (sub == "list") return Usage(c.command, "list takes no arguments");
  return Usage(c.command, std::string(c.command) + " takes list, add or remove");
}

}  // namespace

int RunPrinters(const std::vector<std::string>& args) {
  // Built once. Run gets allowPrivate as true only for printers.
  static const ListCommand c{"printers", kPrintersHelp, EntryKind::PrinterName, ReadPrinterEntries,
                             RemovePrinterEntry};
  return Run(c, args, true);
}

int RunOwners(const std::vector<std::string>& args) {
  static const ListCommand c{"owners", kOwnersHelp, EntryKind::OwnerName, ReadOwnerNames,
                             RemoveOwnerName};
  return Run(c, args, false);
}

}  // namespace qndv::cli
