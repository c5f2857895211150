/*
 * Runs qndv compose. The options and any ticket are loaded into a JobTicket, checked, and turned
 * into a ComposeRequest. MakeSendFile then writes the job to a temporary file, which is either
 * copied to standard output and deleted, or moved onto the output path. Every check runs before
 * composition, and each failure path removes the temporary file, so a failed or refused run leaves
 * no output behind.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ComposeRequest.h"
#include "cli/JobOptions.h"
#include "cli/JobTicket.h"
#include "cli/JobValueChecks.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/config/SettingsKey.h"
#include "core/jobcompose/MakeSendFile.h"
#include "platform/FileCopy.h"

namespace qndv::cli {

namespace {

// The help text also lists the exit statuses that RunCompose returns.
constexpr const char* kHelp = R"(Usage:
  qndv compose --ticket JOB.ini -o OUT
  qndv compose -o OUT [-s SETTINGS] [-u OWNER] [--model CODE] [--collate]
               [-n COPIES] [--reverse] FILE...
  qndv compose -o OUT --settings-only [-s SETTINGS] [-u OWNER] [--model CODE]

Composes the PJL job file that a printer would receive and writes it to OUT
("-": standard output), without asking a printer, checking the job or
converting PDF files. --settings-only composes the settings job, which lists
no file: the printer settings and the request to print them.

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
                   PageNumber (0); entries are numbered 1, 2, 3 ... without
                   gaps
An absent key takes the program's own value; a key present but empty is empty.
Relative paths in a ticket are taken from the ticket's folder. Secure print
values follow the rules of the program's dialogs.

SETTINGS is a path (it holds a '/') to a printer-settings file, or a name as the
settings list shows it: "Printer default settings" or the title of a .prn file
of the PrinterSetting folder.

Options:
  --ticket FILE    the job ticket
  -o, --output OUT the job file to write ("-": standard output); never one of
                   the files of the job
  --settings-only  the settings job (no FILE)
  -s SETTINGS      the printer settings (default: the printer default settings)
  -u OWNER         the job owner (no double quote)
  --model CODE     the printer's model code name (Alder, Birch, Cedar, Damson,
                   Elder, Firth2nd, Gorse, Hazel, Others)
  --collate        collated copies
  --reverse        with --collate: documents in reverse order
  -n COPIES        copies of each file (default 1)
  --private-user NAME, --private-password-stdin, --private-id ID
                   private print values asked at print time (see qndv send
                   --help); without them, they are asked at the terminal

Exit status: 0 when OUT holds the job file, 1 when composition failed (no OUT
and no temporary file remain), 2 for wrong usage, 128 + the signal when stopped
by Ctrl-C (130), SIGTERM (143) or SIGHUP (129); nothing is left behind.
)";

// This is compared exactly before any stat, so a file named "-" is never looked at as the output.
constexpr const char* kStandardOutput = "-";

// The job to compose: the ticket's or the options' values over the program's own.
bool MakeRequest(const JobTicket& t, ComposeRequest& r, UserInterface& ui) {
  // Window values go onto the job, and the rest goes into the context that composition reads. A
  // missing model becomes an empty code, and a missing edition falls back to GetEditionKey(). The
  // settings are resolved before any entry is added. The first entry that cannot be added stops
  // the request, with the message already shown.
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

// Refuses an output that is a folder or one of the job's own files, before anything
// is written.
bool CheckOutput(const std::string& output, const JobTicket& ticket, UserInterface& ui) {
  if (output == kStandardOutput) return true;
  struct stat out {};
  // An output that does not exist yet cannot be a folder or a job file, so it is accepted.
  if (::stat(output.c_str(), &out) != 0) return true;
  if (S_ISDIR(out.st_mode)) {
    ui.ShowMessage(res::kIsAFolder, MessageIcon::Error, {output});
    return false;
  }
  for (const JobTicket::Entry& e : ticket.entries) {
    struct stat in {};
    // Device and inode are compared rather than paths, so the same file under another name or
    // through a link is still caught. Entries whose stat fails are skipped. Command-line files are
    // in ticket.entries too, because LoadJob puts them there.
    if (::stat(e.path.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
      ui.ShowMessage(res::kOutputIsPayload, MessageIcon::Error, {output});
      return false;
    }
  }
  return true;
}

// Copies the composed job to standard output in pieces; false with errno set.
bool CopyToStandardOutput(const std::string& path) {
  // The deleter closes the file on every return path.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!in) return false;
  // The copy goes through a 64 KiB buffer on the stack.
  char piece[1 << 16];
  size_t n;
  while ((n = std::fread(piece, 1, sizeof piece, in.get())) > 0) {
    if (std::fwrite(piece, 1, n, stdout) != n) return false;
  }
  // The loop stops both at end of file and on a read error; ferror tells the two apart. fflush
  // makes sure the buffered bytes reached standard output before success is reported.
  return !std::ferror(in.get()) && std::fflush(stdout) == 0;
}

}  // namespace

int RunCompose(const std::vector<std::string>& args) {
  JobOptions o;
  // A status here means the command ends now: help was printed or a usage error was shown.
  if (std::optional<int> status = ParseJobOptions(args, JobCommand::Compose, kHelp, o)) {
    return *status;
  }

  TerminalUserInterface ui;
  JobTicket ticket;
  ComposeRequest request;
  // The steps short-circuit in this order, and each shows its own message. The output is checked
  // before MakeRequest, so nothing is built for an output that will be refused.
  if (!LoadJob(o, JobCommand::Compose, ticket, ui) || !CheckGivenValues(ticket, ui) ||
      !CheckOutput(o.output, ticket, ui) || !MakeRequest(ticket, request, ui)) {
    return kExitFailed;
  }
  // The ticket's or the options' private print values are the ones entered at print time.
  if (ticket.privatePrintGiven) ui.SetPrintTimePrivatePrint(request.ctx.privatePrintSettings);
  // This points at the local ui, which outlives the composition below; MakeSendFile uses it to ask
  // its questions.
  request.ctx.ui = &ui;

  std::string jobFile = MakeSendFile(*request.job, request.ctx);
  // A cancelled composition is told apart from a failure (an empty path) by the sentinel value.
  if (jobFile == kComposeCancelled) {
    ui.ShowMessage(res::kCompositionCancelled, MessageIcon::Information);
    return CancelledExitStatus();
  }
  // Ctrl-C at the private print question ends composition with its message (631).
  if (jobFile.empty()) return InterruptRequested() ? CancelledExitStatus() : kExitFailed;
  if (o.output == kStandardOutput) {
    bool copied = CopyToStandardOutput(jobFile);
    // errno is saved first, because unlink may overwrite it before the message is built.
    int copyErrno = errno;
    ::unlink(jobFile.c_str());
    if (copied) return kExitOk;
    ui.ShowMessage(res::kOutputNotSaved, MessageIcon::Error,
                   {"standard output", std::strerror(copyErrno)});
    return kExitFailed;
  }
  std::string error;
  // When the move fails, the temporary file is removed, so neither the output nor a temporary file
  // remains.
  if (!platform::MoveFile(jobFile, o.output, error)) {
    ::unlink(jobFile.c_str());
    ui.ShowMessage(res::kOutputNotSaved, MessageIcon::Error, {o.output, error});
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace qndv::cli
