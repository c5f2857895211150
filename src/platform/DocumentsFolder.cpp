/*
 * Works out the documents folder by asking the xdg-user-dir program through a pipe, falling back
 * to the home folder (from HOME or the password database) plus "/Documents". Trailing slashes are
 * stripped before the answer is compared with the home folder, so "/home/u/" and "/home/u" match,
 * and one slash is added at the end.
 */
#include "platform/DocumentsFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace qndv::platform {
namespace {

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return WithoutTrailingSlashes(home);
  struct passwd pw {};
  struct passwd* result = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_dir && *result->pw_dir) {
    return WithoutTrailingSlashes(result->pw_dir);
  }
  return {};
}

// Runs `xdg-user-dir DOCUMENTS` without a shell; empty when the program is missing,
// fails or answers nothing.
std::string AskXdgUserDir() {
  int out[2];
  // O_CLOEXEC keeps the child from inheriting the read end; dup2 clears the flag on the copy it
  // makes as standard output.
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char program[] = "xdg-user-dir";
  char which[] = "DOCUMENTS";
  char* argv[] = {program, which, nullptr};
  pid_t pid = -1;
  int spawned = ::posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);

  std::string answer;
  if (spawned == 0) {
    char buffer[4096];
    for (;;) {
      ssize_t n = ::read(out[0], buffer, sizeof buffer);
      if (n > 0) {
        answer.append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        break;
      }
    }
  }
  ::close(out[0]);
  if (spawned != 0) return {};

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A failed or signalled run discards whatever was read, so the caller falls back to the home
  // folder.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  return answer;
}

}  // namespace

std::string UserDocumentsFolder() {
  std::string home = HomeFolder();
  std::string answer = WithoutTrailingSlashes(AskXdgUserDir());
  std::string folder;
  if (!answer.empty() && answer.front() == '/' && answer != home) {
    folder = answer;
  } else if (!home.empty()) {
    // A home of "/" gives "/Documents" rather than "//Documents".
    folder = (home == "/" ? "" : home) + "/Documents";
  } else {
    return {};
  }
  return folder.back() == '/' ? folder : folder + '/';
}

}  // namespace qndv::platform
