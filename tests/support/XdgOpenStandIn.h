#pragma once

#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include "TestSupport.h"

namespace qndv::test {

/// A folder to put on PATH in place of the real one, so that no browser ever opens.
/// With Install(), it holds an "xdg-open" that writes the number of its arguments and
/// each argument into a file, one per line, and opens nothing.
class XdgOpenStandIn {
 public:
  /// The folder, for PATH.
  const std::string& Folder() const { return bin_.Path(); }

  void Install() const {
    const std::string script = bin_ / "xdg-open";
    // Written beside and moved into place, so a reader never sees half of it.
    WriteFile(script, "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\n' \"$#\" \"$@\" > \"" +
                          (bin_ / "opened.tmp") + "\" && mv \"" + (bin_ / "opened.tmp") + "\" \"" +
                          (bin_ / "opened") + "\"\n");
    ::chmod(script.c_str(), 0755);
  }

  /// True once the stand-in has run.
  bool Ran() const { return FileExists(bin_ / "opened"); }

  /// What the stand-in wrote ("1\nURL\n"), waiting for it a generous while: the opener
  /// is not waited for by the program. Empty when it did not run.
  std::string Opened() const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Ran() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Ran() ? ReadFile(bin_ / "opened") : "";
  }

 private:
  TempDir bin_;
};

}  // namespace qndv::test
