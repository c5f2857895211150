/*
 * Implements "settings", which lists the printer-settings choices, shows one settings file as the
 * editor sees it, or saves a copy with assignments applied. show and save-as both need the model
 * description (CPlotter) for the installation's edition and a SettingsEditor built on it. The file
 * behind a NAME or PATH is found by resolving it into a scratch CPrintJob. show writes the file
 * through the editor into a work folder and reads the values from that copy, or from the original
 * when a page refuses the save. save-as checks every key against the editor before reading any
 * settings, then lets SaveSettingsAs write the new file.
 */
#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ComposeRequest.h"
#include "cli/JsonText.h"
#include "cli/SettingsSaveAs.h"
#include "cli/SettingsValues.h"
#include "cli/SettingsWorkFolder.h"
#include "cli/TerminalText.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ExtensionFile.h"
#include "core/config/ProgramFolder.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/joblist/CPrintJob.h"
#include "core/model/CPlotter.h"
#include "core/model/SettingsFiles.h"
#include "core/settingseditor/SettingsEditor.h"

namespace qndv::cli {

namespace {

constexpr const char* kHelp = R"(Usage:
  qndv settings list
  qndv settings show NAME|PATH [--json]
  qndv settings save-as NEW --from NAME|PATH [--set SECTION.KEY=VALUE ...]

The printer settings (presets) as the printer-settings editor of the desktop
program sees them, with the editor's own rules.

  list      the settings the main window lists: the printer's defaults, then
            every .prn file of the PrinterSetting folder by its title
  show      every key of the settings, page by page in the editor's tab order,
            as SECTION.KEY=VALUE with the value the editor would save (a value
            the pages do not offer shows as the editor would replace it);
            --json gives one JSON object. When a page refuses the file's
            values, its message comes first and every value shows as the
            file holds it (exit status 1)
  save-as   saves the settings NAME|PATH as NEW, with each --set applied in
            its order, as the editor's Save would: NEW is a title (saved as
            PrinterSetting/NEW.prn) or a path ending in .prn, not the
            printer's defaults; an existing file is replaced. Every page
            checks its values and the rules between automatic paper selection
            and the stamps apply as when switching them one after the other;
            a value the pages do not offer or a number out of range is
            refused. The first refusal is shown as "[ID] text" and nothing
            is written.

NAME is a title as list shows it; a PATH holds a '/'. `qndv models` shows the
values the lists offer and the ranges of the numbers.

Exit status: 0, 1 when the settings cannot be read, a value is refused or the
file cannot be written, 2 for wrong usage (a key no page of the edition edits
included).
)";

int Usage(const std::string& why) { return UsageError("settings", why); }

int Fail(int id, const std::vector<std::string>& inserts) {
  TerminalUserInterface ui;
  ui.ShowMessage(id, MessageIcon::Error, inserts);
  return kExitFailed;
}

/// The model description, loaded for the installation's edition; nothing, after the
/// message, when there is none.
std::optional<CPlotter> LoadPlotter() {
  // The plotter is built in place from the default path and the edition. Its file is checked
  // before LoadConfig, so a missing description stops here with its path in the message.
  std::optional<CPlotter> plotter(std::in_place, CPlotter::DefaultPath(), Resources().Edition());
  std::error_code ec;
  // With the error_code overload an inaccessible path counts as missing instead of throwing.
  if (!std::filesystem::is_regular_file(plotter->GetFile(), ec)) {
    Fail(res::kModelDescriptionMissing, {plotter->GetFile()});
    return std::nullopt;
  }
  plotter->LoadConfig();
  return plotter;
}

/// The file of a settings NAME or PATH; "" after the messages when there is none.
std::string SettingsFile(const std::string& choice) {
  // The CPrintJob serves only to receive the file ResolveSettingsChoice picks; resolution messages
  // go through the local interface.
  CPrintJob job;
  TerminalUserInterface ui;
  if (!ResolveSettingsChoice(choice, job, ui)) return {};
  return job.GetSettingsFilePath();
}

int List() {
  // The titles offered depend on whether the installation is in firmware install mode.
  for (const std::string& title : SettingsChoices(IsFirmwareInstallMode())) {
    std::cout << TerminalSafe(title) << "\n";
  }
  return kExitOk;
}

void PrintText(const std::vector<SettingsPageValues>& pages) {
  bool first = true;
  for (const SettingsPageValues& page : pages) {
    // A blank line separates pages, and none comes before the first.
    std::cout << (first ? "" : "\n") << "[" << TerminalSafe(page.title) << "]\n";
    first = false;
    for (const SettingsKeyValue& k : page.keys) {
      std::cout << TerminalSafe(SettingsKeyText(k.name)) << "="
                << (k.value ? TerminalSafe(*k.value) : std::string("(absent)")) << "\n";
    }
  }
}

// One object holds the file path, the edition, and per page its title and a key-to-value object;
// all strings go through JsonString.
void PrintJson(const std::string& file, const std::vector<SettingsPageValues>& pages) {
  std::cout << "{\"file\": " << JsonString(file)
            << ", \"edition\": " << JsonString(Resources().Edition()) << ", \"pages\": [";
  for (size_t p = 0; p < pages.size(); ++p) {
    std::cout << (p ? ", " : "") << "{\"title\": " << JsonString(pages[p].title)
              << ", \"values\": {";
    const auto& keys = pages[p].keys;
    for (size_t i = 0; i < keys.size(); ++i) {
      std::cout << (i ? ", " : "") << JsonString(SettingsKeyText(keys[i].name)) << ": "
                << (keys[i].value ? JsonString(*keys[i].value) : std::string("null"));
    }
    std::cout << "}}";
  }
  std::cout << "]}\n";
}

int Show(const std::string& choice, bool json) {
  std::optional<CPlotter> plotter = LoadPlotter();
  if (!plotter) return kExitFailed;
  const std::string file = SettingsFile(choice);
  if (file.empty()) return kExitFailed;
  SettingsWorkFolder work;
  // The scratch copy needs a work folder; without one nothing is shown.
  if (!work.Made()) return Fail(res::kSettingsWorkFolder, work.FailureInserts());
  SettingsEditor editor(*plotter, Resources().Edition());
  const std::string scratch = work.File("show.prn");
  // The file is saved through the editor into scratch, so the shown values are what the editor
  // would write, e.g. a value no page offers appears replaced.
  const SettingsSaveResult result = WriteThroughEditor(editor, file, scratch);
  // Values a page refuses to save are shown as the file holds them, after the refusal.
  if (!result.Saved()) Fail(result.messageId, editor.SaveMessageInserts(result, scratch));
  const std::vector<SettingsPageValues> pages =
      ReadPageValues(editor, result.Saved() ? scratch : file);
  if (json) {
    PrintJson(file, pages);
  } else {
    PrintText(pages);
  }
  return result.Saved() ? kExitOk : kExitFailed;
}

/// Where save-as writes NEW: a path as it is; a title into the settings folder, with the
/// extension ".prn" unless it already ends so (as the editor's save dialog adds it).
std::string SaveAsPath(const std::string& target) {
  // Any '/' makes the target a path used verbatim, without the extension check.
  if (target.find('/') != std::string::npos) return target;
  const std::string extension = kUserSettingsExtension;
  // The size test needs a name before the extension. With ".prn", "a.prn" is kept and gives folder
  // + "a.prn", "plan" becomes folder + "plan.prn", and a bare ".prn" becomes ".prn.prn".
  const bool hasExtension = target.size() > extension.size() &&
                            target.compare(target.size() - extension.size(), extension.size(),
                                           extension) == 0;
  return GetSettingsFolder() + target + (hasExtension ? "" : extension);
}

int SaveAs(const std::vector<std::string>& args) {
  std::string target;
  std::string from;
  std::vector<SettingsAssignment> assignments;
  // Options and the single target may come in any order; a repeated --from keeps the last value,
  // and --set values accumulate in order.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string value;
    if (a == "--from" || a == "--set") {
      if (!TakeValue(args, i, value)) return Usage(a + " needs a value");
      if (a == "--from") {
        from = value;
        continue;
      }
      SettingsAssignment assignment;
      // Each --set is parsed at once, so a malformed one is a usage error before any file is read.
      if (!ParseSettingsAssignment(value, assignment)) {
        return Usage("--set takes SECTION.KEY=VALUE, not " + TerminalSafe(value));
      }
      assignments.push_back(assignment);
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option " + TerminalSafe(a));
    } else if (target.empty()) {
      target = a;
    } else {
      return Usage("unexpected argument " + TerminalSafe(a));
    }
  }
  if (target.empty()) return Usage("save-as needs the new settings' name or path");
  if (from.empty()) return Usage("save-as needs --from NAME|PATH");

  std::optional<CPlotter> plotter = LoadPlotter();
  if (!plotter) return kExitFailed;
  SettingsEditor editor(*plotter, Resources().Edition());
  // Every key is checked against the editor before the source is resolved. A key that no page of
  // the edition edits is a usage error (2), and nothing is read or written.
  for (const SettingsAssignment& a : assignments) {
    if (!EditorEditsKey(editor, a.name)) {
      return Usage("no settings page of edition " + TerminalSafe(Resources().Edition()) +
                   " edits " + TerminalSafe(SettingsKeyText(a.name)));
    }
  }
  const std::string file = SettingsFile(from);
  if (file.empty()) return kExitFailed;
  const std::string path = SaveAsPath(target);
  const SettingsRefusal refusal =
      SaveSettingsAs(editor, file, assignments, path, IsFirmwareInstallMode());
  if (refusal.messageId != 0) return Fail(refusal.messageId, refusal.inserts);
  // On success the written path is printed, so the file a title resolved to is visible.
  std::cout << TerminalSafe(path) << "\n";
  return kExitOk;
}

}  // namespace

int RunSettings(const std::vector<std::string>& args) {
  // Help anywhere in the arguments wins over every subcommand.
  for (const std::string& a : args) {
    if (a == "-h" || a == "--help") {
      std::cout << kHelp;
      return kExitOk;
    }
  }
  if (args.empty()) return Usage("settings takes list, show or save-as");
  if (args[0] == "list") {
    if (args.size() > 1) return Usage("list takes no arguments");
    return List();
  }
  if (args[0] == "show") {
    std::string choice;
    bool json = false;
    for (size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--json") {
        json = true;
      } else if (!args[i].empty() && args[i][0] == '-' && args[i].find('/') == std::string::npos) {
        return Usage("unknown option " + TerminalSafe(args[i]));
      } else if (choice.empty()) {
        choice = args[i];
      } else {
        return Usage("show takes one NAME or PATH");
      }
    }
    if (choice.empty()) return Usage("show needs a NAME or PATH");
    return Show(choice, json);
  }
  if (args[0] == "save-as") return SaveAs(args);
  return Usage("settings takes list, show or save-as");
}

}  // namespace qndv::cli
