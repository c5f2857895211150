#include "Ghostscript.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace qndv::pagerender {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t g_child = 0;
volatile sig_atomic_t g_stopSignal = 0;

extern "C" void PassOnStop(int signal) {
  g_stopSignal = signal;
  if (g_child > 0) ::kill(static_cast<pid_t>(g_child), signal);
}

// Tenths of a millimetre in points (1/72 inch).
std::string Points(int tenths) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", tenths * 72.0 / 254.0);
  return text;
}

// Ghostscript reads "%d" and the like in an output file name as the page number.
std::string EscapePercent(const std::string& path) {
  std::string escaped;
  for (char c : path) {
    if (c == '%') escaped += '%';
    escaped += c;
  }
  return escaped;
}

// A relative path could start with '-' or '@' (an option or an argument file to
// Ghostscript) or '|' (a pipe): "./" keeps it a file name.
std::string AsFileName(const std::string& path) {
  return path.empty() || path.front() == '/' ? path : "./" + path;
}

std::string Describe(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace

std::string Ghostscript::Program() {
  const char* program = std::getenv("QNDV_GHOSTSCRIPT");
  return program && *program ? program : "gs";
}

std::vector<std::string> Ghostscript::Arguments(const PageRenderRequest& request,
                                                const PrintSetup& setup,
                                                const std::string& outputPath) {
  std::string resolution = std::to_string(setup.xDpi);
  if (setup.yDpi != setup.xDpi) resolution += "x" + std::to_string(setup.yDpi);
  return {
      Program(),
      "-q",
      "-dSAFER",
      "-dBATCH",
      "-dNOPAUSE",
      "-sDEVICE=tiffg4",
      "-r" + resolution,
      "-dFirstPage=" + std::to_string(request.firstPage),
      "-dLastPage=" + std::to_string(request.lastPage),
      // The paper, fixed: every page is scaled to fit it whatever its own size.
      "-dDEVICEWIDTHPOINTS=" + Points(setup.across),
      "-dDEVICEHEIGHTPOINTS=" + Points(setup.down),
      "-dFIXEDMEDIA",
      "-dPDFFitPage",
      // The page's size is its crop box, as the PDF converter measured it.
      "-dUseCropBox",
      // The orientation comes from the paper alone, never from the direction of the text
      // (only PDF output reads this; rendering turns a page by its /Rotate).
      "-dAutoRotatePages=/None",
      "-sOutputFile=" + EscapePercent(AsFileName(outputPath)),
      AsFileName(request.pdfPath),
  };
}

void Ghostscript::CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = PassOnStop;
  sigemptyset(&action.sa_mask);
  for (int signal : kStopSignals) ::sigaction(signal, &action, nullptr);
}

bool Ghostscript::Run(const std::vector<std::string>& argv, std::string* error) {
  if (g_stopSignal != 0) {
    if (error) *error = "stopped before Ghostscript started";
    return false;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Ghostscript reports some errors on stdout: all it says goes to stderr.
  posix_spawn_file_actions_adddup2(&actions, 2, 1);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    if (error) *error = "cannot start Ghostscript (" + argv[0] + "): " + std::strerror(spawned);
    return false;
  }
  g_child = pid;
  // A stop that came while the child was being started found no one to pass it on to.
  if (g_stopSignal != 0) ::kill(pid, g_stopSignal);

  // Wait for the end without reaping: until it is reaped the child keeps its pid, so a
  // stop passed on in the meantime cannot reach another process that got the pid anew.
  siginfo_t ended{};
  while (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  g_child = 0;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      if (error) *error = std::string("cannot wait for Ghostscript: ") + std::strerror(errno);
      return false;
    }
  }
  if (g_stopSignal != 0) {
    if (error) *error = "stopped";
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (error) *error = "Ghostscript (" + argv[0] + ") failed: " + Describe(status);
    return false;
  }
  return true;
}

int Ghostscript::StopSignal() { return g_stopSignal; }

}  // namespace qndv::pagerender
