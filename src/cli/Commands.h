#pragma once

#include <string>
#include <vector>

namespace qndv::cli {

// The commands of qndv; each takes the arguments after its name and returns the exit status.
int RunCompose(const std::vector<std::string>& args);
int RunConfig(const std::vector<std::string>& args);
int RunPrinters(const std::vector<std::string>& args);
int RunOwners(const std::vector<std::string>& args);
int RunPrivatePrint(const std::vector<std::string>& args);
int RunModels(const std::vector<std::string>& args);

}  // namespace qndv::cli
