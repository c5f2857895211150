/*
 * Helpers for tests: a temporary folder removed with its contents, a scoped environment variable
 * that is put back afterwards, small file utilities, and the running of child programs.
 * `RunProgram` forks, sends the child's stdout and stderr to files in a temporary folder, and
 * reads them after `WaitForExit`. `FakeUserInterface` records every message and progress call in
 * public fields, and answers questions and cancel polls from fields the test sets beforehand.
 */
#include "TestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/config/ResourceStrings.h"

namespace qndv::test {

TempDir::TempDir() {
  // `mkdtemp` replaces the six X's in place, which is why the writable buffer of `pattern` is
  // passed.
  std::string pattern = (std::filesystem::temp_directory_path() / "qndv-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
  std::filesystem::remove_all(path_, ec);
}

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
  // The old value is copied before it changes; when there was none, `old_` stays empty and the
  // destructor unsets the variable. `name_` is kept as a pointer, so the name must outlive this
  // object.
  if (const char* old = std::getenv(name)) old_ = old;
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

ScopedEnv::~ScopedEnv() {
  if (old_) {
    ::setenv(name_, old_->c_str(), 1);
  } else {
    ::unsetenv(name_);
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A file that cannot be opened gives an empty string, with no error.
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
  // Also catches a file that could not be opened, since the stream is then already failed.
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // Any entry counts, a folder included; `stat` follows symbolic links.
  return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> names;
  // Throws when `dir` cannot be read. The names come back in no particular order and without the
  // folder.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

void ExecProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // `putenv` puts the strings themselves into the environment; this is only called in a forked
  // child about to exec.
  for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  ::execv(args[0], args.data());
  ::_exit(127);
}

int WaitForExit(int pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Exit 3 gives 3; a child killed by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ProcessResult RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::function<void(int pid)>& whileRunning) {
  TempDir io;
  // The files live in `io`, which is removed when this function returns, after they have been
  // read.
  std::string outPath = io / "out", errPath = io / "err";
  pid_t pid = ::fork();
  if (pid == 0) {
    // Opened in the child, so the files are created and truncated for each run; stdin comes from
    // /dev/null.
    int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int in = ::open("/dev/null", O_RDONLY);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::dup2(in, 0);
    // Never returns, so the child never reaches the parent's code below.
    ExecProgram(argv, env);
  }
  // Runs in the parent while the child runs, for example to signal it; the wait only starts when
  // it returns.
  if (whileRunning) whileRunning(pid);
  ProcessResult r;
  r.status = WaitForExit(pid);
  // Read only after the exit, so the output is complete.
  r.out = ReadFile(outPath);
  r.err = ReadFile(errPath);
  return r;
}

std::string QndvPath() { return std::string(QNDV_PROGRAM_DIR) + "/qndv"; }

void FakeUserInterface::ShowMessage(int id, MessageIcon, const std::vector<std::string>& inserts) {
  // Stores the text as formatted from the resources, together with the inserts.
  shown.push_back({id, Resources().Format(id, inserts), inserts});
}

void FakeUserInterface::ShowText(const std::string& text, MessageIcon) {
  shown.push_back({0, text, {}});
}

bool FakeUserInterface::AskYesNo(int id, const std::vector<std::string>& inserts) {
  // A question is recorded with an empty text; `answerYes` gives the answer.
  shown.push_back({id, {}, inserts});
  return answerYes;
}

void FakeUserInterface::ComposeProgress(std::uint64_t done, std::uint64_t total) {
  lastDone = done;
  lastTotal = total;
}

bool FakeUserInterface::PollCancel() {
  ++polls;
  // With `cancelAtPoll` 3, calls 1 and 2 return false, and calls 3 and later return true.
  return cancelAtPoll > 0 && polls >= cancelAtPoll;
}

bool FakeUserInterface::PromptPrivatePrint(PrivatePrintSettings& settings) {
  ++privatePrompts;
  // On cancel, `settings` is left as it was.
  if (!privatePromptConfirms) return false;
  settings = privatePromptValues;
  return true;
}

void FakeUserInterface::BeginSendProgress(const std::string& status) {
  ++sendBegun;
  sendStatus.push_back(status);
}

void FakeUserInterface::SetSendTransfer(const std::string&, std::uint64_t total) {
  sendTotal = total;
}

void FakeUserInterface::SendStep(std::uint64_t done) {
  ++sendSteps;
  sendDone = done;
}

bool FakeUserInterface::IsSendCancelled() {
  // Counts against the steps `SendStep` has made: with 2, it answers false until the second step.
  return cancelAtSendStep > 0 && sendSteps >= cancelAtSendStep;
}

void FakeUserInterface::EndSendProgress() { ++sendEnded; }

std::vector<int> FakeUserInterface::Ids() const {
  std::vector<int> ids;
  for (const Shown& s : shown) ids.push_back(s.id);
  return ids;
}

}  // namespace qndv::test
