/*
 * Builds the settings list and maps a choice to a settings file on a print job. ResolveSettings
 * sends a choice holding '/' to ResolveSettingsPath and any other to ResolveSettingsFile. Both set
 * the job's settings kind, then record the path only when HasSettingsVersion accepts the file.
 * EnsureSecondStampKeys adds the missing second-stamp keys to an open profile.
 */
#include "core/model/SettingsFiles.h"

#include <dirent.h>
#include <strings.h>

#include <memory>

#include "core/config/ProgramFolder.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/joblist/CPrintJob.h"
#include "core/config/CProfile.h"

namespace qndv {

namespace {

// Passing the sentinel as the default lets any stored value, even an empty one, count as a
// version.
bool HasSettingsVersion(const std::string& path) {
  return CProfile(path).GetString("QNDV", "RAVOV Version", kNothing) != kNothing;
}

// Only '/' separates: "/x/default.org" gives "default.org", and a name without one comes back
// whole.
std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void ListFilesByExtension(const std::string& folder, const std::string& extension,
                          std::vector<std::string>& titles) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string name = entry->d_name;
    // The extension starts at the last dot: "a.b.PRN" matches ".prn" with title "a.b", and entries
    // without a dot are skipped.
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) continue;
    if (::strcasecmp(name.c_str() + dot, extension.c_str()) == 0) {
      titles.push_back(name.substr(0, dot));
    }
  }
}

std::vector<std::string> SettingsChoices(bool firmwareInstallMode) {
  std::vector<std::string> choices;
  if (firmwareInstallMode) choices.push_back(Resources().Get(res::kFirmwareSettingsName));
  choices.push_back(Resources().Get(res::kDefaultSettingsName));
  ListFilesByExtension(GetSettingsFolder(), kUserSettingsExtension, choices);
  return choices;
}

bool ResolveSettingsFile(const std::string& choice, CPrintJob& job, bool firmwareInstallMode) {
  std::string file;
  if (choice == Resources().Get(res::kDefaultSettingsName)) {
    file = kDefaultSettingsFile;
    job.SetSettingsKind(1);
  } else if (firmwareInstallMode && choice == Resources().Get(res::kFirmwareSettingsName)) {
    file = kFirmwareSettingsFile;
    job.SetSettingsKind(1);
  } else {
    // Any other choice is a preset title: "Office" becomes "Office.prn".
    file = choice + kUserSettingsExtension;
    job.SetSettingsKind(0);
  }
  std::string path = GetSettingsFolder() + file;
  // The kind is already set here, so it changes even when false is returned.
  if (!HasSettingsVersion(path)) return false;
  job.SetSettingsFilePath(path);
  return true;
}

bool ResolveSettingsPath(const std::string& path, CPrintJob& job) {
  std::string name = BaseName(path);
  // The default and firmware files are recognised by file name alone, whatever folder holds them.
  job.SetSettingsKind(name == kDefaultSettingsFile || name == kFirmwareSettingsFile ? 1 : 0);
  if (!HasSettingsVersion(path)) return false;
  job.SetSettingsFilePath(path);
  return true;
}

bool ResolveSettings(const std::string& choice, CPrintJob& job, bool firmwareInstallMode) {
  return choice.find('/') != std::string::npos
             ? ResolveSettingsPath(choice, job)
             : ResolveSettingsFile(choice, job, firmwareInstallMode);
}

void EnsureSecondStampKeys(const CProfile& settings) {
  std::vector<std::string> keys;
  settings.GetKeys("Stamp", keys);
  for (const std::string& key : keys) {
    // Any Stamp2ID, whatever its value, leaves the file as it is.
    if (key == "Stamp2ID") return;
  }
  settings.WriteString("Stamp", "Stamp2ID", "OFF");
  settings.WriteString("Stamp", "Stamp2NO", "1");
  settings.WriteString("Stamp", "Stamp2Color", "GRAY");
  settings.WriteString("Stamp", "Stamp2Date", "OFF");
  settings.WriteString("Stamp", "Stamp2Numbering", "OFF");
  settings.WriteString("Stamp", "Stamp2NumberingString", "");
  // Fifteen position keys, numbered 1 to 15.
  for (int n = 1; n <= 15; ++n) {
    settings.WriteString("Stamp", "Stamp2PositionXYRotate" + std::to_string(n), "0,0,0");
  }
}

}  // namespace qndv
