#pragma once

#include <string_view>

namespace qndv {

/// JP, AP, CL and TC_DMO_EN: the folder, stacker and baler finisher; every other
/// edition has the programmable finisher.
bool HasFolderFinisher(std::string_view edition);

/// AP, CL and TC_DMO_EN: a folder program may stand in for the folder settings.
bool HasFolderProgramChoice(std::string_view edition);

}  // namespace qndv
