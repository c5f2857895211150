/*
 * Runs the program under test with a chosen standard input. The input comes either from a file
 * holding fixed text, or from a pseudo-terminal driven by a list of prompts and answers. Both
 * functions fork a child that redirects its descriptors and calls ExecProgram. The parent then
 * waits with WaitForExit and reads the captured output files. On the terminal, everything shown
 * builds up in the result's err, and the search position `from` keeps a prompt already answered
 * from being matched again.
 */
#include "ProgramRuns.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qndv::test {

namespace {

// Reads what the terminal shows into `seen` until it holds `text` after `from` (or,
// with an empty text, until the program closes it); `from` then moves past it. False
// after 20 s without it.
bool ReadUntil(int master, const std::string& text, std::string& seen, size_t& from) {
  // waited only grows when poll times out. So the 20 s limit counts idle time, and time spent
  // receiving output does not count toward it.
  for (int waited = 0; waited < 20000;) {
    size_t at = text.empty() ? std::string::npos : seen.find(text, from);
    if (at != std::string::npos) {
      from = at + text.size();
      return true;
    }
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) {
      waited += 100;
      continue;
    }
    char buffer[4096];
    ssize_t n = ::read(master, buffer, sizeof buffer);
    // End of the terminal counts as success only for the final wait with an empty text. A prompt
    // still awaited is then missed.
    if (n <= 0) return text.empty();  // EIO: the program closed the terminal
    seen.append(buffer, static_cast<size_t>(n));
  }
  return false;
}

}  // namespace

ProcessResult RunWithInput(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::string& input) {
  TempDir io;
  WriteFile(io / "in", input);
  std::string outPath = io / "out", errPath = io / "err";
  pid_t pid = ::fork();
  // In the child, stdin comes from the input file and stdout and stderr go to files in io. io
  // stays in place because the parent waits before returning.
  if (pid == 0) {
    ::dup2(::open((io / "in").c_str(), O_RDONLY), 0);
    ::dup2(::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    ::dup2(::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    ExecProgram(argv, env);
  }
  ProcessResult r;
  // The wait comes before the files are read, so the child has finished writing them.
  r.status = WaitForExit(pid);
  r.out = ReadFile(outPath);
  r.err = ReadFile(errPath);
  return r;
}

ProcessResult RunOnTerminal(const std::vector<std::string>& argv,
                            const std::vector<std::string>& env,
                            const std::vector<std::pair<std::string, std::string>>& dialogue) {
  TempDir io;
  std::string outPath = io / "out";
  int master = -1;
  // forkpty gives the child the terminal as stdin, stdout and stderr. Stdout is then moved to a
  // file, so the terminal carries only input and stderr.
  pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    ::dup2(::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    ExecProgram(argv, env);
  }
  ProcessResult r;
  size_t from = 0;
  for (const auto& [prompt, answer] : dialogue) {
    // A prompt not seen within 20 s idle ends the dialogue. The remaining answers are not typed,
    // but the run still waits for the program to close.
    if (!ReadUntil(master, prompt, r.err, from)) break;
    std::string typed = answer + "\n";
    static_cast<void>(::write(master, typed.data(), typed.size()));
  }
  // Collects what remains until the program closes the terminal, or until 20 s pass with nothing
  // new.
  ReadUntil(master, "", r.err, from);
  ::close(master);
  r.status = WaitForExit(pid);
  r.out = ReadFile(outPath);
  return r;
}

}  // namespace qndv::test
