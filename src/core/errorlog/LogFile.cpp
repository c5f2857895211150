/*
 * Does the file work for the log rotation with POSIX calls. InspectLogFile counts a file's line
 * feeds and reads its modification time. AppendLogLine writes one entry and, when needed, moves
 * the file's modification time past the other file's, so the rotation's age comparison sees which
 * file was written last.
 */
#include "core/errorlog/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qndv {
namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;

std::int64_t ModificationNs(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return 0;
  // A time of 0 means unknown, as in LogFileState.
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNsPerSecond + st.st_mtim.tv_nsec;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    // A write interrupted by a signal is retried, and a short write goes on with the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void MakeNewerThan(int fd, std::int64_t otherNs) {
  // Nothing is done when the other file's time is unknown or this file is already newer; otherwise
  // this file's time becomes one nanosecond past it, and the access time is left alone.
  if (otherNs == 0 || ModificationNs(fd) > otherNs) return;
  std::int64_t ns = otherNs + 1;
  struct timespec times[2] = {{0, UTIME_OMIT}, {ns / kNsPerSecond, ns % kNsPerSecond}};
  ::futimens(fd, times);
}

}  // namespace

LogFileState InspectLogFile(const std::string& path) {
  LogFileState state;
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return state;
  char buffer[65536];
  // Starting at '\n' makes an empty file not open, so it counts 0 lines.
  char last = '\n';
  long newlines = 0;
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    newlines += std::count(buffer, buffer + n, '\n');
    last = buffer[n - 1];
  }
  state.endsOpen = last != '\n';
  // "a\nb" has one line feed and ends open, so it counts 2 lines.
  state.lines = newlines + (state.endsOpen ? 1 : 0);
  state.mtimeNs = ModificationNs(fd);
  ::close(fd);
  return state;
}

bool AppendLogLine(const std::string& path, std::string_view line, bool afresh,
                   const LogFileState& target, const LogFileState& other) {
  int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (afresh ? O_TRUNC : 0);
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return false;
  bool written = (afresh || !target.endsOpen || WriteAll(fd, "\n")) && WriteAll(fd, line);
  if (written) MakeNewerThan(fd, other.mtimeNs);
  ::close(fd);
  return written;
}

}  // namespace qndv
