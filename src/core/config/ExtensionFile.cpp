#include "core/config/ExtensionFile.h"

#include <strings.h>

#include "core/config/ProgramFolder.h"
#include "core/model/CProfile.h"

namespace qndv {

std::string ExtensionFilePath() { return GetProgramFolder() + "QNDVExtensionFile.ini"; }

bool IsFirmwareInstallMode() {
  int mode = 0;
  CProfile(ExtensionFilePath()).GetInt("FWInst", "FWInstMODE", mode);
  return mode != 0;
}

ExtensionTable ExtensionTable::Load(const std::string& iniPath) {
  CProfile ini(iniPath);
  std::vector<std::string> names;
  ini.GetKeys("Data Format", names);
  std::vector<Format> formats;
  for (const std::string& name : names) {
    Format format{name, {}};
    std::string list = ini.GetString("Data Format", name, "");
    size_t start = 0;
    while (start <= list.size()) {
      size_t end = list.find_first_of(".\n", start);
      if (end == std::string::npos) end = list.size();
      std::string ext = list.substr(start, end - start);
      if (!ext.empty()) format.extensions.push_back(ext);
      start = end + 1;
    }
    formats.push_back(std::move(format));
  }
  return ExtensionTable(std::move(formats));
}

std::string ExtensionTable::FormatOf(const std::string& fileName) const {
  size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || fileName.find('/', dot) != std::string::npos) return {};
  std::string ext = fileName.substr(dot + 1);
  for (const Format& format : formats_) {
    for (const std::string& e : format.extensions) {
      if (::strcasecmp(e.c_str(), ext.c_str()) == 0) return format.name;
    }
  }
  return {};
}

}  // namespace qndv
