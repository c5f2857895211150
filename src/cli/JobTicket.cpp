#include "cli/JobTicket.h"

#include <sys/stat.h>

#include "cli/ComposeRequest.h"
#include "core/config/ResourceIds.h"
#include "core/model/CProfile.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

namespace {

class TicketFile {
 public:
  TicketFile(const std::string& path, UserInterface& ui) : path_(path), profile_(path), ui_(ui) {
    size_t slash = path.rfind('/');
    folder_ = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  }

  /// The value, or nothing when the key is absent.
  std::optional<std::string> Get(const std::string& section, const std::string& key) const {
    std::string value = profile_.GetString(section, key, kNothing);
    if (value == kNothing) return std::nullopt;
    return value;
  }
  void Take(const std::string& section, const std::string& key, std::string& value) const {
    if (auto v = Get(section, key)) value = *v;
  }
  void Take(const std::string& section, const std::string& key,
            std::optional<std::string>& value) const {
    if (auto v = Get(section, key)) value = *v;
  }
  /// A whole number, kept when absent; false (and the user told) when not a number.
  bool Take(const std::string& section, const std::string& key, int& value) const {
    std::optional<std::string> text = Get(section, key);
    if (!text || ParseInt(*text, value)) return true;
    return Refuse("[" + section + "] " + key + " is not a whole number: \"" + *text + "\"");
  }
  bool Take(const std::string& section, const std::string& key, bool& value) const {
    int n = value ? 1 : 0;
    if (!Take(section, key, n)) return false;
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

bool ReadJobSection(const TicketFile& t, JobTicket& ticket) {
  SendWindowValues& w = ticket.window;
  t.Take("Job", "Printer", w.printer);
  t.Take("Job", "Owner", w.owner);
  if (auto settings = t.Get("Job", "Settings")) {
    w.settingsChoice = settings->find('/') != std::string::npos ? t.Resolve(*settings) : *settings;
  }
  t.Take("Job", "Model", ticket.model);
  t.Take("Job", "Edition", ticket.edition);
  t.Take("Job", "JobId", ticket.jobId);
  t.Take("Job", "LoginName", ticket.loginName);
  return t.Take("Job", "Queue", w.queueNumber) && t.Take("Job", "Collate", w.collate) &&
         t.Take("Job", "ReverseOrder", w.reverseOrder) &&
         t.Take("Job", "SecurityPrint", w.securityPrint) &&
         t.Take("Job", "PrivatePrint", w.privatePrint);
}

bool ReadSecurePrintSections(const TicketFile& t, JobTicket& ticket) {
  SecurityPrintSettings& sec = ticket.security;
  t.Take("SecurityPrint", "UserName", sec.userName);
  t.Take("SecurityPrint", "Pin", sec.pin);
  t.Take("SecurityPrint", "JobName", sec.jobName);
  PrivatePrintSettings& priv = ticket.privatePrint;
  t.Take("PrivatePrint", "EnteredUserName", priv.enteredUserName);
  t.Take("PrivatePrint", "Password", priv.password);
  t.Take("PrivatePrint", "Daid", priv.daid);
  return t.Take("SecurityPrint", "JobNameSource", sec.jobNameSource) &&
         t.Take("PrivatePrint", "Timing", priv.timing) &&
         t.Take("PrivatePrint", "UserNameSource", priv.userNameSource);
}

bool ReadEntries(const TicketFile& t, JobTicket& ticket) {
  for (int n = 1;; ++n) {
    const std::string section = "Entry" + std::to_string(n);
    std::optional<std::string> path = t.Get(section, "Path");
    if (!path) return true;
    JobTicket::Entry entry;
    entry.path = t.Resolve(*path);
    t.Take(section, "Format", entry.format);
    if (!t.Take(section, "Copies", entry.copies) ||
        !t.Take(section, "PageNumber", entry.pageNumber)) {
      return false;
    }
    ticket.entries.push_back(std::move(entry));
  }
}

}  // namespace

bool ReadJobTicket(const std::string& path, JobTicket& ticket, UserInterface& ui) {
  TicketFile file(path, ui);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return file.Refuse("no such file");
  return ReadJobSection(file, ticket) && ReadSecurePrintSections(file, ticket) &&
         ReadEntries(file, ticket);
}

}  // namespace qndv::cli
