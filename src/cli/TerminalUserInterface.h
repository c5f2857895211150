#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "core/secureprint/SecurePrintSettings.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

/// The user interface of `qndv`: messages on stderr as "[ID] text", questions at the
/// terminal, a progress bar on stderr when it is a terminal, Ctrl-C (and SIGTERM, SIGHUP)
/// as Cancel.
class TerminalUserInterface : public UserInterface {
 public:
  TerminalUserInterface();
  ~TerminalUserInterface() override;
  TerminalUserInterface(const TerminalUserInterface&) = delete;
  TerminalUserInterface& operator=(const TerminalUserInterface&) = delete;

  void ShowMessage(int id, MessageIcon icon, const std::vector<std::string>& inserts) override;
  using UserInterface::ShowMessage;
  void ShowText(const std::string& text, MessageIcon icon) override;
  bool AskYesNo(int id, const std::vector<std::string>& inserts) override;
  void BeginComposeProgress() override;
  void ComposeProgress(std::uint64_t done, std::uint64_t total) override;
  bool PollCancel() override;
  void EndComposeProgress() override;
  bool PromptPrivatePrint(PrivatePrintSettings& settings) override;
  void BeginSendProgress(const std::string& status) override;
  void SetSendTransfer(const std::string& status, std::uint64_t bytesTotal) override;
  void SendStep(std::uint64_t bytesDone) override;
  bool IsSendCancelled() override;
  void EndSendProgress() override;

  /// Answers given beforehand (a job ticket, --yes): no question is asked then.
  void SetPrintTimePrivatePrint(const PrivatePrintSettings& values) { printTimeValues_ = values; }
  void SetAssumeYes(bool yes) { assumeYes_ = yes; }
  /// True once a question was answered no.
  bool AnsweredNo() const { return answeredNo_; }

 private:
  void ClearProgressLine();
  void DrawBar(const char* label, std::uint64_t done, std::uint64_t total);

  std::optional<PrivatePrintSettings> printTimeValues_;
  bool assumeYes_ = false;
  bool answeredNo_ = false;
  bool progressShown_ = false;
  bool progressOnTerminal_ = false;
  std::chrono::steady_clock::time_point lastDraw_{};
  // The upload thread draws the send progress while the main thread may print.
  std::mutex drawMutex_;
  std::string sendStatus_;
  std::uint64_t sendTotal_ = 0;
};

/// True once SIGINT (Ctrl-C), SIGTERM or SIGHUP came while a TerminalUserInterface was
/// alive: the command cleans up and ends.
bool InterruptRequested();

/// The exit status of a command that such a signal stopped: 128 + the signal (130 for
/// a cancel without one).
int CancelledExitStatus();

}  // namespace qndv::cli
