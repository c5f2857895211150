/*
 * Runs a scripted FTP control port on loopback for tests. The constructor binds a listening socket
 * to a free port and starts Serve on its own thread; Serve accepts one connection, sends the first
 * reply as greeting, then answers each received command line with the next reply, appending every
 * received byte to received_ under mutex_. All its waits use short polls and an idle limit, so the
 * thread ends on stop_, on the client closing, or after ten idle seconds. Transcript and the
 * destructor both join the thread before reading the transcript or closing the listener.
 */
#include "FakePrinter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace qndv::test {

namespace {

// The printer's own waits: each poll is short, so that stopping is quick, and it gives
// up when nothing happens for this long.
constexpr int kPollMs = 50;
// Counts from the last byte received, or from the start while waiting for the connection.
constexpr auto kIdleLimit = std::chrono::seconds(10);
// The pause between the pieces of a reply, so that each piece travels on its own.
constexpr auto kPiecePause = std::chrono::milliseconds(30);

// Returns the listening socket, or -1 with errno set; on success `port` holds the port the kernel
// picked.
int Listen(const std::string& address, int& port) {
  sockaddr_storage storage{};
  socklen_t length = 0;
  // An address with a ':' is taken as IPv6, such as "::1"; otherwise IPv4.
  int family = address.find(':') == std::string::npos ? AF_INET : AF_INET6;
  if (family == AF_INET) {
    auto* in = reinterpret_cast<sockaddr_in*>(&storage);
    in->sin_family = AF_INET;
    if (::inet_pton(AF_INET, address.c_str(), &in->sin_addr) != 1) return -1;
    length = sizeof *in;
  } else {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    in6->sin6_family = AF_INET6;
    if (::inet_pton(AF_INET6, address.c_str(), &in6->sin6_addr) != 1) return -1;
    length = sizeof *in6;
  }
  int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int on = 1;
  // Keeps an IPv6 socket from also taking IPv4 connections on the same port.
  if (family == AF_INET6) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
  // The zeroed storage asks for port 0, so the kernel picks a free port, which getsockname then
  // reads back.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(fd, 4) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&storage)->sin_port
                                 : reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
  return fd;
}

}  // namespace

FakePrinter::FakePrinter(std::vector<Reply> script, const std::string& address)
    : script_(std::move(script)) {
  listener_ = Listen(address, port_);
  if (listener_ < 0) {
    throw std::runtime_error("the fake printer cannot listen on " + address + ": " +
                             std::strerror(errno));
  }
  // Started last, so Serve sees listener_ and script_ already set.
  thread_ = std::thread([this] { Serve(); });
}

FakePrinter::~FakePrinter() {
  // Serve checks stop_ on every poll of at most kPollMs, so the join below waits no longer than
  // about one poll.
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
  ::close(listener_);
}

std::string FakePrinter::Transcript() {
  // Joining waits for Serve to end, which happens when the client closes, on stop_, or at the idle
  // limit.
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

// Sends the pieces with a pause between them and returns whether the connection should stay open:
// false on a short send or when the reply asks to close.
bool FakePrinter::SendReply(int fd, const Reply& reply) {
  for (size_t i = 0; i < reply.pieces.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(kPiecePause);
    const std::string& piece = reply.pieces[i];
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE.
    if (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(piece.size())) {
      return false;
    }
  }
  return !reply.close;
}

void FakePrinter::Serve() {
  auto idleSince = std::chrono::steady_clock::now();
  int fd = -1;
  while (fd < 0) {
    // Gives up without accepting anything if stopped or nothing connected within the idle limit.
    if (stop_.load() || std::chrono::steady_clock::now() - idleSince > kIdleLimit) return;
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) > 0) fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  }
  accepted_.store(1);
  int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  size_t next = 0;
  // With an empty script there is no greeting and the printer only listens.
  bool open = next == script_.size() || SendReply(fd, script_[next++]);
  std::string line;
  idleSince = std::chrono::steady_clock::now();
  while (open && !stop_.load() && std::chrono::steady_clock::now() - idleSince <= kIdleLimit) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    char piece[256];
    ssize_t received = ::recv(fd, piece, sizeof piece, 0);
    // Zero means the client closed the connection; a negative value is an error, and both end the
    // loop.
    if (received <= 0) break;
    idleSince = std::chrono::steady_clock::now();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.append(piece, static_cast<size_t>(received));
    }
    // Each whole command line gets the next reply of the script.
    line.append(piece, static_cast<size_t>(received));
    // One recv may hold several command lines; each gets its own reply, and an unfinished line
    // stays in `line` until its newline arrives.
    for (size_t end = line.find('\n'); open && end != std::string::npos; end = line.find('\n')) {
      line.erase(0, end + 1);
      if (next < script_.size()) open = SendReply(fd, script_[next++]);
    }
  }
  ::close(fd);
}

}  // namespace qndv::test
