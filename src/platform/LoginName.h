#pragma once

#include <string>

namespace qndv::platform {

/// The name of the account the program runs under; empty when it cannot be found.
std::string LoginName();

}  // namespace qndv::platform
