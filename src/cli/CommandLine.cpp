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

}  // namespace qndv::cli
