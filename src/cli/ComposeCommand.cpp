#include "cli/ComposeCommand.h"

#include <unistd.h>

#include <iostream>
#include <optional>

#include "cli/Commands.h"
#include "cli/ComposeRequest.h"
#include "cli/JobTicket.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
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

struct Options {
  std::string ticket;
  std::string output;
  std::optional<std::string> settings;
  std::string owner;
  std::string model;
  bool collate = false;
  bool reverse = false;
  int copies = 1;
  std::vector<std::string> files;
};

int Usage(const std::string& why) {
  std::cerr << "[" << res::kUsageError << "] " << Resources().Format(res::kUsageError, {why})
            << "\n(qndv compose --help explains the command)" << std::endl;
  return kExitUsage;
}

// Parses the arguments; an exit status when the command ends here.
std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    if (a == "-h" || a == "--help") {
      std::cout << kHelp;
      return kExitOk;
    } else if (a == "--ticket") {
      if (!value(o.ticket)) return Usage("--ticket needs a file");
    } else if (a == "-o" || a == "--output") {
      if (!value(o.output)) return Usage(a + " needs a file");
    } else if (a == "-s" || a == "--settings") {
      if (!value(text)) return Usage(a + " needs the printer settings");
      o.settings = text;
    } else if (a == "-u" || a == "--owner") {
      if (!value(o.owner)) return Usage(a + " needs an owner name");
    } else if (a == "--model") {
      if (!value(o.model)) return Usage("--model needs a model code name");
    } else if (a == "--collate") {
      o.collate = true;
    } else if (a == "--reverse") {
      o.reverse = true;
    } else if (a == "-n" || a == "--copies") {
      if (!value(text) || !ParseInt(text, o.copies) || o.copies < 1) {
        return Usage(a + " needs a number of copies of 1 or more");
      }
    } else if (a == "--") {
      o.files.insert(o.files.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option " + a);
    } else {
      o.files.push_back(a);
    }
  }
  if (o.output.empty()) return Usage("-o OUT is needed");
  if (!o.ticket.empty() && !o.files.empty()) {
    return Usage("give the files either in the ticket or on the command line");
  }
  return std::nullopt;
}

bool RequestFromOptions(const Options& o, ComposeRequest& r, UserInterface& ui) {
  r.job->SetOwnerName(o.owner);
  r.job->SetCollate(o.collate);
  r.job->SetReverseOrder(o.reverse);
  r.ctx.modelCode = o.model;
  r.ctx.edition = Resources().Edition();
  if (!ResolveSettingsChoice(o.settings.value_or(Resources().Get(res::kDefaultSettingsName)),
                             *r.job, ui)) {
    return false;
  }
  for (const std::string& file : o.files) {
    if (!AddJobEntry(*r.job, file, o.copies, "", 0, ui)) return false;
  }
  return true;
}

}  // namespace

int RunCompose(const std::vector<std::string>& args) {
  Options o;
  if (std::optional<int> status = ParseOptions(args, o)) return *status;

  TerminalUserInterface ui;
  ComposeRequest request;
  bool ready =
      o.ticket.empty() ? RequestFromOptions(o, request, ui) : ReadJobTicket(o.ticket, request, ui);
  if (!ready) return kExitFailed;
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
