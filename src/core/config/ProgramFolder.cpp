#include "core/config/ProgramFolder.h"

#include <cstdlib>

#include "platform/ExecutableFolder.h"

namespace qndv {

std::string GetProgramFolder() {
  const char* home = std::getenv("QNDV_HOME");
  std::string folder = (home && *home) ? home : platform::ExecutableFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string GetSettingsFolder() { return GetProgramFolder() + "PrinterSetting/"; }

}  // namespace qndv
