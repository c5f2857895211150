/*
 * Implements "private-print", which shows or changes the current user's private print settings:
 * owner source, entered owner name, password, identifier and timing. RunPrivatePrint first loads
 * the stored settings from the registry under the settings key. show prints them with the password
 * masked. set lays the given options over a copy, validates the result and then stores it. No
 * argument at all prints the help and ends with a usage error. Validation and storing report
 * through message IDs, where 0 means success.
 */
#include <iostream>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/CRegistry.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/config/SettingsKey.h"
#include "core/secureprint/LoginName.h"
#include "core/secureprint/PrivatePrintStore.h"
#include "core/secureprint/SecurePrintValidation.h"

namespace qndv::cli {

namespace {

constexpr const char* kHelp = R"(Usage:
  qndv private-print show
  qndv private-print set [--timing stored|ask] [--owner login|entered]
                         [--user-name NAME] [--password-stdin | --no-password]
                         [--daid ID]

Private print sends each job with an owner, a password and an optional
identifier, so that the printer gives the job only to its owner. The settings
are kept for the current user; the password is never shown.

  --timing stored   use the stored owner and password for every job
  --timing ask      ask for them at print time (the default)
  --owner login     the owner is your login name
  --owner entered   the owner is --user-name
  --password-stdin  read the password (empty, or 4 to 12 characters) from the
                    first line of standard input
  --no-password     store no password
  --daid ID         the identifier sent with each job (empty: none)

What is not given stays as stored. With --timing ask, owner and password are
asked at print time and not stored. --password-stdin and --no-password do not
go together.

Exit status: 0 when shown or stored, 1 when a value is refused or the settings
cannot be stored (the message says which), 2 for wrong usage.
)";

// Any timing other than kPrivatePrintUseStored shows as asked at print time.
std::string TimingText(int timing) {
  return timing == kPrivatePrintUseStored ? "stored values are used" : "asked at print time";
}

// userNameSource 1 shows the entered name and any other value the login name. The password is
// never printed; only whether it is empty shows.
int Show(const PrivatePrintSettings& s) {
  std::cout << "Private print settings: " << (s.set ? "set" : "never set") << "\n"
            << "  timing:    " << TimingText(s.timing) << "\n"
            << "  owner:     "
            << (s.userNameSource == 1
                    ? Resources().Get(res::kEnteredNameSource) + ": " +
                          TerminalSafe(s.enteredUserName)
                    : Resources().Get(res::kLoginNameSource) + ": " + ShownLoginName())
            << "\n"
            << "  password:  " << (s.password.empty() ? "none" : "stored (not shown)") << "\n"
            << "  daid:      " << (s.daid.empty() ? "none" : TerminalSafe(s.daid)) << "\n";
  return kExitOk;
}

int Usage(const std::string& why) { return UsageError("private-print", why); }

// The settings arrive by value, so every change stays local until StorePrivatePrintSettings writes
// them.
int Set(const std::vector<std::string>& args, PrivatePrintSettings s, CRegistry& registry,
        const std::string& key) {
  // The input starts from the stored values, so every option not given keeps its stored value.
  PrivatePrintInput in{s.userNameSource, s.enteredUserName, s.password, s.daid, s.timing};
  bool noPassword = false;
  bool passwordFromStdin = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The lambda captures the loop's i by reference, so TakeValue moves the loop past the consumed
    // value.
    auto value = [&](std::string& out) { return TakeValue(args, i, out); };
    std::string v;
    if (a == "--timing") {
      if (!value(v) || (v != "stored" && v != "ask")) return Usage("--timing takes stored or ask");
      in.timing = v == "stored" ? kPrivatePrintUseStored : kPrivatePrintAskAtPrintTime;
    } else if (a == "--owner") {
      if (!value(v) || (v != "login" && v != "entered")) {
        return Usage("--owner takes login or entered");
      }
      // Any source other than "entered" stores 0, the login name.
      in.userNameSource = v == "entered" ? 1 : 0;
    } else if (a == "--user-name") {
      // The name goes straight into the input; ValidatePrivatePrint judges it below.
      if (!value(in.userName)) return Usage("--user-name needs a name");
    } else if (a == "--daid") {
      if (!value(in.daid)) return Usage("--daid needs an identifier (\"\" for none)");
    } else if (a == "--no-password") {
      noPassword = true;
    } else if (a == "--password-stdin") {
      passwordFromStdin = true;
    } else {
      return Usage("unknown option " + a);
    }
  }
  if (noPassword && passwordFromStdin) {
    return Usage("give either --password-stdin or --no-password");
  }
  if (noPassword) in.password.clear();
  // Standard input is read only after parsing succeeded, so a usage error consumes no input.
  if (passwordFromStdin) ReadInputLine("Password", true, in.password);
  TerminalUserInterface ui;
  // A nonzero ID from ValidatePrivatePrint is the refusal to show; nothing is stored then.
  if (int id = ValidatePrivatePrint(in, false)) {
    ui.ShowMessage(id);
    return kExitFailed;
  }
  // set = 1 marks the settings as set, which show reports instead of "never set".
  s.set = 1;
  s.timing = in.timing;
  s.userNameSource = in.userNameSource;
  s.enteredUserName = in.userName;
  s.daid = in.daid;
  // Asked at print time: nothing of owner and password is kept.
  s.password = in.timing == kPrivatePrintAskAtPrintTime ? "" : in.password;
  // A failed store shows the current user's registry file path as the insert.
  if (int id = StorePrivatePrintSettings(registry, key, s, LoginUserName())) {
    ui.ShowMessage(id, MessageIcon::Error, {CRegistry::FilePath(RegistryRoot::CurrentUser)});
    return kExitFailed;
  }
  ui.ShowMessage(res::kPrivatePrintStored, MessageIcon::Information);
  return kExitOk;
}

}  // namespace

int RunPrivatePrint(const std::vector<std::string>& args) {
  // Only the first argument is checked for help. An empty argument list also prints the help but
  // returns the usage error status.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << kHelp;
    return args.empty() ? Usage("private-print takes show or set") : kExitOk;
  }
  CRegistry registry;
  const std::string key = GetSettingsKeyPath();
  PrivatePrintSettings current;
  // Both show and set start from the stored settings loaded here.
  LoadPrivatePrintSettings(registry, key, current);
  // show followed by anything else falls through to the usage error.
  if (args[0] == "show" && args.size() == 1) return Show(current);
  if (args[0] == "set") return Set(args, current, registry, key);
  return Usage("private-print takes show or set");
}

}  // namespace qndv::cli
