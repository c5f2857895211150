#include "core/jobcompose/JobFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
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

// A %d or %f conversion as printf writes it, with the locale's decimal point put back to
// '.': the printer reads "150.0", never the "150,0" of a user's locale.
std::string NumberConversion(std::string_view conversion, const PjlArg& arg) {
  const std::string pattern(conversion);
  const bool integer = conversion.back() == 'd';
  auto print = [&](char* text, size_t size) {
    return integer ? std::snprintf(text, size, pattern.c_str(), std::get<int>(arg))
                   : std::snprintf(text, size, pattern.c_str(), std::get<double>(arg));
  };
  std::string out(static_cast<size_t>(std::max(print(nullptr, 0), 0)), '\0');
  print(out.data(), out.size() + 1);
  const std::string point = std::localeconv()->decimal_point;
  if (!integer && point != ".") {
    if (size_t at = out.find(point); at != std::string::npos) {
      out = out.substr(0, at) + '.' + out.substr(at + point.size());
    }
  }
  return out;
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
    std::string_view conversion = format.substr(i, end - i + 1);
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
    } else {
      out += NumberConversion(conversion, arg);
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

namespace {

constexpr size_t kMaxBlock = size_t{1} << 20;  // 1 MB: a few system calls per megabyte
constexpr size_t kMinBlock = size_t{64} << 10;
// A block should take no longer than this, so that Cancel is noticed at once even when
// the source is slow.
constexpr auto kBlockTime = std::chrono::milliseconds(5);

// A descriptor closed with its scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// copy_file_range cannot join these two files (another file system, a pipe, a kernel
// without it): the bytes go through user space instead.
bool KernelCopyRefused(int error) {
  return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP ||
         error == EBADF || error == EPERM || error == ETXTBSY;
}

bool JobFileFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

}  // namespace

// The payload's room is taken before its bytes are copied: the file system lays its blocks
// out in one go (the copy is faster), and a disk that cannot hold it says so at once
// instead of after most of the copy. File systems without reservations copy as before.
void JobFile::ReserveRoom(int out, int in) const {
  struct stat source {};
  if (::fstat(in, &source) != 0 || source.st_size <= 0) return;
  const off_t at = ::lseek(out, 0, SEEK_CUR);
  if (at < 0) return;
  if (::fallocate(out, FALLOC_FL_KEEP_SIZE, at, source.st_size) != 0 && JobFileFull(errno)) {
    throw ErrnoError(path_);
  }
}

namespace {

}  // namespace

bool JobFile::AppendFile(const std::string& sourcePath, const BlockCheck& check) {
  if (!file_) throw FileError(path_ + ": the job file is closed");
  Descriptor in(::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0) throw ErrnoError(sourcePath);
  static_cast<void>(::posix_fadvise(in.Get(), 0, 0, POSIX_FADV_SEQUENTIAL));
  // The lines written so far go first; from here on the descriptor is written directly.
  if (std::fflush(file_) != 0) throw ErrnoError(path_);
  const int out = ::fileno(file_);
  ReserveRoom(out, in.Get());

  bool inKernel = true;
  size_t block = kMaxBlock;
  std::uint64_t copied = 0;
  for (;;) {
    if (!check(copied)) return false;
    copied = 0;
    const auto start = std::chrono::steady_clock::now();
    ssize_t n = -1;
    if (inKernel) {
      n = ::copy_file_range(in.Get(), nullptr, out, nullptr, block, 0);
      if (n < 0 && KernelCopyRefused(errno)) {
        inKernel = false;
        continue;
      }
      if (n < 0) throw ErrnoError(JobFileFull(errno) ? path_ : sourcePath);
    } else {
      if (!copyBuffer_) copyBuffer_ = std::make_unique<char[]>(kMaxBlock);
      do {
        n = ::read(in.Get(), copyBuffer_.get(), block);
      } while (n < 0 && errno == EINTR);
      if (n < 0) throw ErrnoError(sourcePath);
      for (ssize_t done = 0; done < n;) {
        ssize_t w = ::write(out, copyBuffer_.get() + done, static_cast<size_t>(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) throw ErrnoError(path_);
        done += w;
      }
    }
    if (n == 0) return true;  // the end of the source
    copied = static_cast<std::uint64_t>(n);
    const auto took = std::chrono::steady_clock::now() - start;
    if (took > kBlockTime && block > kMinBlock) block /= 2;
    if (took < kBlockTime / 4 && block < kMaxBlock) block *= 2;
  }
}

void JobFile::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  file_ = nullptr;
  bool flushed = std::fflush(f) == 0;
  int flushErrno = errno;
  if (flushed) {
    // Room reserved for a payload that turned out shorter goes back.
    const off_t end = ::lseek(::fileno(f), 0, SEEK_CUR);
    if (end >= 0) static_cast<void>(::ftruncate(::fileno(f), end));
  }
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
