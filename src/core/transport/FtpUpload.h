#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace qndv {

/// Where and how one job file goes to the printer.
struct UploadRequest {
  std::string host;  ///< printer name, IPv4 or IPv6 address (with or without brackets)
  int port = 21;
  std::string userName;
  std::string password;
  std::string modelCode;        ///< "Alder" uploads in passive mode, every other model active
  std::string remoteDirectory;  ///< the queue folder, e.g. "plt03p"
  std::string remoteFile;       ///< the name the printer stores the job under
  std::string localFile;        ///< the composed job file
  std::chrono::seconds connectTimeout{10};  ///< per connection, login included
};

/// The progress of one upload. Every call comes from the upload thread, so an
/// implementation that shows it elsewhere must hand it over thread-safely.
class UploadProgress {
 public:
  virtual ~UploadProgress();
  /// The transfer starts: `total` bytes, counted in steps of `step` bytes.
  virtual void Start(std::uint64_t total, std::uint32_t step) = 0;
  /// `steps` more steps went to the printer (the bytes travel in larger blocks).
  virtual void Advance(std::uint64_t steps) = 0;
  /// The printer has the whole file.
  virtual void Complete() = 0;
  /// True once the user pressed Cancel; asked before each block and at least every
  /// 25 ms while waiting.
  virtual bool IsCancelled() = 0;
};

/// How an upload ended. The kinds are what the send driver tells the user about; they
/// come from libcurl's result codes, never from its texts.
enum class UploadStatus {
  kSent,                 ///< the printer has the whole file
  kCancelled,            ///< Cancel: the transfer was broken off so that the printer sees it cut
  kLoginRefused,         ///< the printer refused the user name or password
  kUnreachable,          ///< no connection, or the printer never said a word
  kQueueFolderMissing,   ///< the printer has no such queue folder
  kTransferBroken,       ///< the connection broke or stalled during the transfer
  kRemoteNameRefused,    ///< the printer refused to store a file of that name
  kLocalFileUnreadable,  ///< the job file could not be read
  kInvalidHost,          ///< the host is neither a name nor an address (nothing was sent)
  kInvalidLogin,         ///< the user name or password holds a control byte (nothing was sent)
};

struct UploadResult {
  UploadStatus status = UploadStatus::kSent;
  /// For a failure reported by libcurl: its own text, one line; else "".
  std::string detail;
  std::uint64_t bytesSent = 0;   ///< what the printer was given
  std::uint64_t bytesTotal = 0;  ///< the job file's size
};

/// Stores the local file as remoteDirectory/remoteFile on the printer. The bytes travel
/// in large blocks; progress counts steps of 4096 bytes. Cancel breaks the data
/// connection off with a reset, so that the printer sees an incomplete transfer and
/// not a short file. Every wait is bounded.
UploadResult UploadJobFile(const UploadRequest& request, UploadProgress& progress);

}  // namespace qndv
