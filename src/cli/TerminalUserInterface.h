#pragma once

#include <chrono>
#include <optional>

#include "core/secureprint/SecurePrintSettings.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

/// The user interface of `qndv`: messages on stderr as "[ID] text", questions at the
/// terminal, a progress bar on stderr when it is a terminal, Ctrl-C as Cancel.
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

  /// Answers given beforehand (a job ticket, --yes): no question is asked then.
  void SetPrintTimePrivatePrint(const PrivatePrintSettings& values) { printTimeValues_ = values; }
  void SetAssumeYes(bool yes) { assumeYes_ = yes; }

 private:
  void ClearProgressLine();

  std::optional<PrivatePrintSettings> printTimeValues_;
  bool assumeYes_ = false;
  bool progressShown_ = false;
  bool progressOnTerminal_ = false;
  std::chrono::steady_clock::time_point lastDraw_{};
};

/// True once the user pressed Ctrl-C while a TerminalUserInterface was alive.
bool InterruptRequested();

}  // namespace qndv::cli
