#pragma once

#include <string>

namespace qndv {

/// The edition that keeps its settings below the Tavrin Corporation root.
inline constexpr const char* kDemoEdition = "TC_DMO_EN";

/// The edition text of this installation: [Version] Comments of Res.ini in the program
/// folder, read once; empty for an ordinary edition without one. Compared byte for byte.
std::string GetEditionKey();

/// The settings key below a registry root: "Software\Tavrin Corporation\QN-Dravelle" for
/// the edition "TC_DMO_EN", else "Software\Merrow Tavrin\QN-Dravelle"; then a backslash
/// and the version subkey "major.minor".
std::string SettingsKeyPathFor(const std::string& edition, int versionMajor, int versionMinor);

/// The settings key of this program: its edition and its own product version. Built afresh
/// on every call.
std::string GetSettingsKeyPath();

}  // namespace qndv
