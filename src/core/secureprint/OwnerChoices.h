#pragma once

#include <string>
#include <vector>

namespace qndv {

/// The owner names the main window offers: the registered ones in their order, or, when
/// none is registered, the login name (as shown and sent).
std::vector<std::string> OfferedOwnerNames();

}  // namespace qndv
