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
  /// The transfer starts: `total` bytes, one Step for every `step` bytes.
  virtual void Start(std::uint64_t total, std::uint32_t step) = 0;
  /// One more block went to the printer.
  virtual void Step() = 0;
  /// The printer has the whole file.
  virtual void Complete() = 0;
  /// True once the user pressed Cancel; asked before each block and while waiting.
  virtual bool IsCancelled() = 0;
};

/// Stores the local file as remoteDirectory/remoteFile on the printer. True on success
/// and on Cancel (a normal end; the printer keeps what it received). False on failure,
/// with `errorText` set to what went wrong (at most 1023 bytes, lines separated by
/// "\n", no line end at the end): libcurl's text for the failure, its details and the
/// printer's error reply when there is one. Every wait is bounded.
bool UploadJobFile(const UploadRequest& request, UploadProgress& progress, std::string& errorText);

}  // namespace qndv
