#pragma once

#include <string>

namespace qndv::cli {

/// Exit statuses of `qndv` commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCancelled = 130;

/// Prints a usage error of `qndv command` as "[905] why" with a pointer to its help, and
/// returns kExitUsage.
int UsageError(const std::string& command, const std::string& why);

}  // namespace qndv::cli
