/*
 * Maps file names to data formats through the [Data Format] section of the extension ini file, and
 * reads the firmware-install value from the configuration table. Load turns each key's value into
 * a list of extensions and Save joins them back with '.', so a table read by Load and written by
 * Save keeps its formats and extensions in order. FormatOf only searches the table already loaded
 * and touches no file.
 */
#include "core/config/ExtensionFile.h"

#include <strings.h>

#include "core/config/ConfigValues.h"
#include "core/config/CProfile.h"
#include "platform/PrivateProfile.h"

namespace qndv {

std::string ExtensionFilePath() { return ConfigFilePath(ConfigStore::ExtensionFile); }

bool IsFirmwareInstallMode() { return ReadNumber(ConfigId::FirmwareInstallMode) != 0; }

ExtensionTable ExtensionTable::Load(const std::string& iniPath) {
  const char* section = Describe(ConfigId::DataFormats).section;
  CProfile ini(iniPath);
  std::vector<std::string> names;
  ini.GetKeys(section, names);
  std::vector<Format> formats;
  for (const std::string& name : names) {
    Format format{name, {}};
    std::string list = ini.GetString(section, name, "");
    size_t start = 0;
    // The loop goes one step past the last separator to take the tail: "pdf.PDF." gives "pdf" and
    // "PDF", and the empty piece after the final dot is dropped.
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

bool ExtensionTable::Save(const std::string& iniPath) const {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const Format& format : formats_) {
    std::string list;
    for (const std::string& ext : format.extensions) list += (list.empty() ? "" : ".") + ext;
    entries.emplace_back(format.name, list);
  }
  return platform::WriteProfileSection(iniPath, Describe(ConfigId::DataFormats).section, entries);
}

std::string ExtensionTable::FormatOf(const std::string& fileName) const {
  size_t dot = fileName.rfind('.');
  // A dot followed by a later '/' lies in a folder name, so "dir.v2/readme" has no extension.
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
