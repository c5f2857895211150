/*
 * Shared argument handling for qndv commands. A usage error is printed to standard error with a
 * pointer to the command's help and ends in kExitUsage. An option's value is taken from the
 * argument after it. Commands of the form [--json] ARGUMENT are parsed into a JsonAndArgument.
 */
#include "cli/CommandLine.h"

#include <iostream>

#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"

namespace qndv::cli {

int UsageError(const std::string& command, const std::string& why) {
  std::cerr << "[" << res::kUsageError << "] " << Resources().Format(res::kUsageError, {why})
            << "\n(qndv " << command << " --help explains the command)" << std::endl;
  return kExitUsage;
}

bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& value) {
  // When the option is the last argument, there is no value: i stays where it is and value is left
  // untouched.
  if (i + 1 >= args.size()) return false;
  value = args[++i];
  return true;
}

std::optional<int> ParseJsonAndArgument(const std::vector<std::string>& args,
                                        const std::string& command, const char* help,
                                        const std::string& what, JsonAndArgument& parsed) {
  bool given = false;
  // Arguments are read in order, so an error met first wins: "-x --help" reports the unknown
  // option -x. A lone "-" is also an unknown option. std::nullopt means the command goes on with
  // parsed.
  for (const std::string& a : args) {
    if (a == "-h" || a == "--help") {
      std::cout << help;
      return kExitOk;
    } else if (a == "--json") {
      parsed.json = true;
    } else if (!a.empty() && a[0] == '-') {
      return UsageError(command, "unknown option " + a);
    } else if (given) {
      return UsageError(command, "give one " + what);
    } else {
      parsed.argument = a;
      given = true;
    }
  }
  if (!given) return UsageError(command, what + " is needed");
  return std::nullopt;
}

}  // namespace qndv::cli
