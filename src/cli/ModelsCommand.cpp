#include <iostream>

#include "cli/Commands.h"
#include "cli/ComposeCommand.h"

namespace qndv::cli {

int RunModels(const std::vector<std::string>&) {
  std::cerr << "not available yet" << std::endl;
  return kExitFailed;
}

}  // namespace qndv::cli
