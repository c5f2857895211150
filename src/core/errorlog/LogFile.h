#pragma once

#include <string>
#include <string_view>

#include "core/errorlog/LogRotation.h"

namespace qndv {

/// Counts the lines of the log file `path` and reads its modification time, creating the
/// file empty when it is missing. A file that cannot be opened counts 0 lines.
LogFileState InspectLogFile(const std::string& path);

/// Writes `line` at the end of the log file `path` (created when missing, emptied first
/// when `afresh`); a hand-edited last line without its line feed gets one first, so that
/// every entry stays a line of its own. Afterwards the file is newer than `other` (the
/// other log file as inspected) even when the clock ran ahead while `other` was written,
/// so that the rotation never empties the file written last. False when the line could
/// not be written.
bool AppendLogLine(const std::string& path, std::string_view line, bool afresh,
                   const LogFileState& target, const LogFileState& other);

}  // namespace qndv
