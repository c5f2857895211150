/*
 * Derives the registry settings key from the edition text in Res.ini and the product version. The
 * edition picks one of two roots, and the version is appended as "major.minor", so version 3 and 1
 * gives the subkey "3.1".
 */
#include "core/config/SettingsKey.h"

#include <cstdio>

#include "ProductVersion.h"
#include "core/config/ResourceStrings.h"

namespace qndv {

std::string GetEditionKey() { return Resources().Edition(); }

std::string SettingsKeyPathFor(const std::string& edition, int versionMajor, int versionMinor) {
  // The edition must equal kDemoEdition exactly: any other text, including an empty one, selects
  // the second root.
  std::string root = edition == kDemoEdition ? "Software\\Tavrin Corporation\\QN-Dravelle"
                                             : "Software\\Merrow Tavrin\\QN-Dravelle";
  char version[32];
  std::snprintf(version, sizeof version, "%d.%d", versionMajor, versionMinor);
  return root + "\\" + version;
}

std::string GetSettingsKeyPath() {
  return SettingsKeyPathFor(GetEditionKey(), kVersionMajor, kVersionMinor);
}

}  // namespace qndv
