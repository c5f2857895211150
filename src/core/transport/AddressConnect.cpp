#include "core/transport/AddressConnect.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace qndv {

namespace {

// Waits until the connection on `fd` is made or refused, at most until `deadline`, in
// slices between which `limits` may end the wait.
ConnectFailure WaitConnected(int fd, std::chrono::steady_clock::time_point deadline,
                             const WaitLimits& limits) {
  for (;;) {
    if (limits.Cancelled()) return ConnectFailure::kCancelled;
    if (limits.Expired()) return ConnectFailure::kTimedOut;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0) return ConnectFailure::kUnreachable;
    pollfd p{fd, POLLOUT, 0};
    int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, limits.SliceMs())));
    if (ready < 0 && errno != EINTR) return ConnectFailure::kUnreachable;
    if (ready <= 0) continue;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
      return ConnectFailure::kUnreachable;
    }
    if (error == 0) return ConnectFailure::kNone;
    return error == ECONNREFUSED ? ConnectFailure::kRefused : ConnectFailure::kUnreachable;
  }
}

// A printer that is switched off, or a firewall that drops packets, answers nothing at
// all; a plain connect would wait for minutes, so the socket connects without blocking
// and we give it `timeoutMs`.
ConnectFailure ConnectWithin(int fd, const addrinfo& address, int timeoutMs,
                             const WaitLimits& limits) {
  int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    return ConnectFailure::kUnreachable;
  }
  if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
    if (errno == ECONNREFUSED) return ConnectFailure::kRefused;
    if (errno != EINPROGRESS) return ConnectFailure::kUnreachable;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    ConnectFailure waited = WaitConnected(fd, deadline, limits);
    if (waited != ConnectFailure::kNone) return waited;
  }
  return ::fcntl(fd, F_SETFL, flags) == 0 ? ConnectFailure::kNone : ConnectFailure::kUnreachable;
}

std::string NumericAddress(const addrinfo& address) {
  char text[NI_MAXHOST] = "";
  if (::getnameinfo(address.ai_addr, address.ai_addrlen, text, sizeof text, nullptr, 0,
                    NI_NUMERICHOST) != 0) {
    return {};
  }
  return address.ai_family == AF_INET6 ? "[" + std::string(text) + "]" : std::string(text);
}

}  // namespace

int ConnectFirstAddress(const addrinfo* addresses, int timeoutMs, const WaitLimits& limits,
                        std::string* numeric, ConnectFailure& failure) {
  // Refused only when every address refused; one that stayed silent makes the printer
  // unreachable rather than absent.
  failure = ConnectFailure::kRefused;
  for (const addrinfo* a = addresses; a != nullptr; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      failure = ConnectFailure::kUnreachable;
      continue;
    }
    ConnectFailure result = ConnectWithin(fd, *a, timeoutMs, limits);
    if (result == ConnectFailure::kNone) {
      if (numeric != nullptr) *numeric = NumericAddress(*a);
      failure = ConnectFailure::kNone;
      return fd;
    }
    ::close(fd);
    if (result == ConnectFailure::kCancelled || result == ConnectFailure::kTimedOut) {
      failure = result;
      return -1;
    }
    if (result == ConnectFailure::kUnreachable) failure = result;
  }
  return -1;
}

}  // namespace qndv
