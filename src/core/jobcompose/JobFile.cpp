#include "core/jobcompose/JobFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qndv {

namespace {

std::string ShowControlBytes(std::string_view value) {
  std::string shown;
  for (unsigned char c : value) {
    if (c < 0x20) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

// "@PJL SET FILENAME = \"%s\"\n" -> "@PJL SET FILENAME"
std::string LineCommand(std::string_view format) {
  size_t end = format.find(" = ");
  if (end == std::string_view::npos) end = format.find_first_of("\n");
  return std::string(format.substr(0, end));
}

FileError ErrnoError(const std::string& path) {
  return FileError(path + ": " + std::strerror(errno));
}

}  // namespace

PjlValueError::PjlValueError(std::string line, std::string value)
    : std::runtime_error(line + ": control character or double quote in \"" + value + "\""),
      line_(std::move(line)),
      value_(std::move(value)) {}

std::string FormatPjl(std::string_view format, const std::vector<PjlArg>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    size_t end = format.find_first_of("sdf%", i + 1);
    if (end == std::string_view::npos) throw std::logic_error("bad PJL format");
    if (format[end] == '%') {
      out += '%';
      i = end;
      continue;
    }
    if (next >= args.size()) throw std::logic_error("missing PJL argument");
    const PjlArg& arg = args[next++];
    std::string conversion(format.substr(i, end - i + 1));
    char buffer[64];
    if (format[end] == 's') {
      std::string_view text = std::get<std::string_view>(arg);
      // PJL has no escape for a double quote: inside a quoted value it would end the value.
      const bool quoted = std::count(format.begin(), format.begin() + i, '"') % 2 == 1;
      for (unsigned char c : text) {
        if (c < 0x20 || (quoted && c == '"')) {
          throw PjlValueError(LineCommand(format), ShowControlBytes(text));
        }
      }
      out += text;
    } else if (format[end] == 'd') {
      std::snprintf(buffer, sizeof buffer, conversion.c_str(), std::get<int>(arg));
      out += buffer;
    } else {
      std::snprintf(buffer, sizeof buffer, conversion.c_str(), std::get<double>(arg));
      out += buffer;
    }
    i = end;
  }
  return out;
}

std::string PjlFileName(std::string_view name) {
  std::string value(name);
  std::replace(value.begin(), value.end(), '"', '\'');
  return value;
}

JobFile::JobFile(int fd, std::string path) : path_(std::move(path)) {
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    FileError error = ErrnoError(path_);
    ::close(fd);
    throw error;
  }
  static_cast<void>(std::setvbuf(file_, nullptr, _IOFBF, 1 << 20));
}

JobFile::~JobFile() {
  if (file_) std::fclose(file_);
}

void JobFile::Write(std::string_view bytes) {
  if (!file_) throw FileError(path_ + ": the job file is closed");
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) throw ErrnoError(path_);
}

void JobFile::Line(std::string_view format, const std::vector<PjlArg>& args) {
  Write(FormatPjl(format, args));
}

void JobFile::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  file_ = nullptr;
  bool flushed = std::fflush(f) == 0;
  int flushErrno = errno;
  bool closed = std::fclose(f) == 0;
  if (!flushed) errno = flushErrno;
  if (!flushed || !closed) throw ErrnoError(path_);
}

void JobFile::Abandon() {
  ::unlink(path_.c_str());
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

}  // namespace qndv
