#pragma once

#include <cstdint>

namespace qndv {

/// What the rotation needs to know of one log file.
struct LogFileState {
  long lines = 0;            ///< lines in the file; an unterminated last line counts
  bool endsOpen = false;     ///< the last line lacks its line feed (edited by hand)
  std::int64_t mtimeNs = 0;  ///< last modification, ns since the epoch; 0 when unknown
};

/// Where the next line goes.
struct LogChoice {
  bool second = false;  ///< the second file, else the first
  bool afresh = false;  ///< empty the target before the line is written
};

/// Picks the file for the next line: the first file fills to `maxLines`, then the second,
/// then the older of the two is emptied and refilled. Full means exactly `maxLines`
/// lines: a file made longer by hand is not full. With the first file empty (deleted by
/// hand) lines go on into the second file while it holds any.
LogChoice ChooseLogTarget(const LogFileState& first, const LogFileState& second, long maxLines);

}  // namespace qndv
