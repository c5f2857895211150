/*
 * Reads a job ticket, an INI-style file, over a JobTicket whose fields already hold the values to
 * keep when a key is absent. A TicketFile holds one snapshot of the file together with its folder
 * and the user interface. Its typed Take overloads copy a key into a field only when the key is
 * present, and the numeric ones report a bad value through Refuse. ReadJobTicket first checks that
 * the path names a regular file, then reads [Job], the secure print sections and the [EntryN]
 * sections in that order, stopping at the first failure. Entry numbers come from a plain scan of
 * the file's lines.
 */
#include "cli/JobTicket.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

#include "cli/ComposeRequest.h"
#include "core/config/ResourceIds.h"
#include "core/config/CProfile.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

namespace {

class TicketFile {
 public:
  // Read once: a ticket may list thousands of entries.
  TicketFile(const std::string& path, UserInterface& ui)
      : path_(path), profile_(CProfile::Snapshot(path)), ui_(ui) {
    // folder_ keeps the trailing slash so that Resolve can join by concatenation: "/jobs/t.ini"
    // gives "/jobs/", and a bare "t.ini" gives "", which leaves relative paths relative to the
    // working directory.
    size_t slash = path.rfind('/');
    folder_ = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  }

  /// The value, or nothing when the key is absent.
  std::optional<std::string> Get(const std::string& section, const std::string& key) const {
    // A value equal to kNothing is treated as absent; any other text, including empty text, counts
    // as present.
    std::string value = profile_.GetString(section, key, kNothing);
    if (value == kNothing) return std::nullopt;
    return value;
  }
  // An absent key leaves the field as it was, so the value passed in stays.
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
    // An absent key succeeds without a change. A present key must parse, or Refuse reports, for
    // example, [Job] Queue is not a whole number: "x".
    if (!text || ParseInt(*text, value)) return true;
    return Refuse("[" + section + "] " + key + " is not a whole number: \"" + *text + "\"");
  }
  /// A whole number that must be one of `allowed`.
  bool Take(const std::string& section, const std::string& key, int& value,
            std::initializer_list<int> allowed) const {
    // Parses into a copy so that a number outside `allowed` never reaches `value`. Because the
    // copy starts at `value`, an absent key still fails when the current value is not among the
    // allowed ones.
    int n = value;
    if (!Take(section, key, n)) return false;
    if (std::find(allowed.begin(), allowed.end(), n) == allowed.end()) {
      std::string choices;
      // Builds the choice text: {0, 1} gives "0 or 1".
      for (int a : allowed) choices += (choices.empty() ? "" : " or ") + std::to_string(a);
      return Refuse("[" + section + "] " + key + " must be " + choices);
    }
    value = n;
    return true;
  }
  // True when the section holds at least one key, whatever the values are.
  bool HasKeys(const std::string& section) const {
    std::vector<std::string> keys;
    profile_.GetKeys(section, keys);
    return !keys.empty();
  }
  const std::string& Path() const { return path_; }
  // Booleans go through the int reader: 0 is false and any other whole number is true, so "2"
  // reads as true and "yes" is refused.
  bool Take(const std::string& section, const std::string& key, bool& value) const {
    int n = value ? 1 : 0;
    if (!Take(section, key, n)) return false;
    value = n != 0;
    return true;
  }
  // Empty text and absolute paths are kept as they are; any other path gets the ticket's folder in
  // front, so "a.pdf" in "/jobs/t.ini" becomes "/jobs/a.pdf".
  std::string Resolve(const std::string& file) const {
    return file.empty() || file[0] == '/' ? file : folder_ + file;
  }
  // Shows the unreadable-ticket message with the path and the reason. It returns false so that
  // callers can write return Refuse(...).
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

// String keys cannot fail. Only the number and boolean keys are chained, and && stops at the first
// refused value, so the user sees one message.
bool ReadJobSection(const TicketFile& t, JobTicket& ticket) {
  SendWindowValues& w = ticket.window;
  t.Take("Job", "Printer", w.printer);
  t.Take("Job", "Owner", w.owner);
  if (auto settings = t.Get("Job", "Settings")) {
    // A Settings value containing a slash is resolved against the ticket folder ("sub/a.prn"
    // becomes the folder plus "sub/a.prn"); one without a slash is kept verbatim.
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
  // Set by any key in [PrivatePrint], including keys this reader does not read.
  ticket.privatePrintGiven = t.HasKeys("PrivatePrint");
  // Each source and timing field must be one of its listed values. A value outside them is refused
  // even when the key is absent.
  return t.Take("SecurityPrint", "JobNameSource", sec.jobNameSource, {0, 1}) &&
         t.Take("PrivatePrint", "Timing", priv.timing,
                {kPrivatePrintUseStored, kPrivatePrintAskAtPrintTime}) &&
         t.Take("PrivatePrint", "UserNameSource", priv.userNameSource, {0, 1});
}

// The numbers of the [EntryN] sections the ticket holds.
std::set<int> EntryNumbers(const std::string& path) {
  std::set<int> numbers;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Leading blanks and tabs are skipped. A line counts only when it then starts with '[' and has
    // a later ']'.
    size_t open = line.find_first_not_of(" \t");
    if (open == std::string::npos || line[open] != '[') continue;
    size_t close = line.find(']', open);
    if (close == std::string::npos) continue;
    std::string name = line.substr(open + 1, close - open - 1);
    // The name must be longer than the five letters of "entry". The prefix is matched without
    // regard to case, so "[ENTRY2]" counts, and the rest must parse as a number above zero.
    if (name.size() <= 5) continue;
    std::string head = name.substr(0, 5);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    int n = 0;
    // The set drops duplicates and keeps the numbers ascending, which ReadEntries relies on.
    if (head == "entry" && ParseInt(name.substr(5), n) && n > 0) numbers.insert(n);
  }
  return numbers;
}

bool ReadEntries(const TicketFile& t, JobTicket& ticket) {
  const std::set<int> numbers = EntryNumbers(t.Path());
  // Numbered 1, 2, 3 ... without gaps: a gap would silently drop the entries after it.
  int expected = 1;
  // Because the set is sorted, the first number that differs from its expected position names the
  // gap. {1, 2, 4} is refused with [Entry3] missing and [Entry4] following; {2} is refused with
  // [Entry1] missing.
  for (int n : numbers) {
    if (n != expected) {
      return t.Refuse("[Entry" + std::to_string(expected) + "] is missing (the entries are " +
                      "numbered 1, 2, 3 ... without gaps, and [Entry" + std::to_string(n) +
                      "] follows)");
    }
    ++expected;
  }
  for (int n : numbers) {
    const std::string section = "Entry" + std::to_string(n);
    // Path is required. Format stays empty when absent, and Copies and PageNumber keep the Entry
    // defaults of 1 and 0.
    std::optional<std::string> path = t.Get(section, "Path");
    if (!path) return t.Refuse("[" + section + "] has no Path");
    JobTicket::Entry entry;
    entry.path = t.Resolve(*path);
    t.Take(section, "Format", entry.format);
    if (!t.Take(section, "Copies", entry.copies) ||
        !t.Take(section, "PageNumber", entry.pageNumber)) {
      return false;
    }
    // Entries are appended in number order after any entries the ticket already held.
    ticket.entries.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

bool ReadJobTicket(const std::string& path, JobTicket& ticket, UserInterface& ui) {
  TicketFile file(path, ui);
  struct stat st {};
  // A folder gets its own message; anything else that is missing or is not a regular file is
  // refused as "no such file".
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    ui.ShowMessage(res::kIsAFolder, MessageIcon::Error, {path});
    return false;
  }
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return file.Refuse("no such file");
  // A failure ends reading but leaves the values read so far in `ticket`.
  return ReadJobSection(file, ticket) && ReadSecurePrintSections(file, ticket) &&
         ReadEntries(file, ticket);
}

}  // namespace qndv::cli
