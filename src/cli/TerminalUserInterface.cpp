/*
 * Implements the terminal front end. Messages and questions go to stderr with their inserts
 * escaped by TerminalSafe, and progress bars are redrawn on one carriage-return line. Stop signals
 * are caught into a shared atomic that InterruptRequested, IsSendCancelled and PollCancel read.
 * The constructor resets that flag and installs the handlers, and the destructor restores the
 * default handling. drawMutex_ serialises drawing, so a message first clears any bar.
 * PromptPrivatePrint asks for the private-print fields line by line and starts over until
 * validation accepts them.
 */
#include "cli/TerminalUserInterface.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/TerminalText.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/secureprint/LoginName.h"
#include "core/secureprint/SecurePrintValidation.h"

namespace qndv::cli {

namespace {

// Ctrl-C, kill's default and a closed terminal all mean "stop and clean up": the work in
// progress sees Cancel at its next look, removes what it made, and the command ends with
// 128 + the signal, as if the signal had ended it.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The first stop signal that came, 0 for none.
std::atomic<int> g_stopSignal{0};
// The signal handler touches only this atomic, so it has to be lock-free to be used there.
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnStopSignal(int signal) {
  int none = 0;
  // Only a zero value is replaced, so the first stop signal is kept and later ones leave it
  // unchanged.
  g_stopSignal.compare_exchange_strong(none, signal);
}

// Inserts come from outside (file names, printer replies): shown escaped.
std::vector<std::string> SafeInserts(const std::vector<std::string>& inserts) {
  std::vector<std::string> safe;
  for (const std::string& insert : inserts) safe.push_back(TerminalSafe(insert));
  return safe;
}

}  // namespace

bool InterruptRequested() { return g_stopSignal.load() != 0; }

int CancelledExitStatus() {
  const int signal = g_stopSignal.load();
  // For example, SIGINT (2 on Linux) gives 130 and SIGTERM (15) gives 143; with no signal
  // recorded, SIGINT is assumed.
  return 128 + (signal != 0 ? signal : SIGINT);
}

TerminalUserInterface::TerminalUserInterface() {
  // Cleared so that a signal recorded before this interface existed does not cancel its work.
  g_stopSignal.store(0);
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  action.sa_flags = SA_RESTART;  // a read in progress goes on; Cancel is seen at the next piece
  sigemptyset(&action.sa_mask);
  for (int signal : kStopSignals) ::sigaction(signal, &action, nullptr);
  // Bars are drawn only when stderr is a terminal; redirected stderr never gets carriage-return
  // lines.
  progressOnTerminal_ = ::isatty(STDERR_FILENO) != 0;
}

TerminalUserInterface::~TerminalUserInterface() {
  ClearProgressLine();
  // Restores the default action, so a later stop signal ends the process directly.
  for (int signal : kStopSignals) std::signal(signal, SIG_DFL);
}

void TerminalUserInterface::ShowMessage(int id, MessageIcon,
                                        const std::vector<std::string>& inserts) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  ClearProgressLine();
  std::cerr << "[" << id << "] " << Resources().Format(id, SafeInserts(inserts)) << std::endl;
}

void TerminalUserInterface::ShowText(const std::string& text, MessageIcon) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  ClearProgressLine();
  // A system's error text may span lines; what it quotes may hold anything.
  std::string shown;
  size_t start = 0;
  // Each line is escaped on its own, so the line feeds survive while other control bytes become
  // \xNN.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    shown += TerminalSafe(std::string_view(text).substr(start, end - start)) + "\n";
  }
  std::cerr << shown << TerminalSafe(std::string_view(text).substr(start)) << std::endl;
}

bool TerminalUserInterface::AskYesNo(int id, const std::vector<std::string>& inserts) {
  ClearProgressLine();
  std::string question =
      "[" + std::to_string(id) + "] " + Resources().Format(id, SafeInserts(inserts));
  // With assumeYes_ the question is still printed, with the answer shown after it.
  if (assumeYes_) {
    std::cerr << question << " yes" << std::endl;
    return true;
  }
  if (!::isatty(STDIN_FILENO)) {
    std::cerr << question << " no (no terminal to answer at; --yes answers yes)" << std::endl;
    // answeredNo_ stays true once any question has been answered no, including this automatic no.
    answeredNo_ = true;
    return false;
  }
  std::cerr << question << " [y/N] " << std::flush;
  std::string answer;
  std::getline(std::cin, answer);
  // Only a first character of y or Y means yes; an empty line or the end of input means no.
  bool yes = !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
  answeredNo_ = answeredNo_ || !yes;
  return yes;
}

void TerminalUserInterface::BeginComposeProgress() { lastDraw_ = {}; }

void TerminalUserInterface::ComposeProgress(std::uint64_t done, std::uint64_t total) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  DrawBar("Composing", done, total);
}

void TerminalUserInterface::DrawBar(const char* label, std::uint64_t done, std::uint64_t total) {
  if (!progressOnTerminal_ || total == 0) return;
  auto now = std::chrono::steady_clock::now();
  // Draws at most once per 100 ms, but the call with done equal to total always draws, so 100% is
  // shown.
  if (done < total && now - lastDraw_ < std::chrono::milliseconds(100)) return;
  lastDraw_ = now;
  // For example, done 3 of total 8 gives percent 37 and 37*30/100 = 11 hashes in the 30-wide bar.
  int percent = static_cast<int>(done * 100 / total);
  int filled = percent * 30 / 100;
  std::fprintf(stderr, "\r%s [%-30s] %3d%%", label, std::string(filled, '#').c_str(), percent);
  progressShown_ = true;
}

void TerminalUserInterface::BeginSendProgress(const std::string& status) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  sendStatus_ = status;
  lastDraw_ = {};
  if (progressOnTerminal_) {
    std::fprintf(stderr, "\r%s", status.c_str());
    progressShown_ = true;
  }
}

void TerminalUserInterface::SetSendTransfer(const std::string& status, std::uint64_t total) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  // A new transfer phase clears the old line and resets the throttle, so its first step draws at
  // once.
  ClearProgressLine();
  sendStatus_ = status;
  sendTotal_ = total;
  lastDraw_ = {};
}

void TerminalUserInterface::SendStep(std::uint64_t done) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  DrawBar("Sending", done, sendTotal_);
}

bool TerminalUserInterface::IsSendCancelled() { return InterruptRequested(); }

void TerminalUserInterface::EndSendProgress() {
  std::lock_guard<std::mutex> lock(drawMutex_);
  ClearProgressLine();
}

bool TerminalUserInterface::PollCancel() { return InterruptRequested(); }

void TerminalUserInterface::EndComposeProgress() {
  std::lock_guard<std::mutex> lock(drawMutex_);
  ClearProgressLine();
}

bool TerminalUserInterface::PromptPrivatePrint(PrivatePrintSettings& settings) {
  // Values given in advance are used without asking anything.
  if (printTimeValues_) {
    settings = *printTimeValues_;
    return true;
  }
  {
    std::lock_guard<std::mutex> lock(drawMutex_);
    ClearProgressLine();
  }
  if (!::isatty(STDIN_FILENO)) {
    ShowMessage(res::kPrivatePrintNoTerminal, MessageIcon::Error);
    return false;
  }
  // The dialog at print time: the fields start empty, and a value it refuses is asked
  // for again. The end of the input (Ctrl-D) cancels.
  const ResourceStrings& texts = Resources();
  auto ask = [](const std::string& prompt, bool hidden, std::string& answer) {
    // Passing InterruptRequested lets a stop signal end a wait for input with false.
    return ReadInputLine(prompt, hidden, answer, InterruptRequested);
  };
  for (;;) {
    PrivatePrintInput in;
    in.timing = settings.timing;
    std::string source;
    if (!ask(texts.Format(res::kPrivatePrintPromptSource, {ShownLoginName()}) + " [1]", false,
             source)) {
      return false;
    }
    // Any answer other than empty, 1 or 2 starts the whole prompt over from the source question.
    if (source != "" && source != "1" && source != "2") continue;
    // An empty answer takes the default shown as [1], so both empty and "1" give source 0 and "2"
    // gives 1.
    in.userNameSource = source == "2" ? 1 : 0;
    if (in.userNameSource == 1 &&
        !ask(texts.Get(res::kPrivatePrintPromptUserName), false, in.userName)) {
      return false;
    }
    if (!ask(texts.Get(res::kPrivatePrintPromptPassword), true, in.password) ||
        !ask(texts.Get(res::kPrivatePrintPromptDaid), false, in.daid)) {
      return false;
    }
    // A non-zero message id is shown as a warning, and then every field is asked again from the
    // start.
    if (int id = ValidatePrivatePrint(in, true)) {
      ShowMessage(id, MessageIcon::Warning);
      continue;
    }
    settings.set = 1;
    settings.userNameSource = in.userNameSource;
    // The entered user name is stored only for source 1; otherwise the previous enteredUserName is
    // kept.
    if (in.userNameSource == 1) settings.enteredUserName = in.userName;
    settings.password = in.password;
    settings.daid = in.daid;
    return true;
  }
}

void TerminalUserInterface::ClearProgressLine() {
  if (!progressShown_) return;
  // Fifty spaces cover the longest bar, for example "Composing [30 marks] 100%", which is 46
  // characters.
  std::fprintf(stderr, "\r%50s\r", "");
  progressShown_ = false;
}

}  // namespace qndv::cli
