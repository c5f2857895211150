#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qndv::test {

/// A printer's FTP control port on loopback that follows a script. It accepts one
/// connection, sends the first reply of the script as its greeting and answers each
/// command line it receives with the next reply; after the script it only listens. It
/// records every byte it receives. Every wait of its own is bounded.
class FakePrinter {
 public:
  /// One answer of the printer.
  struct Reply {
    std::vector<std::string> pieces;  ///< sent one by one with a short pause between
    bool close = false;               ///< the printer closes the connection afterwards
  };
  /// A reply sent in one piece.
  static Reply Text(std::string text) { return {{std::move(text)}, false}; }
  /// A reply sent in pieces, each arriving on its own.
  static Reply Pieces(std::vector<std::string> pieces) { return {std::move(pieces), false}; }
  /// No answer at all: the printer stays silent and goes on listening.
  static Reply Silence() { return {}; }
  /// The printer closes the connection without a word.
  static Reply Close() { return {{}, true}; }

  /// Listens on `address` ("127.0.0.1" or "::1") on a free port and serves `script` on a
  /// thread of its own.
  explicit FakePrinter(std::vector<Reply> script, const std::string& address = "127.0.0.1");
  /// Stops listening and waits for the thread.
  ~FakePrinter();
  FakePrinter(const FakePrinter&) = delete;
  FakePrinter& operator=(const FakePrinter&) = delete;

  int Port() const { return port_; }

  /// Waits until the client has closed the connection (at most a few seconds) and
  /// returns every byte received, e.g. "USER Dravelle\r\nPASS QZ\r\nSS\r\n".
  std::string Transcript();
  /// How many connections the printer accepted (0 or 1).
  int Accepted() const { return accepted_.load(); }

 private:
  void Serve();
  bool SendReply(int fd, const Reply& reply);

  std::vector<Reply> script_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::mutex mutex_;
  std::string received_;
  std::thread thread_;
};

}  // namespace qndv::test
