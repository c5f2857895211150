#include "cli/JobTicket.h"

#include <sys/stat.h>

#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/model/CProfile.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

namespace {

class Ticket {
 public:
  Ticket(const std::string& path, UserInterface& ui) : path_(path), profile_(path), ui_(ui) {
    size_t slash = path.rfind('/');
    folder_ = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  }

  /// The value, or nothing when the key is absent.
  std::optional<std::string> Get(const std::string& section, const std::string& key) const {
    std::string value = profile_.GetString(section, key, kNothing);
    if (value == kNothing) return std::nullopt;
    return value;
  }
  std::string Get(const std::string& section, const std::string& key,
                  const std::string& def) const {
    return Get(section, key).value_or(def);
  }
  /// A whole number; `def` when absent, false (and the user told) when not a number.
  bool GetInt(const std::string& section, const std::string& key, int def, int& value) const {
    std::optional<std::string> text = Get(section, key);
    if (!text) {
      value = def;
      return true;
    }
    if (ParseInt(*text, value)) return true;
    return Refuse("[" + section + "] " + key + " is not a whole number: \"" + *text + "\"");
  }
  bool GetFlag(const std::string& section, const std::string& key, bool& value) const {
    int n = 0;
    if (!GetInt(section, key, 0, n)) return false;
    value = n != 0;
    return true;
  }
  std::string Resolve(const std::string& file) const {
    return file.empty() || file[0] == '/' ? file : folder_ + file;
  }
  bool Refuse(const std::string& why) const {
    ui_.ShowMessage(res::kTicketUnreadable, MessageIcon::Error, {path_, why});
    return false;
  }

 private:
  std::string path_;
  std::string folder_;
  CProfile profile_;
  UserInterface& ui_;
};

bool ReadJobSection(const Ticket& t, ComposeRequest& r, UserInterface& ui) {
  CPrintJob& job = *r.job;
  job.SetHost(t.Get("Job", "Printer", ""));
  job.SetOwnerName(t.Get("Job", "Owner", ""));
  int queue = 0;
  bool collate = false, reverse = false, security = false;
  if (!t.GetInt("Job", "Queue", 0, queue) || !t.GetFlag("Job", "Collate", collate) ||
      !t.GetFlag("Job", "ReverseOrder", reverse) || !t.GetFlag("Job", "SecurityPrint", security) ||
      !t.GetFlag("Job", "PrivatePrint", r.ctx.privatePrint)) {
    return false;
  }
  job.SetQueueNumber(queue);
  job.SetCollate(collate);
  job.SetReverseOrder(reverse);
  job.SetSecurityPrint(security);
  r.ctx.modelCode = t.Get("Job", "Model", "");
  r.ctx.edition = t.Get("Job", "Edition", Resources().Edition());
  r.ctx.jobId = t.Get("Job", "JobId");
  r.ctx.loginName = t.Get("Job", "LoginName");

  std::string settings = t.Get("Job", "Settings", Resources().Get(res::kDefaultSettingsName));
  if (settings.find('/') != std::string::npos) settings = t.Resolve(settings);
  return ResolveSettingsChoice(settings, job, ui);
}

bool ReadSecurePrintSections(const Ticket& t, ComposeRequest& r) {
  SecurityPrintSettings& sec = r.ctx.securityPrintSettings;
  sec.userName = t.Get("SecurityPrint", "UserName", "");
  sec.pin = t.Get("SecurityPrint", "Pin", "");
  sec.jobName = t.Get("SecurityPrint", "JobName", "");
  sec.set = r.job->GetSecurityPrint() ? 1 : 0;
  PrivatePrintSettings& priv = r.ctx.privatePrintSettings;
  priv.enteredUserName = t.Get("PrivatePrint", "EnteredUserName", "");
  priv.password = t.Get("PrivatePrint", "Password", "");
  priv.daid = t.Get("PrivatePrint", "Daid", "");
  priv.set = r.ctx.privatePrint ? 1 : 0;
  return t.GetInt("SecurityPrint", "JobNameSource", 0, sec.jobNameSource) &&
         t.GetInt("PrivatePrint", "Timing", kPrivatePrintAskAtPrintTime, priv.timing) &&
         t.GetInt("PrivatePrint", "UserNameSource", 0, priv.userNameSource);
}

bool ReadEntries(const Ticket& t, ComposeRequest& r, UserInterface& ui) {
  for (int n = 1;; ++n) {
    const std::string section = "Entry" + std::to_string(n);
    std::optional<std::string> path = t.Get(section, "Path");
    if (!path) return true;
    int copies = 1, page = 0;
    if (!t.GetInt(section, "Copies", 1, copies) || !t.GetInt(section, "PageNumber", 0, page)) {
      return false;
    }
    if (!AddJobEntry(*r.job, t.Resolve(*path), copies, t.Get(section, "Format", ""), page, ui)) {
      return false;
    }
  }
}

}  // namespace

bool ReadJobTicket(const std::string& path, ComposeRequest& request, UserInterface& ui) {
  Ticket ticket(path, ui);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return ticket.Refuse("no such file");
  }
  return ReadJobSection(ticket, request, ui) && ReadSecurePrintSections(ticket, request) &&
         ReadEntries(ticket, request, ui);
}

}  // namespace qndv::cli
