/*
 * Runs the status command. It parses HOST and --json, queries the printer with options taken from
 * the extension file, and reports the outcome. A stop signal during the query gives the cancel
 * message and the signal's exit status. Otherwise any failure is reported through the terminal
 * interface. After that, a JSON object is printed whenever --json is given, while text lines are
 * printed only when the printer answered. The exit status is kExitOk only for an answered query.
 */
#include <iostream>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/TerminalText.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ConfigValues.h"
#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/transport/PrinterStatusQuery.h"
#include "core/transport/QueryFailure.h"

namespace qndv::cli {

namespace {

constexpr const char* kHelp = R"(Usage:
  qndv status HOST [--json]

Asks the printer HOST who it is, as every send does first: logs in on its FTP
control connection and reads its status reply. HOST is a printer name, an IPv4
address or an IPv6 address.

Prints the address connected to, the printer's model code name, its options
(PostScript/PDF, stamp), whether security print is switched on, its resolution,
and in firmware-install mode its firmware version.

Options:
  --json    print one JSON object instead: ok, address, modelCode,
            firmwareVersion, pdfCapable, pdfVersion, securityPrint,
            stampCapable, resolutionDpi

Environment: QNDV_FTP_PORT, the printer's FTP port (default 21).

Exit status: 0 when the printer answered, 1 when it did not (with --json the
object then has "ok": false and the fields as far as the printer told them),
2 for wrong usage.
)";

QueryOptions OptionsFromExtensionFile() {
  QueryOptions options;
  // The second-generation threshold is read from the extension file as a number and passed on
  // unchanged in the query options.
  options.generationThreshold = ReadNumber(ConfigId::SecondGeneration);
  options.firmwareInstallMode = IsFirmwareInstallMode();
  return options;
}

void PrintJson(bool ok, const std::string& address, const PrinterInfo& info) {
  // JSON booleans are written as bare literals, strings go through JsonString, and the resolution
  // is written as a plain integer.
  auto flag = [](bool value) { return value ? "true" : "false"; };
  std::cout << "{\"ok\": " << flag(ok) << ", \"address\": " << JsonString(address)
            << ", \"modelCode\": " << JsonString(info.modelCode)
            << ", \"firmwareVersion\": " << JsonString(info.firmwareVersion)
            << ", \"pdfCapable\": " << flag(info.pdfCapable)
            << ", \"pdfVersion\": " << JsonString(info.pdfVersion)
            << ", \"securityPrint\": " << flag(info.securityPrint)
            << ", \"stampCapable\": " << flag(info.stampCapable)
            << ", \"resolutionDpi\": " << info.resolutionDpi << "}" << std::endl;
}

void PrintLines(const std::string& address, const PrinterInfo& info) {
  const ResourceStrings& texts = Resources();
  // What the printer sent may hold anything: it reaches the terminal escaped.
  std::cout << texts.Format(res::kStatusAddress, {TerminalSafe(address)}) << "\n"
            << texts.Format(res::kStatusModel, {TerminalSafe(info.modelCode)}) << "\n";
  // The firmware line appears only when the printer reported a version, which the help text ties
  // to firmware-install mode.
  if (!info.firmwareVersion.empty()) {
    std::cout << texts.Format(res::kStatusFirmware, {TerminalSafe(info.firmwareVersion)}) << "\n";
  }
  // The PDF version is printed only with the PDF option; without it a fixed text replaces the
  // line.
  std::cout << (info.pdfCapable
                    ? texts.Format(res::kStatusPdfOption, {TerminalSafe(info.pdfVersion)})
                    : texts.Get(res::kStatusNoPdfOption))
            << "\n"
            << texts.Get(info.stampCapable ? res::kStatusStampOption : res::kStatusNoStampOption)
            << "\n"
            << texts.Get(info.securityPrint ? res::kStatusSecurityOn : res::kStatusSecurityOff)
            << "\n"
            << texts.Format(res::kStatusResolution, {std::to_string(info.resolutionDpi)})
            << std::endl;
}

}  // namespace

int RunStatus(const std::vector<std::string>& args) {
  JsonAndArgument o;
  // A returned status means parsing already ended the command, for help or wrong usage, and that
  // value is the exit status.
  if (auto status = ParseJsonAndArgument(args, "status", kHelp, "HOST", o)) return *status;

  TerminalUserInterface ui;
  PrinterInfo info;
  std::string address;
  QueryOptions options = OptionsFromExtensionFile();
  // The query asks this between steps; PollCancel reports whether a stop signal was caught by the
  // interface's handlers.
  options.cancel = [&ui] { return ui.PollCancel(); };
  const QueryResult result = RunStatusQuery(o.argument, info, &address, options);
  // Cancellation is checked first, so a cancelled run prints neither JSON nor lines.
  if (result == QueryResult::kCancelled) {
    ui.ShowMessage(res::kQueryCancelled, MessageIcon::Information);
    return CancelledExitStatus();
  }
  const bool ok = result == QueryResult::kAnswered;
  // Called for every result that was not cancelled, before anything is printed on stdout.
  ReportQueryFailure(ui, result, o.argument, options.port);
  if (o.json) {
    // With --json the object is printed even on failure, with ok false and whatever fields the
    // query filled in.
    PrintJson(ok, address, info);
  } else if (ok) {
    PrintLines(address, info);
  }
  return ok ? kExitOk : kExitFailed;
}

}  // namespace qndv::cli
