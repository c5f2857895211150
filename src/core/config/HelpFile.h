#pragma once

#include <string>

namespace qndv {

/// The user guide that Help opens: "help/index.html" in the program folder.
std::string HelpFilePath();

}  // namespace qndv
