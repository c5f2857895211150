#include "core/transport/ControlConnection.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include "core/transport/FtpReply.h"
#include "core/transport/HostLookup.h"

namespace qndv {

ControlConnection::ControlConnection(int maxWaits, WaitLimits limits)
    : silenceLimit_(std::chrono::milliseconds(kWaitMs) * maxWaits), limits_(std::move(limits)) {}

ControlConnection::~ControlConnection() { Close(); }

bool ControlConnection::Connect(const std::string& host, int port, int timeoutMs,
                                std::string* address) {
  AddressList addresses(nullptr, ::freeaddrinfo);
  switch (LookUpHost(host, port, limits_, addresses)) {
    case LookupResult::kFound:
      break;
    case LookupResult::kNotFound:
      end_ = End::kNotResolved;
      return false;
    case LookupResult::kCancelled:
      end_ = End::kCancelled;
      return false;
    case LookupResult::kTimedOut:
      end_ = End::kTimedOut;
      return false;
  }
  ConnectFailure failure = ConnectFailure::kNone;
  fd_ = ConnectFirstAddress(addresses.get(), timeoutMs, limits_, address, failure);
  if (fd_ < 0) {
    end_ = failure == ConnectFailure::kRefused     ? End::kRefused
           : failure == ConnectFailure::kCancelled ? End::kCancelled
           : failure == ConnectFailure::kTimedOut  ? End::kTimedOut
                                                   : End::kUnreachable;
    return false;
  }
  // Our command lines are short and the printer reads them, but a send must not wait
  // without end either.
  timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  return true;
}

bool ControlConnection::Send(std::string_view line) {
  while (!line.empty()) {
    // MSG_NOSIGNAL: a printer that has gone makes this send fail, not end the program.
    ssize_t sent = ::send(fd_, line.data(), line.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) {
      end_ = End::kClosed;
      return false;
    }
    line.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

void ControlConnection::StartReply() {
  buffer_.fill('\0');
  length_ = 0;
  silent_ = {};
}

bool ControlConnection::ReadPiece() {
  if (ReplyFull() || !WaitReadable()) return false;
  size_t received = Receive(buffer_.data() + length_, kReplyCapacity - length_);
  length_ += received;
  if (received == 0) end_ = End::kClosed;
  return received > 0;
}

bool ControlConnection::SkipRestOfReply() {
  std::string_view reply = Reply();
  if (IsWholeReply(reply)) return true;
  silent_ = {};
  const std::string marker = LastLineMarker(reply);
  // Between pieces only the text that may still hold the marker, or once it was seen
  // the line end after it, is kept. The search begins at the reply's last line, which
  // may have begun in the buffer.
  size_t lastLine = reply.rfind('\n');
  std::string window(reply.substr(lastLine == std::string_view::npos ? 0 : lastLine));
  bool markerSeen = false;
  char piece[512];
  for (;;) {
    if (!markerSeen) {
      size_t at = window.find(marker);
      if (at != std::string::npos) {
        window.erase(0, at + marker.size());
        markerSeen = true;
      } else if (window.size() >= marker.size()) {
        window.erase(0, window.size() - (marker.size() - 1));
      }
    }
    if (markerSeen) {
      if (window.find('\n') != std::string::npos) return true;
      window.clear();
    }
    if (!WaitReadable()) return false;
    size_t received = Receive(piece, sizeof piece);
    if (received == 0) {
      end_ = End::kClosed;
      return false;
    }
    window.append(piece, received);
  }
}

void ControlConnection::Close() {
  if (fd_ < 0) return;
  ::shutdown(fd_, SHUT_RDWR);
  ::close(fd_);
  fd_ = -1;
}

bool ControlConnection::WaitReadable() {
  for (;;) {
    if (limits_.Cancelled()) {
      end_ = End::kCancelled;
      return false;
    }
    if (limits_.Expired()) {
      end_ = End::kTimedOut;
      return false;
    }
    if (silent_ >= silenceLimit_) {
      end_ = End::kSilent;
      return false;
    }
    pollfd p{fd_, POLLIN, 0};
    const auto start = std::chrono::steady_clock::now();
    int ready = ::poll(&p, 1, limits_.SliceMs());
    // Readable, ended or failed: the receive that follows tells which.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) {
      end_ = End::kClosed;
      return false;
    }
    // An interrupted wait counts as silence too, so that signals cannot keep us here.
    silent_ += std::chrono::steady_clock::now() - start;
  }
}

size_t ControlConnection::Receive(char* into, size_t capacity) {
  for (;;) {
    ssize_t received = ::recv(fd_, into, capacity, 0);
    if (received > 0) return static_cast<size_t>(received);
    if (received < 0 && errno == EINTR) continue;
    return 0;
  }
}

}  // namespace qndv
