#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qndv::cli {

/// Exit statuses of `qndv` commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCancelled = 130;

/// Prints a usage error of `qndv command` as "[905] why" with a pointer to its help, and
/// returns kExitUsage.
int UsageError(const std::string& command, const std::string& why);

/// The value of the option at `args[i]`: the next argument, with `i` moved onto it;
/// false when there is none.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& value);

/// What a command of the form `qndv COMMAND [--json] ARGUMENT` was given.
struct JsonAndArgument {
  std::string argument;
  bool json = false;
};

/// Parses `[--json] ARGUMENT` (`what` names the argument in messages, e.g. "HOST");
/// --help prints `help`. An exit status when the command ends here.
std::optional<int> ParseJsonAndArgument(const std::vector<std::string>& args,
                                        const std::string& command, const char* help,
                                        const std::string& what, JsonAndArgument& parsed);

}  // namespace qndv::cli
