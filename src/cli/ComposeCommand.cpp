#include <unistd.h>

#include <iostream>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ComposeRequest.h"
#include "cli/JobOptions.h"
#include "cli/JobTicket.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/config/SettingsKey.h"
#include "core/jobcompose/MakeSendFile.h"
#include "platform/FileCopy.h"

namespace qndv::cli {

namespace {

constexpr const char* kHelp = R"(Usage:
  qndv compose --ticket JOB.ini -o OUT
  qndv compose -o OUT [-s SETTINGS] [-u OWNER] [--model CODE] [--collate]
               [-n COPIES] [--reverse] FILE...

Composes the PJL job file that a printer would receive and writes it to OUT,
without asking a printer, checking the job or converting PDF files.

A job ticket is an ini file:
  [Job]            Printer, Queue, Owner, Settings, Collate, ReverseOrder,
                   SecurityPrint, PrivatePrint (0/1), and Model (the printer's
                   model code name), Edition, JobId, LoginName, which stand in
                   for what the program otherwise finds out itself
  [SecurityPrint]  UserName, Pin, JobNameSource, JobName
  [PrivatePrint]   Timing (1171 stored values, 1176 asked at print time: the
                   ticket's values are the answer), UserNameSource,
                   EnteredUserName, Password, Daid
  [Entry1] ...     Path, Copies (1), Format (from the file's extension),
                   PageNumber (0); the list ends at the first entry without Path
An absent key takes the program's own value; a key present but empty is empty.
Relative paths in a ticket are taken from the ticket's folder.

SETTINGS is a path (it holds a '/') to a printer-settings file, or a name as the
settings list shows it: "Printer default settings" or the title of a .prn file
of the PrinterSetting folder.

Options:
  --ticket FILE    the job ticket
  -o, --output OUT the job file to write
  -s SETTINGS      the printer settings (default: the printer default settings)
  -u OWNER         the job owner
  --model CODE     the printer's model code name (Alder, Birch, Cedar, Damson,
                   Elder, Firth2nd, Gorse, Hazel, Others)
  --collate        collated copies
  --reverse        with --collate: documents in reverse order
  -n COPIES        copies of each file (default 1)

Exit status: 0 when OUT holds the job file, 1 when composition failed (no OUT
and no temporary file remain), 2 for wrong usage, 130 when cancelled (Ctrl-C).
)";

// The job to compose: the ticket's or the options' values over the program's own.
bool MakeRequest(const JobTicket& t, ComposeRequest& r, UserInterface& ui) {
  CPrintJob& job = *r.job;
  job.SetHost(t.window.printer);
  job.SetQueueNumber(t.window.queueNumber);
  job.SetOwnerName(t.window.owner);
  job.SetCollate(t.window.collate);
  job.SetReverseOrder(t.window.reverseOrder);
  job.SetSecurityPrint(t.window.securityPrint);
  r.ctx.modelCode = t.model.value_or("");
  r.ctx.edition = t.edition ? *t.edition : GetEditionKey();
  r.ctx.privatePrint = t.window.privatePrint;
  r.ctx.privatePrintSettings = t.privatePrint;
  r.ctx.securityPrintSettings = t.security;
  r.ctx.jobId = t.jobId;
  r.ctx.loginName = t.loginName;
  if (!ResolveSettingsChoice(t.window.settingsChoice, job, ui)) return false;
  for (const JobTicket::Entry& e : t.entries) {
    if (!AddJobEntry(job, e.path, e.copies, e.format, e.pageNumber, ui)) return false;
  }
  return true;
}

}  // namespace

int RunCompose(const std::vector<std::string>& args) {
  JobOptions o;
  if (std::optional<int> status = ParseJobOptions(args, JobCommand::Compose, kHelp, o)) {
    return *status;
  }

  TerminalUserInterface ui;
  JobTicket ticket;
  ComposeRequest request;
  if (!LoadJob(o, JobCommand::Compose, ticket, ui) || !MakeRequest(ticket, request, ui)) {
    return kExitFailed;
  }
  // The ticket's private print values are the ones entered at print time.
  ui.SetPrintTimePrivatePrint(request.ctx.privatePrintSettings);
  request.ctx.ui = &ui;

  std::string jobFile = MakeSendFile(*request.job, request.ctx);
  if (jobFile == kComposeCancelled) {
    ui.ShowMessage(res::kCompositionCancelled, MessageIcon::Information);
    return kExitCancelled;
  }
  if (jobFile.empty()) return kExitFailed;
  std::string error;
  if (!platform::MoveFile(jobFile, o.output, error)) {
    ::unlink(jobFile.c_str());
    ui.ShowMessage(res::kOutputNotSaved, MessageIcon::Error, {o.output, error});
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace qndv::cli
