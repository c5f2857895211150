#pragma once

#include <string>
#include <vector>

namespace qndv {

class CPrintJob;
class CProfile;

inline constexpr const char* kDefaultSettingsFile = "default.org";
inline constexpr const char* kFirmwareSettingsFile = "FWInstall.org";
inline constexpr const char* kUserSettingsExtension = ".prn";

/// Appends the title (name without extension) of every entry of `folder` whose
/// extension, from the last '.', equals `extension` without regard to case, in the
/// order the folder lists them.
void ListFilesByExtension(const std::string& folder, const std::string& extension,
                          std::vector<std::string>& titles);

/// The choices of the main window's settings list: the firmware-install entry when
/// that mode is on, the default settings' display name, then every user preset.
std::vector<std::string> SettingsChoices(bool firmwareInstallMode);

/// Maps a settings choice to its file and records it in `job` (settings kind 1 for the
/// default and firmware settings, 0 for a user preset). False, with the path left as it
/// was, when the file is missing or has no [QNDV] "RAVOV Version".
bool ResolveSettingsFile(const std::string& choice, CPrintJob& job, bool firmwareInstallMode);

/// The same for a settings file given by path: the default and firmware files are
/// recognised by their names.
bool ResolveSettingsPath(const std::string& path, CPrintJob& job);

/// Resolves a settings choice: a path when it holds a '/', else a name of the list.
bool ResolveSettings(const std::string& choice, CPrintJob& job, bool firmwareInstallMode);

/// Gives a settings file made before the second stamp existed the second stamp's keys,
/// once: nothing changes when [Stamp] already has "Stamp2ID".
void EnsureSecondStampKeys(const CProfile& settings);

}  // namespace qndv
