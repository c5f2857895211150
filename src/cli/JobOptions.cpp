/*
 * Parses the options of compose, send and send-settings into JobOptions, then lays values over one
 * another into a JobTicket. The stored private print settings and the default settings name come
 * first. For send commands, the kept values of the last send come next. The ticket follows, and
 * the command-line options come last and win. ParseJobOptions only reads arguments; standard input
 * is read later, in LoadJob.
 */
#include "cli/JobOptions.h"

#include <unistd.h>

#include <iostream>

#include "cli/CommandLine.h"
#include "cli/ComposeRequest.h"
#include "cli/TerminalText.h"
#include "core/config/CRegistry.h"
#include "core/config/ConfigValues.h"
#include "core/config/KeptValues.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/config/SettingsKey.h"
#include "core/secureprint/PrivatePrintStore.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

namespace {

// The name used in usage messages.
const char* CommandName(JobCommand c) {
  switch (c) {
    case JobCommand::Compose:
      return "compose";
    case JobCommand::Send:
      return "send";
    case JobCommand::SendSettings:
      return "send-settings";
  }
  return "";
}

}  // namespace

std::optional<int> ParseJobOptions(const std::vector<std::string>& args, JobCommand command,
                                   const char* help, JobOptions& o) {
  // Which options are accepted depends on the command. -o, --model and --settings-only are for
  // compose only. Files, --collate and -n are not for send-settings, and --security,
  // --security-user and --pin-stdin are for send only. An option the command does not take falls
  // through to "unknown option".
  const std::string name = CommandName(command);
  const bool compose = command == JobCommand::Compose;
  const bool takesFiles = command != JobCommand::SendSettings;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // TakeValue moves i onto the value, so the loop's ++i then steps past it.
    auto value = [&](std::string& out) { return TakeValue(args, i, out); };
    std::string v;
    int n = 0;
    if (a == "-h" || a == "--help") {
      std::cout << help;
      return kExitOk;
    } else if (a == "--ticket") {
      if (!value(o.ticketPath)) return UsageError(name, "--ticket needs a file");
    } else if (compose && (a == "-o" || a == "--output")) {
      if (!value(o.output)) return UsageError(name, a + " needs a file");
    } else if (a == "-P" || a == "--printer") {
      if (!value(v)) return UsageError(name, a + " needs a printer");
      o.printer = v;
    } else if (a == "-q" || a == "--queue") {
      // The number must be a whole decimal number; no range is checked here.
      if (!value(v) || !ParseInt(v, n)) return UsageError(name, a + " needs a queue number");
      o.queue = n;
    } else if (a == "-s" || a == "--settings") {
      if (!value(v)) return UsageError(name, a + " needs the printer settings");
      o.settings = v;
    } else if (a == "-u" || a == "--owner") {
      if (!value(v)) return UsageError(name, a + " needs an owner name");
      o.owner = v;
    } else if (compose && a == "--model") {
      if (!value(v)) return UsageError(name, "--model needs a model code name");
      o.model = v;
    } else if (takesFiles && a == "--collate") {
      o.collate = true;
    } else if (a == "--reverse") {
      o.reverse = true;
    } else if (takesFiles && (a == "-n" || a == "--copies")) {
      // For example, "-n 0" or "-n two" is refused, and "-n 3" sets three copies.
      if (!value(v) || !ParseInt(v, n) || n < 1) {
        return UsageError(name, a + " needs a number of copies of 1 or more");
      }
      o.copies = n;
    } else if (command == JobCommand::Send && a == "--security") {
      o.security = true;
    } else if (command == JobCommand::Send && a == "--security-user") {
      if (!value(v)) return UsageError(name, "--security-user needs a name");
      o.securityUser = v;
    } else if (command == JobCommand::Send && a == "--pin-stdin") {
      o.securityPinFromStdin = true;
    } else if (a == "--private-user") {
      if (!value(v)) return UsageError(name, "--private-user needs a name");
      o.privateUser = v;
    } else if (a == "--private-id") {
      if (!value(v)) return UsageError(name, "--private-id needs an identifier (\"\" for none)");
      o.privateId = v;
    } else if (a == "--private-password-stdin") {
      o.privatePasswordFromStdin = true;
    } else if (compose && a == "--settings-only") {
      o.settingsOnly = true;
    } else if (!compose && (a == "-y" || a == "--yes")) {
      o.assumeYes = true;
    } else if (takesFiles && a == "--") {
      // Everything after "--" is a file, even an argument that starts with '-'.
      o.files.insert(o.files.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    } else if (!a.empty() && a[0] == '-') {
      return UsageError(name, "unknown option " + a);
    } else if (takesFiles) {
      o.files.push_back(a);
    } else {
      return UsageError(name, "unexpected argument " + a);
    }
  }
  // These checks run only after every argument is read, so the order in which the options appear
  // does not matter to them.
  if (compose && o.output.empty()) return UsageError(name, "-o OUT is needed");
  if (!o.security && (o.securityUser || o.securityPinFromStdin)) {
    return UsageError(name, "--security-user and --pin-stdin go with --security");
  }
  // With --settings-only, neither files nor a ticket may be given; without it, compose needs one
  // of the two.
  if (compose && o.settingsOnly && (!o.files.empty() || !o.ticketPath.empty())) {
    return UsageError(name, "--settings-only composes the settings job, which lists no file");
  }
  if (compose && !o.settingsOnly && o.files.empty() && o.ticketPath.empty()) {
    return UsageError(name, "give FILE... or --ticket JOB.ini (--settings-only composes the "
                            "settings job)");
  }
  if (!o.ticketPath.empty() && !o.files.empty()) {
    return UsageError(name, "give the files either in the ticket or on the command line");
  }
  return std::nullopt;
}

bool LoadJob(const JobOptions& o, JobCommand command, JobTicket& job, UserInterface& ui) {
  // The program's own values first: a send starts from what the last one used.
  CRegistry registry;
  // The stored private print settings are loaded first for every command, so the ticket and the
  // options override them field by field.
  LoadPrivatePrintSettings(registry, GetSettingsKeyPath(), job.privatePrint);
  job.window.settingsChoice = Resources().Get(res::kDefaultSettingsName);
  // compose skips the kept values, so printer, owner and queue keep the defaults of
  // SendWindowValues unless a ticket or an option supplies them.
  if (command != JobCommand::Compose) {
    KeptValues kept = LoadKeptValues();
    job.window.printer = kept.printerName;
    job.window.owner = kept.ownerName;
    job.window.queueNumber = kept.printerNo;
    // An empty kept setting leaves the default settings name in place.
    if (!kept.printerSetting.empty()) job.window.settingsChoice = kept.printerSetting;
    job.window.documentMonitor = ReadSwitch(ConfigId::DocumentMonitor);
  }
  if (!o.ticketPath.empty() && !ReadJobTicket(o.ticketPath, job, ui)) return false;

  SendWindowValues& w = job.window;
  if (o.printer) w.printer = *o.printer;
  if (o.owner) w.owner = *o.owner;
  if (o.queue) w.queueNumber = *o.queue;
  if (o.settings) w.settingsChoice = *o.settings;
  if (o.model) job.model = *o.model;
  // The flags can only be switched on: an option turns on a ticket's collate, but never turns it
  // off.
  w.collate = w.collate || o.collate;
  w.reverseOrder = w.reverseOrder || o.reverse;
  if (o.security) {
    w.securityPrint = true;
    job.security.set = 1;
  }
  if (o.securityUser) job.security.userName = *o.securityUser;
  if (o.securityPinFromStdin) ReadInputLine("PIN", true, job.security.pin);
  PrivatePrintSettings& priv = job.privatePrint;
  if (o.privateUser) {
    // Giving the user on the command line also sets the user name source to 1.
    priv.userNameSource = 1;
    priv.enteredUserName = *o.privateUser;
  }
  if (o.privatePasswordFromStdin) ReadInputLine("Private print password", true, priv.password);
  if (o.privateId) priv.daid = *o.privateId;
  // This marks the values as print-time answers, which compose hands to the terminal UI in place
  // of asking.
  if (o.privateUser || o.privatePasswordFromStdin || o.privateId) job.privatePrintGiven = true;
  for (const std::string& file : o.files)
    job.entries.push_back({file, o.copies.value_or(1), "", 0});
  if (o.copies) {
    // Files and a ticket are never both given, so this matters for ticket entries: with -n 2, a
    // ticket Entry1 with Copies=3 gets 2.
    for (JobTicket::Entry& e : job.entries) e.copies = *o.copies;
  }
  return true;
}

}  // namespace qndv::cli
