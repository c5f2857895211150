/*
 * Runs the qndv command line by taking the first argument as the command name. Help, version and
 * install-key are handled here; any other name is looked up in kCommands, which pairs each name
 * with its run function and help summary. StartUp runs before a listed command unless that
 * command's first argument asks for help, so `qndv send --help` works without it. A name found
 * nowhere ends with the usage exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "ProductVersion.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"

namespace {

// One row per listed command: the name matched against the first argument, the function given the
// remaining arguments, and the line PrintHelp shows.
struct Command {
  const char* name;
  int (*run)(const std::vector<std::string>& args);
  const char* summary;
};

// PrintHelp lists the commands in this order. install-key and version are not rows because main
// handles them before the lookup, so PrintHelp adds them by hand.
constexpr Command kCommands[] = {
    {"compose", qndv::cli::RunCompose, "compose the job file a printer would receive"},
    {"send", qndv::cli::RunSend, "send files to a printer"},
    {"send-settings", qndv::cli::RunSendSettings, "send only the printer settings"},
    {"config", qndv::cli::RunConfig, "where the program keeps its files, and its settings"},
    {"printers", qndv::cli::RunPrinters, "list, add and remove printers"},
    {"owners", qndv::cli::RunOwners, "list, add and remove owner names"},
    {"extensions", qndv::cli::RunExtensions, "the file extensions of each data format"},
    {"pdf-conversion", qndv::cli::RunPdfConversion, "show and set what a send does with PDFs"},
    {"private-print", qndv::cli::RunPrivatePrint, "show and set the private print settings"},
    {"models", qndv::cli::RunModels, "what the printer model description offers"},
    {"settings", qndv::cli::RunSettings, "list, show and save printer settings (presets)"},
    {"status", qndv::cli::RunStatus, "ask a printer who it is"},
    {"web", qndv::cli::RunWeb, "open the printer's web pages"},
    {"pdfinfo", qndv::cli::RunPdfInfo, "what a PDF file's page structure says"},
};

// A usage error of qndv itself: "[905] why" and where the commands are listed.
int UsageError(const std::string& why) {
  namespace res = qndv::res;
  // The resource id goes in brackets before its formatted text, the same "[ID] text" form the
  // commands use on stderr.
  std::cerr << "[" << res::kUsageError << "] " << qndv::Resources().Format(res::kUsageError, {why})
            << "\n(qndv --help lists the commands)" << std::endl;
  return qndv::cli::kExitUsage;
}

void PrintHelp() {
  std::cout << "Usage: qndv COMMAND [OPTIONS]\n\n"
               "Sends plot files to wide-format printers as PJL jobs.\n\nCommands:\n";
  for (const Command& c : kCommands) {
    // Pads each name to a 15-character column: "web" (3 characters) gets 12 spaces and
    // "pdf-conversion" (14) gets 1.
    std::cout << "  " << c.name << std::string(15 - std::string(c.name).size(), ' ') << c.summary
              << "\n";
  }
  std::cout << "  install-key    the install step: create the installation key\n"
               "  version        print the program's version\n\n"
               "qndv COMMAND --help explains a command. Messages appear on stderr as\n"
               "\"[ID] text\". Exit status: 0 on success, 1 on failure, 2 for wrong usage,\n"
               "128 + the signal when stopped (Ctrl-C: 130).\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The bare word "help" also counts, as well as no arguments at all.
  if (args.empty() || args[0] == "-h" || args[0] == "--help" || args[0] == "help") {
    PrintHelp();
    // With no arguments the help is still printed, but the result is a usage error (exit 2);
    // asking for help explicitly returns 0.
    return args.empty() ? UsageError("give a command") : qndv::cli::kExitOk;
  }
  std::string name = args[0];
  // Drops the command name so each Run function sees only its own arguments.
  args.erase(args.begin());
  if (name == "version" || name == "--version") {
    std::cout << "qndv " << qndv::kVersionMajor << "." << qndv::kVersionMinor << "."
              << qndv::kVersionPatch << std::endl;
    return qndv::cli::kExitOk;
  }
  // The build and `cmake --install` run this before an installation key exists.
  if (name == "install-key") return qndv::cli::RunInstallKey(args);
  for (const Command& c : kCommands) {
    if (name != c.name) continue;
    // Only a help flag in the first position skips StartUp.
    bool help = !args.empty() && (args[0] == "-h" || args[0] == "--help");
    // A failed StartUp ends with exit status 1 before the command runs.
    if (!help && !qndv::cli::StartUp()) return qndv::cli::kExitFailed;
    return c.run(args);
  }
  // The unknown name passes through TerminalSafe before it is echoed to the terminal.
  return UsageError("unknown command \"" + qndv::cli::TerminalSafe(name) + "\"");
}
