#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qndv::test {

/// The simulated printer (tools/printer-sim) on a free port of `host`, running for the
/// lifetime of this object. Its output is collected as it comes, so it never blocks.
class PrinterSim {
 public:
  /// Starts it with `--host host --port 0` and `options`, and waits (a bounded time)
  /// for the line that names its port. Throws when it does not come.
  explicit PrinterSim(const std::string& host, const std::vector<std::string>& options = {});
  /// Stops it: SIGTERM, then SIGKILL when it lingers.
  ~PrinterSim();
  PrinterSim(const PrinterSim&) = delete;
  PrinterSim& operator=(const PrinterSim&) = delete;

  int Port() const { return port_; }
  /// Everything it printed on standard output so far.
  std::string Output() const;
  /// Waits (a bounded time) until its output holds `text`; false when it does not come.
  bool WaitForOutput(const std::string& text) const;

 private:
  void Drain(int fd);
  void Stop();

  pid_t pid_ = -1;
  int port_ = 0;
  std::thread reader_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::string output_;
  bool ended_ = false;
};

}  // namespace qndv::test
