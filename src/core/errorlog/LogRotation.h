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
/// then the older of the two is emptied and refilled. A file holding `maxLines` lines or
/// more is full, so a file that grew past the limit (edited by hand) still hands over to
/// the other file instead of growing for ever. With the first file empty (deleted by hand)
/// lines go on into a second file that is not full yet.
LogChoice ChooseLogTarget(const LogFileState& first, const LogFileState& second, long maxLines);

}  // namespace qndv
