/*
 * Runs the printer simulator as a child process and collects its standard output for the tests.
 * The constructor spawns Python with stdout on a pipe, starts a reader thread (`Drain`) that
 * appends each chunk to `output_` under `mutex_` and signals `changed_`, then waits on that
 * condition for the first line and reads the port from it. `Output` and `WaitForOutput` read the
 * same buffer under the same lock. `Stop` must end the child before it joins the reader, because
 * the reader only stops at end of file on the pipe.
 */
#include "PrinterSim.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

extern char** environ;

namespace qndv::test {

namespace {

// Python and pyftpdlib start in well under a second; this only catches a simulator
// that never comes up.
constexpr auto kStartLimit = std::chrono::seconds(20);
// How long `Stop` waits after SIGTERM before it sends SIGKILL.
constexpr auto kStopLimit = std::chrono::seconds(5);
// The first line must begin with this text; the port follows its last colon.
constexpr char kListening[] = "printer-sim listening on ";

/// Waits for `pid` at most `limit`; true when it has ended.
bool Reap(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  do {
    // With WNOHANG this returns 0 while the child still runs; any other result, the pid or an
    // error, ends the wait.
    if (::waitpid(pid, nullptr, WNOHANG) != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

}  // namespace

PrinterSim::PrinterSim(const std::string& host, const std::vector<std::string>& options) {
  int pipeFds[2];
  // O_CLOEXEC keeps both ends out of any program started later, so that only the child holds the
  // write end.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("printer-sim: no pipe");
  std::vector<std::string> argv = {
      "/usr/bin/python3", std::string(QNDV_SOURCE_DIR) + "/tools/printer-sim/printer-sim",
      "--host",           host,
      "--port",           "0"};
  argv.insert(argv.end(), options.begin(), options.end());
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The copy on descriptor 1 does not inherit O_CLOEXEC, so the child keeps its stdout on the
  // pipe.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  const int spawned = ::posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned != 0) {
    ::close(pipeFds[0]);
    throw std::runtime_error("printer-sim: cannot start /usr/bin/python3");
  }
  reader_ = std::thread(&PrinterSim::Drain, this, pipeFds[0]);

  std::string first;
  {
    std::unique_lock lock(mutex_);
    // Ends at the first newline, at end of file, or after 20 s; with no newline, `substr` takes
    // all of the output.
    changed_.wait_for(lock, kStartLimit,
                      [&] { return ended_ || output_.find('\n') != std::string::npos; });
    first = output_.substr(0, output_.find('\n'));
  }
  const std::size_t colon = first.rfind(':');
  if (first.rfind(kListening, 0) == 0 && colon != std::string::npos) {
    port_ = std::atoi(first.c_str() + colon + 1);
  }
  // `atoi` gives 0 for text that is not a number. `Stop` runs here because a throwing constructor
  // gets no destructor call, and destroying a joinable `reader_` would terminate the program.
  if (port_ <= 0) {
    Stop();
    throw std::runtime_error("printer-sim did not start: \"" + first + "\"");
  }
}

PrinterSim::~PrinterSim() { Stop(); }

std::string PrinterSim::Output() const {
  std::lock_guard lock(mutex_);
  return output_;
}

bool PrinterSim::WaitForOutput(const std::string& text) const {
  std::unique_lock lock(mutex_);
  // Returns true only when the text is present; when the output ends without it, the second find
  // returns false.
  return changed_.wait_for(lock, kStartLimit, [&] {
    return ended_ || output_.find(text) != std::string::npos;
  }) && output_.find(text) != std::string::npos;
}

void PrinterSim::Drain(int fd) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried; 0 (end of file) or an error ends the loop.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    std::lock_guard lock(mutex_);
    output_.append(buffer, static_cast<std::size_t>(got));
    changed_.notify_all();
  }
  ::close(fd);
  std::lock_guard lock(mutex_);
  // Lets waiters stop waiting at once, instead of waiting out their time limit, after the child
  // has closed its stdout.
  ended_ = true;
  changed_.notify_all();
}

void PrinterSim::Stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    if (!Reap(pid_, kStopLimit)) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    // Resetting the pid makes a second `Stop` skip the signals.
    pid_ = -1;
  }
  // Joined only after the child has ended, since `Drain` returns only at end of file.
  if (reader_.joinable()) reader_.join();
}

}  // namespace qndv::test
