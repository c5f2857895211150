#include "platform/ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace qndv::platform {

namespace {

// How often a waiting caller is asked whether to go on: often enough for a window that
// stays alive through it, and for Cancel to end the program at once.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

int StatusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Ends a child that was asked to stop: politely, then for good.
int EndChild(pid_t pid) {
  ::kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 500; ++i) {  // up to five seconds to clean up
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

ChildResult RunChild(const std::vector<std::string>& argv,
                     const std::function<bool()>& keepWaiting) {
  ChildResult result;
  if (argv.empty()) return result;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return result;
  result.started = true;
  int status = 0;
  for (;;) {
    pid_t done = ::waitpid(pid, &status, keepWaiting ? WNOHANG : 0);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return result;
    if (keepWaiting && done == 0) {
      if (!keepWaiting()) {
        result.cancelled = true;
        result.exitStatus = StatusOf(EndChild(pid));
        return result;
      }
      std::this_thread::sleep_for(kPollInterval);
    }
  }
  result.exitStatus = StatusOf(status);
  return result;
}

}  // namespace qndv::platform
