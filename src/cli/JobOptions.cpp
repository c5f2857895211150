#include "cli/JobOptions.h"

#include <unistd.h>

#include <iostream>

#include "cli/CommandLine.h"
#include "cli/ComposeRequest.h"
#include "core/config/CRegistry.h"
#include "core/config/ConfigValues.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/config/SettingsKey.h"
#include "core/secureprint/PrivatePrintStore.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

namespace {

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
  const std::string name = CommandName(command);
  const bool compose = command == JobCommand::Compose;
  const bool takesFiles = command != JobCommand::SendSettings;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
    } else if (!compose && (a == "-y" || a == "--yes")) {
      o.assumeYes = true;
    } else if (takesFiles && a == "--") {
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
  if (compose && o.output.empty()) return UsageError(name, "-o OUT is needed");
  if (!o.ticketPath.empty() && !o.files.empty()) {
    return UsageError(name, "give the files either in the ticket or on the command line");
  }
  return std::nullopt;
}

bool LoadJob(const JobOptions& o, JobCommand command, JobTicket& job, UserInterface& ui) {
  // The program's own values first: a send starts from what the last one used.
  CRegistry registry;
  LoadPrivatePrintSettings(registry, GetSettingsKeyPath(), job.privatePrint);
  job.window.settingsChoice = Resources().Get(res::kDefaultSettingsName);
  if (command != JobCommand::Compose) {
    job.window.printer = ReadText(ConfigId::PrinterName);
    job.window.owner = ReadText(ConfigId::OwnerName);
    job.window.queueNumber = ReadNumber(ConfigId::PrinterNo);
    std::string kept = ReadText(ConfigId::PrinterSetting);
    if (!kept.empty()) job.window.settingsChoice = kept;
    job.window.documentMonitor = ReadSwitch(ConfigId::DocumentMonitor);
  }
  if (!o.ticketPath.empty() && !ReadJobTicket(o.ticketPath, job, ui)) return false;

  SendWindowValues& w = job.window;
  if (o.printer) w.printer = *o.printer;
  if (o.owner) w.owner = *o.owner;
  if (o.queue) w.queueNumber = *o.queue;
  if (o.settings) w.settingsChoice = *o.settings;
  if (o.model) job.model = *o.model;
  w.collate = w.collate || o.collate;
  w.reverseOrder = w.reverseOrder || o.reverse;
  if (o.security) {
    w.securityPrint = true;
    job.security.set = 1;
  }
  if (o.securityUser) job.security.userName = *o.securityUser;
  if (o.securityPinFromStdin) {
    if (::isatty(STDIN_FILENO)) std::cerr << "PIN: " << std::flush;
    std::getline(std::cin, job.security.pin);
  }
  for (const std::string& file : o.files)
    job.entries.push_back({file, o.copies.value_or(1), "", 0});
  if (o.copies) {
    for (JobTicket::Entry& e : job.entries) e.copies = *o.copies;
  }
  return true;
}

}  // namespace qndv::cli
