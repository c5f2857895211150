/*
 * Finds the program's folders: a set, non-empty $QNDV_HOME or else the executable's folder, given
 * a trailing '/' unless empty, and the settings and per-user folders built on it.
 */
#include "core/config/ProgramFolder.h"

#include <cstdlib>

#include "platform/ConfigFolder.h"
#include "platform/ExecutableFolder.h"

namespace qndv {

std::string GetProgramFolder() {
  const char* home = std::getenv("QNDV_HOME");
  std::string folder = (home && *home) ? home : platform::ExecutableFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string GetSettingsFolder() { return GetProgramFolder() + "PrinterSetting/"; }

std::string GetUserConfigFolder() { return platform::ConfigHomeFolder() + "QN-Dravelle/"; }

}  // namespace qndv
