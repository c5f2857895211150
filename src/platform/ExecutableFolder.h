#pragma once

#include <string>

namespace qndv::platform {

/// The folder of the running executable, with a trailing '/'; empty when unknown.
std::string ExecutableFolder();

}  // namespace qndv::platform
