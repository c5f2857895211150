#include "core/errorlog/LogRotation.h"

namespace qndv {

LogChoice ChooseLogTarget(const LogFileState& first, const LogFileState& second, long maxLines) {
  bool firstFull = first.lines >= maxLines;
  bool secondFull = second.lines >= maxLines;
  if (first.lines == 0) return {second.lines > 0 && !secondFull, false};
  if (!firstFull) return {false, false};
  if (!secondFull) return {true, false};
  // Both full: the older one starts again. Equal times fall to the second file.
  return {!(first.mtimeNs < second.mtimeNs), true};
}

}  // namespace qndv
