#include "cli/TerminalUserInterface.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "core/config/ResourceStrings.h"

namespace qndv::cli {

namespace {

// Ctrl-C, kill's default and a closed terminal all mean "stop and clean up": the work in
// progress sees Cancel at its next look, removes what it made, and the command ends with
// 128 + the signal, as if the signal had ended it.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The first stop signal that came, 0 for none.
std::atomic<int> g_stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnStopSignal(int signal) {
  int none = 0;
  g_stopSignal.compare_exchange_strong(none, signal);
}

}  // namespace

bool InterruptRequested() { return g_stopSignal.load() != 0; }

int CancelledExitStatus() {
  const int signal = g_stopSignal.load();
  return 128 + (signal != 0 ? signal : SIGINT);
}

TerminalUserInterface::TerminalUserInterface() {
  g_stopSignal.store(0);
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  action.sa_flags = SA_RESTART;  // a read in progress goes on; Cancel is seen at the next piece
  sigemptyset(&action.sa_mask);
  for (int signal : kStopSignals) ::sigaction(signal, &action, nullptr);
  progressOnTerminal_ = ::isatty(STDERR_FILENO) != 0;
}

TerminalUserInterface::~TerminalUserInterface() {
  ClearProgressLine();
  for (int signal : kStopSignals) std::signal(signal, SIG_DFL);
}

void TerminalUserInterface::ShowMessage(int id, MessageIcon,
                                        const std::vector<std::string>& inserts) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  ClearProgressLine();
  std::cerr << "[" << id << "] " << Resources().Format(id, inserts) << std::endl;
}

void TerminalUserInterface::ShowText(const std::string& text, MessageIcon) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  ClearProgressLine();
  std::cerr << text << std::endl;
}

bool TerminalUserInterface::AskYesNo(int id, const std::vector<std::string>& inserts) {
  ClearProgressLine();
  std::string question = "[" + std::to_string(id) + "] " + Resources().Format(id, inserts);
  if (assumeYes_) {
    std::cerr << question << " yes" << std::endl;
    return true;
  }
  if (!::isatty(STDIN_FILENO)) {
    std::cerr << question << " no (no terminal to answer at; --yes answers yes)" << std::endl;
    return false;
  }
  std::cerr << question << " [y/N] " << std::flush;
  std::string answer;
  std::getline(std::cin, answer);
  return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

void TerminalUserInterface::BeginComposeProgress() { lastDraw_ = {}; }

void TerminalUserInterface::ComposeProgress(std::uint64_t done, std::uint64_t total) {
  std::lock_guard<std::mutex> lock(drawMutex_);
  DrawBar("Composing", done, total);
}

void TerminalUserInterface::DrawBar(const char* label, std::uint64_t done, std::uint64_t total) {
  if (!progressOnTerminal_ || total == 0) return;
  auto now = std::chrono::steady_clock::now();
  if (done < total && now - lastDraw_ < std::chrono::milliseconds(100)) return;
  lastDraw_ = now;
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
  if (!printTimeValues_) return false;
  settings = *printTimeValues_;
  return true;
}

void TerminalUserInterface::ClearProgressLine() {
  if (!progressShown_) return;
  std::fprintf(stderr, "\r%50s\r", "");
  progressShown_ = false;
}

}  // namespace qndv::cli
