#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/secureprint/SecurePrintSettings.h"
#include "core/ui/UserInterface.h"

namespace qndv::test {

/// A fresh folder below the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  /// Path of `name` inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// Sets (or, with nothing, unsets) an environment variable for a scope and puts the
/// old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value);
  ScopedEnv(const char* name, const char* value)
      : ScopedEnv(name, value ? std::optional<std::string>(value) : std::nullopt) {}
  ScopedEnv(const char* name, const std::string& value)
      : ScopedEnv(name, std::optional<std::string>(value)) {}
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);
bool FileExists(const std::string& path);
/// Names in `dir` that begin with `prefix`.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix);

/// What a finished program left.
struct ProcessResult {
  int status = -1;  ///< exit status, or 128 + signal
  std::string out;
  std::string err;
};

/// In a forked child: adds `env` ("NAME=value") to the environment and becomes `argv`
/// (exit status 127 when it cannot be started).
[[noreturn]] void ExecProgram(const std::vector<std::string>& argv,
                              const std::vector<std::string>& env);

/// Waits for the child `pid` to end: its exit status, or 128 + the signal that ended it.
int WaitForExit(int pid);

/// Runs `argv` with `env` ("NAME=value") added to this process's environment and
/// `input` on its standard input. `whileRunning`, when given, runs with the pid once
/// the program has started.
ProcessResult RunProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& env = {},
                         const std::function<void(int pid)>& whileRunning = {});

/// The built qndv program.
std::string QndvPath();

/// A user interface that records what the core shows and answers from a script.
class FakeUserInterface : public UserInterface {
 public:
  struct Shown {
    int id;  ///< 0 for a text without id
    std::string text;  ///< the text as shown (a message's text with its inserts)
    std::vector<std::string> inserts;
  };

  void ShowMessage(int id, MessageIcon icon, const std::vector<std::string>& inserts) override;
  using UserInterface::ShowMessage;
  void ShowText(const std::string& text, MessageIcon icon) override;
  bool AskYesNo(int id, const std::vector<std::string>& inserts) override;
  void BeginComposeProgress() override { ++progressBegun; }
  void ComposeProgress(std::uint64_t done, std::uint64_t total) override;
  bool PollCancel() override;
  void EndComposeProgress() override { ++progressEnded; }
  bool PromptPrivatePrint(PrivatePrintSettings& settings) override;
  void BeginSendProgress(const std::string& status) override;
  void SetSendTransfer(const std::string& status, std::uint64_t total) override;
  void SendStep(std::uint64_t done) override;
  bool IsSendCancelled() override;
  void EndSendProgress() override;

  /// The message ids shown, in order (0 for texts).
  std::vector<int> Ids() const;

  std::vector<Shown> shown;
  bool answerYes = true;
  /// PollCancel answers true from this call on (counting from 1); 0 never.
  int cancelAtPoll = 0;
  int polls = 0;
  int progressBegun = 0;
  int progressEnded = 0;
  std::uint64_t lastDone = 0;
  std::uint64_t lastTotal = 0;
  /// The answer of the private print prompt: values, or cancel when unset.
  bool privatePromptConfirms = true;
  PrivatePrintSettings privatePromptValues;
  int privatePrompts = 0;
  // The send progress; the upload thread writes these.
  std::atomic<int> sendBegun{0};
  std::atomic<int> sendEnded{0};
  std::atomic<int> sendSteps{0};
  std::atomic<std::uint64_t> sendTotal{0};
  std::atomic<std::uint64_t> sendDone{0};
  /// IsSendCancelled answers true from this step on (0: never).
  std::atomic<int> cancelAtSendStep{0};
  std::vector<std::string> sendStatus;
};

}  // namespace qndv::test
