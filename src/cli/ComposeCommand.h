#pragma once

#include <string>
#include <vector>

namespace qndv::cli {

/// Exit statuses of `qndv` commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCancelled = 130;

}  // namespace qndv::cli
