/*
 * Implements qndv config show, which prints where the program keeps its files and each
 * configuration value. For each value it shows what is in force and whether it is stored or the
 * default applies. All output is built in a string stream and written at once. The file also holds
 * StartUp, which checks the installation through a terminal UI, and qndv install-key, which
 * creates the installation key and reports the registry file it went to.
 */
#include <sys/stat.h>

#include <iomanip>
#include <iostream>
#include <sstream>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/CRegistry.h"
#include "core/config/ConfigValues.h"
#include "core/config/Installation.h"
#include "core/config/NameLists.h"
#include "core/config/ProgramFolder.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/config/SettingsKey.h"
#include "core/errorlog/ErrorLog.h"

namespace qndv::cli {

namespace {

constexpr const char* kHelp = R"(Usage:
  qndv config show

Tells where the program keeps its files and which settings are in force:
  - the program folder ($QNDV_HOME, else the folder of qndv) with the
    installation key (machine.reg), QNDVUserConfig.ini, QNDVExtensionFile.ini,
    Res.ini and PrinterSetting/;
  - the user's registry files in $XDG_CONFIG_HOME/QN-Dravelle/ (default
    ~/.config/QN-Dravelle/);
  - the error log folder and the PDF work folder below the documents folder;
  - the edition (Res.ini [Version] Comments) and the settings key it selects;
  - every configuration value with what is in force and whether it is set or
    the default. The stored private print settings are never shown, only
    whether they are stored ("qndv private-print show" shows what may be shown).

Exit status: 0, or 2 for wrong usage.
)";

int Usage(const std::string& why) { return UsageError("config", why); }

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// A path, and a word when it is not there yet.
std::string Where(const std::string& path) {
  // For example, a missing folder shows as its path followed by "  (not there yet)".
  return Exists(path) ? path : path + "  (not there yet)";
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  // Each item is passed through TerminalSafe and joined with ", ", with no separator before the
  // first.
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + TerminalSafe(item);
  return out;
}

// Count(1, ...) gives "1 byte", while both 0 and 3 take the plural: "0 bytes", "3 bytes".
std::string Count(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The value in force as shown, and whether it is stored (else the default holds).
std::pair<std::string, bool> Shown(const ConfigValue& v) {
  // Binary values report only their size, and key lists name their keys. Every other kind shows
  // its text, with a Switch shown as on or off.
  switch (v.kind) {
    case ConfigKind::Binary: {
      // Never the bytes: they hold the private print password.
      auto bytes = ReadBinary(v.id);
      // A binary value that cannot be read is reported as "not stored" and counts as the default.
      if (!bytes) return {"not stored", false};
      return {"stored (" + Count(bytes->size(), "byte", "bytes") + ", not shown)", true};
    }
    case ConfigKind::KeyList: {
      std::vector<std::string> items;
      // Printer names come from ReadPrinterEntries. Other lists show only their keys, never their
      // values.
      if (v.id == ConfigId::PrinterNames) {
        items = ReadPrinterEntries();
      } else {
        for (auto& [key, value] : ReadKeyList(v.id)) items.push_back(key);
      }
      // An empty list counts as the default, not as set.
      if (items.empty()) return {"none", false};
      const char* one = v.id == ConfigId::DataFormats ? "format" : "entry";
      const char* many = v.id == ConfigId::DataFormats ? "formats" : "entries";
      return {Count(items.size(), one, many) + ": " + Joined(items), true};
    }
    default: {
      std::optional<std::string> stored = ReadStoredText(v.id);
      // A value stored as empty counts as the default, matching the legend printed above the
      // values.
      bool set = stored && !stored->empty();
      std::string text = ReadText(v.id);
      if (v.kind == ConfigKind::Switch) {
        // ReadSwitch alone decides on or off. When the switch is off but its text is not empty,
        // the text is kept in parentheses: a stored "no" shows as "no (off)".
        text = ReadSwitch(v.id) ? "TRUE (on)"
               : text.empty()   ? "off"
                                : TerminalSafe(text) + " (off)";
        return {text, set};
      }
      // An empty text is shown as "" so that the line does not end after "=".
      return {text.empty() ? "\"\"" : TerminalSafe(text), set};
    }
  }
}

std::string StoreTitle(ConfigStore store) {
  switch (store) {
    case ConfigStore::MachineRegistry:
      return "HKEY_LOCAL_MACHINE\\" + GetSettingsKeyPath();
    case ConfigStore::UserRegistry:
      return "HKEY_CURRENT_USER\\" + GetSettingsKeyPath();
    case ConfigStore::UserConfigFile:
      return "QNDVUserConfig.ini";
    case ConfigStore::ExtensionFile:
      return "QNDVExtensionFile.ini";
  }
  // Reached only for a store value outside the enum; the heading is then empty.
  return {};
}

std::string ValueTitle(const ConfigValue& v) {
  if (!v.section) return v.name;
  std::string title = std::string("[") + v.section + "]";
  // A name alone, "[Section]" alone, or "[Section] name" when both are present.
  return v.name ? title + " " + v.name : title;
}

void Line(std::ostream& out, const std::string& label, const std::string& text) {
  // The label is padded on the right to 23 columns; a longer label pushes the text further along
  // rather than being cut.
  out << std::left << std::setw(23) << label << text << "\n";
}

int Show() {
  std::ostringstream out;
  const std::string edition = GetEditionKey();
  const std::string logFolder = ErrorLog::DefaultFolder();
  Line(out, "Program folder", Where(GetProgramFolder()));
  Line(out, "Edition", edition.empty() ? "(none: an ordinary edition)" : TerminalSafe(edition));
  Line(out, "Settings key", GetSettingsKeyPath());
  Line(out, "Installed", IsInstalled() ? "yes" : "no: the installation key is missing");
  out << "Registry files\n";
  // The file path of each of the four registry roots is shown, whether or not it exists yet.
  for (auto [root, name] : {std::pair{RegistryRoot::LocalMachine, "HKEY_LOCAL_MACHINE"},
                            {RegistryRoot::CurrentUser, "HKEY_CURRENT_USER"},
                            {RegistryRoot::Users, "HKEY_USERS"},
                            {RegistryRoot::CurrentConfig, "HKEY_CURRENT_CONFIG"}}) {
    Line(out, std::string("  ") + name, Where(CRegistry::FilePath(root)));
  }
  out << "Ini files\n";
  Line(out, "  user lists", Where(ConfigFilePath(ConfigStore::UserConfigFile)));
  Line(out, "  data formats", Where(ConfigFilePath(ConfigStore::ExtensionFile)));
  Line(out, "  texts, edition", Where(GetProgramFolder() + "Res.ini"));
  Line(out, "Printer settings", Where(GetSettingsFolder()));
  Line(out, "Log folder", Where(logFolder));
  // The PDF work folder is the log folder's path with ConvertData/ appended.
  Line(out, "PDF work folder", Where(logFolder + "ConvertData/"));

  out << "\nValues (set: stored; default: missing or empty, so the default holds)\n";
  std::optional<ConfigStore> store;
  // A store heading is printed each time the store differs from the previous value's. A store that
  // comes back later in ConfigTable therefore gets a second heading.
  for (const ConfigValue& v : ConfigTable()) {
    if (store != v.store) {
      store = v.store;
      out << StoreTitle(v.store) << "  (" << ConfigFilePath(v.store) << ")\n";
    }
    auto [text, set] = Shown(v);
    out << "  " << ValueTitle(v) << " = " << text << "\n"
        << "      " << (set ? "set: " : "default: ") << v.meaning << "\n";
  }
  std::cout << out.str();
  return kExitOk;
}

}  // namespace

int RunConfig(const std::vector<std::string>& args) {
  // A help option is recognised only as the first argument, or as the one after show.
  if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) {
    std::cout << kHelp;
    return kExitOk;
  }
  if (args.empty() || (args[0] == "show" && args.size() == 1)) return Show();
  // args[1] exists here: an empty list and "show" alone both returned above.
  if (args[0] == "show" && (args[1] == "-h" || args[1] == "--help")) {
    std::cout << kHelp;
    return kExitOk;
  }
  // Anything else, including extra arguments after show, is a usage error.
  return Usage("config takes show");
}

bool StartUp() {
  TerminalUserInterface ui;
  return CheckInstallation(ui);
}

int RunInstallKey(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::cout << "Usage: qndv install-key\n\nThe install step: creates the installation key "
                 "in the program folder\n(machine.reg) with the default FTP user name and "
                 "password, keeping\nvalues already there.\n\nExit status: 0 when the key is "
                 "written, 1 when it cannot be, 2 for\nwrong usage.\n";
    // Any argument prints the usage text; only -h or --help makes it exit 0, anything else exits
    // with the usage status.
    return args[0] == "-h" || args[0] == "--help" ? kExitOk : kExitUsage;
  }
  TerminalUserInterface ui;
  // The path is worked out before the key is created, so both messages can name the file.
  const std::string file = CRegistry::FilePath(RegistryRoot::LocalMachine);
  if (!CreateInstallationKey()) {
    ui.ShowMessage(res::kInstallationKeyNotWritten, MessageIcon::Error, {file});
    return kExitFailed;
  }
  ui.ShowMessage(res::kInstallationKeyWritten, MessageIcon::Information,
                 {GetSettingsKeyPath(), file});
  return kExitOk;
}

}  // namespace qndv::cli
