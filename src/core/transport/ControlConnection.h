#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qndv {

/// The FTP control connection of a status query. It sends command lines and gathers the
/// printer's replies in one buffer of 2048 bytes. It waits for the next piece of a reply
/// at most 500 ms at a time, reads a piece the moment it arrives, and gives up after a
/// bounded number of waits in which nothing came.
class ControlConnection {
 public:
  /// Room for one reply; what a longer reply sends beyond it is not kept.
  static constexpr size_t kReplyCapacity = 2048;
  /// The longest single wait for the next piece of a reply.
  static constexpr int kWaitMs = 500;

  /// `maxWaits`: how many waits of kWaitMs in which nothing arrives one reply may take.
  explicit ControlConnection(int maxWaits);
  /// Closes the connection when it is still open.
  ~ControlConnection();
  ControlConnection(const ControlConnection&) = delete;
  ControlConnection& operator=(const ControlConnection&) = delete;

  /// Resolves `host` (a name, IPv4 or IPv6 text) for `port` and connects to the first of
  /// its addresses that accepts within `timeoutMs`. `address`, when given, receives the
  /// numeric address connected to. False when the name does not resolve or nothing
  /// accepts.
  bool Connect(const std::string& host, int port, int timeoutMs, std::string* address);

  /// Sends `line` as it is. False when the printer has gone.
  bool Send(std::string_view line);

  /// Empties the reply buffer (all zero) for the reply to the next command.
  void StartReply();
  /// Waits for the next piece of the reply and appends it to the buffer. False when the
  /// printer closed the connection, the connection failed, nothing came in `maxWaits`
  /// waits, or the buffer was already full.
  bool ReadPiece();
  /// The reply gathered since StartReply.
  std::string_view Reply() const { return {buffer_.data(), length_}; }
  /// True when the reply fills the buffer: nothing more of it can be kept.
  bool ReplyFull() const { return length_ == kReplyCapacity; }

  /// Reads and drops the rest of a reply too long for the buffer, up to the line end of
  /// its last line, so that it is not taken for the reply to the next command. Keeps
  /// Reply() as it is. True at once when the reply is whole; false as for ReadPiece.
  bool SkipRestOfReply();

  /// Shuts the connection down in both directions and closes it.
  void Close();

 private:
  /// Waits until bytes (or the end of the connection) can be read; false after
  /// `maxWaits` empty waits of this reply.
  bool WaitReadable();
  /// Receives at most `capacity` bytes into `into`; the count, or 0 when the
  /// connection ended or failed.
  size_t Receive(char* into, size_t capacity);

  int fd_ = -1;
  int maxWaits_;
  int emptyWaits_ = 0;
  std::array<char, kReplyCapacity + 1> buffer_{};  // + 1: the text always ends with a zero
  size_t length_ = 0;
};

}  // namespace qndv
