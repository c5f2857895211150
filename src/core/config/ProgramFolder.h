#pragma once

#include <string>

namespace qndv {

/// The folder that holds PrinterSetting/, the ini files and Res.ini, with a trailing
/// '/': $QNDV_HOME when set, else the folder of the running executable.
std::string GetProgramFolder();

/// The settings folder: the program folder + "PrinterSetting/".
std::string GetSettingsFolder();

}  // namespace qndv
