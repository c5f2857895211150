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

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) { g_interrupted.store(true); }

}  // namespace

bool InterruptRequested() { return g_interrupted.load(); }

TerminalUserInterface::TerminalUserInterface() {
  g_interrupted.store(false);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_flags = SA_RESTART;  // a read in progress goes on; Cancel is seen at the next piece
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  progressOnTerminal_ = ::isatty(STDERR_FILENO) != 0;
}

TerminalUserInterface::~TerminalUserInterface() {
  ClearProgressLine();
  std::signal(SIGINT, SIG_DFL);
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

bool TerminalUserInterface::IsSendCancelled() { return g_interrupted.load(); }

void TerminalUserInterface::EndSendProgress() {
  std::lock_guard<std::mutex> lock(drawMutex_);
  ClearProgressLine();
}

bool TerminalUserInterface::PollCancel() { return g_interrupted.load(); }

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
