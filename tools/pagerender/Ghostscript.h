#pragma once

#include <string>
#include <vector>

#include "PrintSetup.h"
#include "core/pdf/PageRenderCommand.h"

namespace qndv::pagerender {

/// Ghostscript as PageRender runs it: a child process, started without a shell, that
/// renders a page range of a PDF into one multi-page CCITT Group 4 TIFF file.
class Ghostscript {
 public:
  /// The program: $QNDV_GHOSTSCRIPT when set and not empty, else "gs" on the PATH.
  static std::string Program();

  /// The arguments (the program first) that render `request`'s pages into `outputPath`
  /// on the paper and at the resolution of `setup`: each page's crop box fitted to the
  /// paper, which is fixed, and shown as the page's rotation says.
  static std::vector<std::string> Arguments(const PageRenderRequest& request,
                                            const PrintSetup& setup, const std::string& outputPath);

  /// From now on a request to stop this program (SIGTERM, SIGINT, SIGHUP) is noted, not
  /// obeyed at once, and passed on to Ghostscript while it runs: the program ends when it
  /// has cleaned up after it.
  static void CatchStopSignals();

  /// Runs `argv` with no input and its output on this program's stderr, and waits for it.
  /// True when it ended with status 0; else `error` says why. Starts nothing once a stop
  /// was requested.
  static bool Run(const std::vector<std::string>& argv, std::string* error);

  /// The stop signal this program got since CatchStopSignals, 0 when none.
  static int StopSignal();
};

}  // namespace qndv::pagerender
