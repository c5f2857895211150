#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/transport/AddressConnect.h"
#include "core/transport/WaitLimits.h"

namespace qndv {

/// The FTP control connection of a status query. It sends command lines and gathers the
/// printer's replies in one buffer of 2048 bytes. It reads a piece the moment it
/// arrives, gives up on a reply after a bounded silence, and every wait ends when the
/// limits say so (the whole dialogue's deadline, Cancel).
class ControlConnection {
 public:
  /// Why the connection could not be made, or why the last wait ended without bytes.
  enum class End {
    kNone,
    kNotResolved,  ///< the name is not known
    kRefused,      ///< every address refused the connection
    kUnreachable,  ///< no address answered in time
    kSilent,       ///< the printer said nothing for too long
    kClosed,       ///< the printer closed the connection, or it failed
    kCancelled,    ///< the user stopped the dialogue
    kTimedOut,     ///< the whole dialogue took too long
  };

  /// Room for one reply; what a longer reply sends beyond it is not kept.
  static constexpr size_t kReplyCapacity = 2048;
  /// The unit of silence a reply may take.
  static constexpr int kWaitMs = 500;

  /// `maxWaits`: how many times kWaitMs of silence one reply may take. `limits` bound
  /// every wait, the connection's included.
  ControlConnection(int maxWaits, WaitLimits limits);
  /// Closes the connection when it is still open.
  ~ControlConnection();
  ControlConnection(const ControlConnection&) = delete;
  ControlConnection& operator=(const ControlConnection&) = delete;

  /// Resolves `host` (a name, IPv4 or IPv6 text) for `port` and connects to the first of
  /// its addresses that accepts within `timeoutMs`. `address`, when given, receives the
  /// numeric address connected to. False when the name does not resolve or nothing
  /// accepts; LastEnd() says which.
  bool Connect(const std::string& host, int port, int timeoutMs, std::string* address);

  /// Why the last Connect or wait ended without success.
  End LastEnd() const { return end_; }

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
  /// Waits until bytes (or the end of the connection) can be read; false after the
  /// reply's silence limit, at the deadline or on Cancel.
  bool WaitReadable();
  /// Receives at most `capacity` bytes into `into`; the count, or 0 when the
  /// connection ended or failed.
  size_t Receive(char* into, size_t capacity);

  int fd_ = -1;
  std::chrono::milliseconds silenceLimit_;
  std::chrono::steady_clock::duration silent_{};  // of this reply so far
  WaitLimits limits_;
  End end_ = End::kNone;
  std::array<char, kReplyCapacity + 1> buffer_{};  // + 1: the text always ends with a zero
  size_t length_ = 0;
};

}  // namespace qndv
