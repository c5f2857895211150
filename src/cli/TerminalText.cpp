#include "cli/TerminalText.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>

namespace qndv::cli {

namespace {

// The length of the valid UTF-8 character at `i` that is not a C1 control, 0 when none.
size_t Utf8CharLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xC2 && lead <= 0xDF ? 2
                                                 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  if (length == 2) {
    unsigned code = ((lead & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
    if (code < 0xA0) return 0;  // U+0080..U+009F: terminal controls
  }
  if (length == 3 &&
      ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0))) {
    return 0;  // overlong or a surrogate
  }
  if (length == 4 &&
      ((lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) >= 0x90))) {
    return 0;
  }
  return length;
}

// Turns the terminal's echo off for a scope.
class EchoOff {
 public:
  EchoOff() {
    if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet) == 0;
  }
  ~EchoOff() {
    if (!active_) return;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    std::cerr << std::endl;  // the line feed the user typed was not echoed
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  termios saved_{};
  bool active_ = false;
};

}  // namespace

std::string TerminalSafe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (size_t n = c >= 0x80 ? Utf8CharLength(text, i) : 0) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    out += hex;
    ++i;
  }
  return out;
}

bool ReadInputLine(const std::string& prompt, bool hidden, std::string& line,
                   const std::function<bool()>& stop) {
  line.clear();
  if (!::isatty(STDIN_FILENO)) return static_cast<bool>(std::getline(std::cin, line));
  // Echo goes off before the prompt shows, so nothing typed after it is echoed.
  std::optional<EchoOff> quiet;
  if (hidden) quiet.emplace();
  std::cerr << prompt << ": " << std::flush;
  // The terminal hands over whole lines; between them Ctrl-C (`stop`) is noticed.
  for (;;) {
    if (stop && stop()) return false;
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    if (::poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // Ctrl-D: the end of the input
    if (c == '\n') return true;
    line += c;
  }
}

}  // namespace qndv::cli
