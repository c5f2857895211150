/*
 * Creates and checks the installation key under HKEY_LOCAL_MACHINE and keeps the user's
 * InstallPath value equal to the program folder. CheckInstallation is the start-up gate, and it
 * calls RecordInstallPath once the key is found.
 */
#include "core/config/Installation.h"

#include "core/config/CRegistry.h"
#include "core/config/ConfigValues.h"
#include "core/config/ResourceIds.h"
#include "core/config/SettingsKey.h"
#include "core/ui/UserInterface.h"

namespace qndv {

bool IsInstalled() {
  return CRegistry().KeyExists(RegistryRoot::LocalMachine, GetSettingsKeyPath());
}

bool CreateInstallationKey() {
  if (!CRegistry().CreateKey(RegistryRoot::LocalMachine, GetSettingsKeyPath())) return false;
  for (ConfigId id : {ConfigId::FtpUserName, ConfigId::FtpPassword}) {
    // Only a missing value gets its default; a stored one, even an empty one, is kept. The first
    // failed write stops the step.
    if (!ReadStoredText(id) && !WriteText(id, DefaultText(id))) return false;
  }
  return true;
}

void RecordInstallPath() {
  // Failure goes untold, as every registry write of the program.
  if (ReadStoredText(ConfigId::InstallPath) != DefaultText(ConfigId::InstallPath)) {
    WriteText(ConfigId::InstallPath, DefaultText(ConfigId::InstallPath));
  }
}

bool CheckInstallation(UserInterface& ui) {
  if (!IsInstalled()) {
    ui.ShowMessage(res::kNotInstalled, MessageIcon::Error,
                   {GetSettingsKeyPath(), CRegistry::FilePath(RegistryRoot::LocalMachine)});
    return false;
  }
  RecordInstallPath();
  return true;
}

}  // namespace qndv
