#include <csignal>
#include <iostream>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ConfigValues.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/transport/PrinterWebPages.h"

namespace qndv::cli {

namespace {

constexpr const char* kHelp = R"(Usage:
  qndv web [--page home|second|third|stamp] [--print-url] [HOST]

Opens a page of the printer's own web site in the desktop's browser
(xdg-open), as the main window's web page commands and the stamp pages'
registration button do. The printer is asked who it is first: the page
depends on its model, and its address is the numeric one connected to.

HOST is a printer name, an IPv4 address or an IPv6 address; without it, the
printer last sent to. A private-print marker at its end is ignored.

Options:
  --page PAGE   home (the default), second or third: the printer's web pages;
                stamp: its stamp registration page (printers with the stamp
                option of the models Cedar, Birch and Damson)
  --print-url   print the page's address instead of opening it

Environment: QNDV_FTP_PORT, the printer's FTP port (default 21).

Exit status: 0 when the page was opened (or printed), 1 when the printer did
not answer, has no such page or the browser could not be started, 2 for
wrong usage.
)";

struct Options {
  WebPage page = WebPage::Home;
  bool stampRegistration = false;  ///< the stamp registration page instead of `page`
  bool printUrl = false;
  std::optional<std::string> host;
};

int Usage(const std::string& why) { return UsageError("web", why); }

// Takes the page named by --page; false for a name of no page.
bool ChoosePage(const std::string& name, Options& o) {
  o.stampRegistration = name == "stamp";
  if (name == "home" || o.stampRegistration) {
    o.page = WebPage::Home;
  } else if (name == "second") {
    o.page = WebPage::Second;
  } else if (name == "third") {
    o.page = WebPage::Third;
  } else {
    return false;
  }
  return true;
}

// Parses the arguments; an exit status when the command ends here.
std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-h" || a == "--help") {
      std::cout << kHelp;
      return kExitOk;
    } else if (a == "--page") {
      if (i + 1 == args.size()) return Usage("--page needs home, second, third or stamp");
      if (!ChoosePage(args[++i], o)) return Usage("unknown page " + args[i]);
    } else if (a == "--print-url") {
      o.printUrl = true;
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option " + a);
    } else if (o.host) {
      return Usage("give one printer");
    } else {
      o.host = a;
    }
  }
  return std::nullopt;
}

// The terminal, noting whether the core told the user why there is no page.
class WebTerminal : public TerminalUserInterface {
 public:
  // Nothing here is worth cancelling: Ctrl-C ends the command at once, as it ends
  // `qndv status`.
  WebTerminal() { std::signal(SIGINT, SIG_DFL); }

  void ShowMessage(int id, MessageIcon icon, const std::vector<std::string>& inserts) override {
    told = true;
    TerminalUserInterface::ShowMessage(id, icon, inserts);
  }
  using UserInterface::ShowMessage;

  bool told = false;
};

}  // namespace

int RunWeb(const std::vector<std::string>& args) {
  Options o;
  if (std::optional<int> status = ParseOptions(args, o)) return *status;
  std::string host = o.host ? *o.host : ReadText(ConfigId::PrinterName);

  WebTerminal ui;
  PrinterInfo info;
  std::string url = o.stampRegistration ? StampRegistrationPageUrl(host, info, ui)
                                        : PrinterHomePageUrl(o.page, host, info, ui);
  if (url.empty()) {
    // The registration button simply does nothing for such a model; a command says why.
    if (!ui.told)
      ui.ShowMessage(res::kNoStampRegistrationPage, MessageIcon::Error, {info.modelCode});
    return kExitFailed;
  }
  if (o.printUrl) {
    std::cout << url << std::endl;
    return kExitOk;
  }
  return OpenWebPage(url, ui) ? kExitOk : kExitFailed;
}

}  // namespace qndv::cli
