#pragma once

#include <string>

namespace qndv {

/// The folder that holds PrinterSetting/, the ini files and Res.ini, with a trailing
/// '/': $QNDV_HOME when set, else the folder of the running executable.
std::string GetProgramFolder();

/// The settings folder: the program folder + "PrinterSetting/".
std::string GetSettingsFolder();

/// The user's own folder of this program, with a trailing '/': the configuration folder
/// ($XDG_CONFIG_HOME, else ~/.config) + "QN-Dravelle/". It holds the registry files of
/// every root but HKEY_LOCAL_MACHINE.
std::string GetUserConfigFolder();

}  // namespace qndv
