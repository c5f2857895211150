/*
 * Implements "send" and "send-settings", which share Run and differ only in the JobCommand: one
 * uploads the job's files, the other only the printer settings. Run parses the options, loads the
 * job ticket and checks its values, and builds the CPrintJob list. It hands that list and the
 * window values to a SendDriver, calling its start, wait and finish steps in that order. The
 * outcome becomes the exit status. Only a completed send saves printer, owner, queue and settings
 * as the start for the next send. A stop while starting or after the upload leads to the cancelled
 * message and a signal-based status.
 */
#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ComposeRequest.h"
#include "cli/JobOptions.h"
#include "cli/JobValueChecks.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ConfigValues.h"
#include "core/config/KeptValues.h"
#include "core/config/ResourceIds.h"
#include "core/config/SettingsKey.h"
#include "core/joblist/CPrintJob.h"
#include "core/transport/SendDriver.h"

namespace qndv::cli {

namespace {

constexpr const char* kSendHelp = R"(Usage:
  qndv send [--ticket JOB.ini] [-P PRINTER] [-q QUEUE] [-u OWNER] [-s SETTINGS]
            [--collate] [--reverse] [-n COPIES] [--yes]
            [--security --security-user NAME --pin-stdin]
            [--private-user NAME] [--private-id ID] [--private-password-stdin]
            [FILE...]

Sends files to a printer: asks the printer who it is, checks the job, composes
one PJL job and uploads it into the printer's queue folder ("plt" + two-digit
queue + "p") by FTP, with a progress bar on stderr, and says what it sent.
Ctrl-C cancels.

What is not given is taken from the last send (printer, owner, queue, settings),
so after one use `qndv send plan.plt` is enough. A job ticket (see
qndv compose --help) gives the job list and the main window's values.

  -P PRINTER      the printer's host name or address; a printer ending in " *"
                  is sent with private print (qndv private-print sets it up)
  -q QUEUE        the printer's queue number, 0 to 99
  -u OWNER        the job owner
  -s SETTINGS     a printer-settings name of the list, or a path to a file
  --collate       collated copies; --reverse: documents in reverse order
  -n COPIES       copies of each file
  --security      security print: the printer holds the job until it is
                  released there with the PIN; --security-user NAME and the
                  PIN on the first line of standard input (--pin-stdin) go
                  with it
  --private-user NAME, --private-id ID, --private-password-stdin
                  private print values for a job whose private print asks at
                  print time: the owner, the identifier, and the password on
                  a line of standard input (after the PIN). Without them the
                  values are asked at the terminal, and with no terminal the
                  job is not sent
  --yes           answer yes to the questions a send may ask: the firmware
                  installation, and whether to send a job without a PDF file
                  that cannot be converted. Without --yes they are asked at
                  the terminal, and with no terminal answered no

The printer's FTP port is 21, or QNDV_FTP_PORT. Exit status: 0 when the printer
has the whole job, 1 when it does not, 2 for wrong usage, 128 + the signal when
stopped by Ctrl-C (130), SIGTERM (143) or SIGHUP (129); nothing is left behind.
)";

constexpr const char* kSendSettingsHelp = R"(Usage:
  qndv send-settings [-P PRINTER] [-q QUEUE] [-u OWNER] [-s SETTINGS]
                     [--reverse] [--yes]

Sends only the printer settings: the printer takes them as its defaults and
prints its current settings for each language. The job is stored on the
printer as "SetupPrint.pjl". What is not given is taken from the last send.
--yes answers the confirmation; without it, it is asked at the terminal, and
with no terminal answered no.

The printer's FTP port is 21, or QNDV_FTP_PORT. Exit status: 0 when the printer
has the whole job, 1 when it does not, 2 for wrong usage, 128 + the signal when
stopped by Ctrl-C (130), SIGTERM (143) or SIGHUP (129); nothing is left behind.
)";

// The values a later send starts from, as the main window keeps them on closing.
// A settings file given by path is kept by its absolute path, so the next send finds it
// from any folder.
void KeepWindowValues(const SendWindowValues& w) {
  // A choice without '/' is a settings title and is kept as it is.
  std::string settings = w.settingsChoice;
  if (settings.find('/') != std::string::npos) {
    std::error_code error;
    // With the error_code overload a failure keeps the path as given instead of throwing. E.g.
    // "sets/./a.prn" run from /home/u is kept as /home/u/sets/a.prn.
    std::filesystem::path absolute = std::filesystem::absolute(settings, error);
    if (!error) settings = absolute.lexically_normal().string();
  }
  SaveKeptValues({w.printer, w.owner, w.queueNumber, settings});
}

// Sent gives 0 and Cancelled gives kExitCancelled; NotSent, or any value outside the enum, falls
// through to kExitFailed.
int ExitStatusOf(SendOutcome outcome) {
  switch (outcome) {
    case SendOutcome::Sent:
      return kExitOk;
    case SendOutcome::Cancelled:
      return kExitCancelled;
    case SendOutcome::NotSent:
      break;
  }
  return kExitFailed;
}

// Ctrl-C, SIGTERM or SIGHUP stopped the send: the driver has removed what it made.
int Cancelled(TerminalUserInterface& ui) {
  ui.ShowMessage(res::kSendCancelled, MessageIcon::Information);
  // CancelledExitStatus gives the signal-based status the help describes, e.g. 130 after Ctrl-C.
  return CancelledExitStatus();
}

// Starts from the stored send settings. The edition is replaced only when the ticket gives one;
// job id, login name, private print and security are always taken from the job.
SendSettings SettingsFor(const JobTicket& job) {
  SendSettings s = LoadSendSettings();
  if (job.edition) s.edition = *job.edition;
  s.jobId = job.jobId;
  s.loginName = job.loginName;
  s.privatePrint = job.privatePrint;
  s.securityPrint = job.security;
  return s;
}

int Run(const std::vector<std::string>& args, JobCommand command) {
  const bool settingsOnly = command == JobCommand::SendSettings;
  JobOptions o;
  if (auto status =
          ParseJobOptions(args, command, settingsOnly ? kSendSettingsHelp : kSendHelp, o)) {
    return *status;
  }
  TerminalUserInterface ui;
  // Set before the job is loaded, since LoadJob, the checks and the driver all receive this same
  // interface.
  ui.SetAssumeYes(o.assumeYes);
  JobTicket job;
  // If either fails the command ends with status 1 before any printer is contacted.
  if (!LoadJob(o, command, job, ui) || !CheckGivenValues(job, ui)) return kExitFailed;
  // Nothing kept, nothing listed and no -P: say where a printer comes from.
  if (job.window.printer.empty()) {
    ui.ShowMessage(res::kNoPrinterToSendTo);
    return kExitFailed;
  }
  // Asked at print time: values that the ticket or the options give are the answer;
  // without them the user is asked at the terminal.
  if (job.privatePrintGiven) ui.SetPrintTimePrivatePrint(job.privatePrint);

  CPrintJob jobList;
  for (const JobTicket::Entry& e : job.entries) {
    // The first entry that cannot be added stops the send before the driver is created.
    if (!AddJobEntry(jobList, e.path, e.copies, e.format, e.pageNumber, ui)) return kExitFailed;
  }
  // send-settings may have an empty list. A send without a file is a usage error (2), not a
  // failure.
  if (!settingsOnly && jobList.GetCount() == 0) return UsageError("send", "no file to send");

  SendDriver driver(ui, SettingsFor(job));
  bool started = settingsOnly ? driver.SetupPrintCommand(jobList, job.window)
                              : driver.PrintCommand(jobList, job.window);
  if (!started) {
    // The interrupt flag and the driver's own cancellation are checked first, so a stop reads as
    // cancelled even if a question was also answered no.
    if (InterruptRequested() || driver.WasCancelled()) return Cancelled(ui);
    // A no answer, including the one given when there is no terminal and no --yes, gets its own
    // note before status 1.
    if (ui.AnsweredNo()) ui.ShowMessage(res::kAnsweredNo, MessageIcon::Information);
    return kExitFailed;
  }
  // Blocks until the upload ends; OnSendFinished must follow it to yield the outcome.
  driver.WaitForUpload();
  SendOutcome outcome = driver.OnSendFinished();
  if (outcome == SendOutcome::Cancelled) return Cancelled(ui);
  if (outcome == SendOutcome::Sent) {
    // Only values that reached the printer are a start for the next send.
    KeepWindowValues(job.window);
    // LastUpload describes the finished upload: remote file, host, queue folder and byte count
    // fill the message.
    const SendDriver::UploadedJob& sent = driver.LastUpload();
    ui.ShowMessage(res::kJobSent, MessageIcon::Information,
                   {sent.remoteFile, sent.host, sent.queueFolder, std::to_string(sent.bytes)});
  }
  return ExitStatusOf(outcome);
}

}  // namespace

int RunSend(const std::vector<std::string>& args) { return Run(args, JobCommand::Send); }

int RunSendSettings(const std::vector<std::string>& args) {
  return Run(args, JobCommand::SendSettings);
}

}  // namespace qndv::cli
