#pragma once

#include <string>

namespace qndv {

/// The version the about box shows (inserted into resource string 103): the first three
/// numbers of the product version as "1.2.3"; in firmware installation mode all four and
/// resource string 696 as "1.2.3.4 (text)".
std::string AboutVersionText(bool firmwareInstallMode);

}  // namespace qndv
