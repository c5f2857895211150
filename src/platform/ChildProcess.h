#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qndv::platform {

/// How a child program ended.
struct ChildResult {
  bool started = false;    ///< false: the program could not be started
  bool cancelled = false;  ///< the caller asked to stop it, and it was ended
  int exitStatus = -1;     ///< its exit status, or 128 + the signal that ended it
};

/// Starts `argv` (the program first; no shell) and waits for it to end, without a time
/// limit. `keepWaiting` is asked every 20 ms; when it answers false the program is ended
/// (SIGTERM, then SIGKILL after five seconds) and the result says cancelled.
ChildResult RunChild(const std::vector<std::string>& argv,
                     const std::function<bool()>& keepWaiting = {});

}  // namespace qndv::platform
