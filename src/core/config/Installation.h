#pragma once

namespace qndv {

class UserInterface;

/// True when the installation key (the settings key under HKEY_LOCAL_MACHINE) exists.
/// Without it the programs refuse to run with message 523.
bool IsInstalled();

/// The install step: creates the installation key and gives "FtpUserName" and
/// "FtpPassword" their defaults where they are missing (values already there stay).
/// False when the machine's registry file cannot be written.
bool CreateInstallationKey();

/// Start-up: writes "InstallPath" (HKEY_CURRENT_USER) with the program folder. The file is
/// only rewritten when the value differs, so an ordinary start costs one small read.
void RecordInstallPath();

/// The start-up check of every front end: without the installation key, message 523
/// (naming the key and the file looked in) and false; otherwise RecordInstallPath and true.
bool CheckInstallation(UserInterface& ui);

}  // namespace qndv
