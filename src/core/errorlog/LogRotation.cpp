#include "core/errorlog/LogRotation.h"

namespace qndv {

LogChoice ChooseLogTarget(const LogFileState& first, const LogFileState& second, long maxLines) {
  // Full means exactly maxLines: a file that was made longer by hand is not full and
  // simply grows.
  if (first.lines == 0) return {second.lines > 0, false};
  if (first.lines != maxLines) return {false, false};
  if (second.lines != maxLines) return {true, false};
  // Both full: the older one starts again. Equal times fall to the second file.
  return {!(first.mtimeNs < second.mtimeNs), true};
}

}  // namespace qndv
