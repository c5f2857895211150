/*
 * Places the system profile file in a fixed subfolder of the configuration folder and passes
 * reads, writes and key deletions to the private-profile functions, each on that one path.
 */
#include "platform/SystemProfile.h"

#include "platform/ConfigFolder.h"
#include "platform/PrivateProfile.h"

namespace qndv::platform {

std::string SystemProfileFolder() { return ConfigHomeFolder() + "QN-Dravelle/"; }

std::string SystemProfilePath() { return SystemProfileFolder() + "win.ini"; }

std::optional<std::string> GetSystemProfileString(const std::string& section,
                                                  const std::string& key) {
  return ReadProfileString(SystemProfilePath(), section, key);
}

bool WriteSystemProfileString(const std::string& section, const std::string& key,
                              const std::string& value) {
  // The folder is made before the write, and when making it fails the && returns false without
  // trying the write.
  return CreateFolderPath(SystemProfileFolder()) &&
         WriteProfileString(SystemProfilePath(), section, key, value);
}

bool DeleteSystemProfileKey(const std::string& section, const std::string& key) {
  return DeleteProfileKey(SystemProfilePath(), section, key);
}

}  // namespace qndv::platform
