/*
 * Works out how long the next wait slice of a WaitLimits may last.
 */
#include "core/transport/WaitLimits.h"

#include <algorithm>

namespace qndv {

int WaitLimits::SliceMs() const {
  if (deadline == Clock::time_point::max()) return kSliceMs;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // A deadline already passed gives 0; with 10 ms left this gives 10.
  return static_cast<int>(std::clamp<long long>(left, 0, kSliceMs));
}

}  // namespace qndv
