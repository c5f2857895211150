#pragma once

#include <optional>
#include <string>

namespace qndv::platform {

// The system profile ("win.ini") that the printing set-up of the program's first platform
// keeps its machine-wide choices in: the default printer is the "device" entry of the
// "windows" section ("name,driver,port"), the installed printers are the "devices" section
// ("name=driver,port"). Here it is a profile file in the user's configuration folder.
// Every call reads the file afresh, so a change made by one program is what the next one
// reads: nobody has to be told that the settings changed.

/// The folder of the system profile and of the printers' device settings, with a trailing
/// '/': the configuration folder + "QN-Dravelle/".
std::string SystemProfileFolder();

/// SystemProfileFolder() + "win.ini".
std::string SystemProfilePath();

/// The value of `key` in `section`; nothing when the file, the section or the key is absent.
std::optional<std::string> GetSystemProfileString(const std::string& section,
                                                  const std::string& key);

/// Sets `key` in `section`, creating the folder (mode 0700) and the file as needed. False
/// when it cannot be written.
bool WriteSystemProfileString(const std::string& section, const std::string& key,
                              const std::string& value);

/// Removes `key` from `section`; true also when it was not there.
bool DeleteSystemProfileKey(const std::string& section, const std::string& key);

}  // namespace qndv::platform
