/*
 * Builds the about box version text from the product version numbers, adding the fourth number and
 * the firmware-mode resource text only in firmware install mode.
 */
#include "core/config/AboutVersion.h"

#include "ProductVersion.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"

namespace qndv {

std::string AboutVersionText(bool firmwareInstallMode) {
  std::string text = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                     std::to_string(kVersionPatch);
  if (firmwareInstallMode) {
    text +=
        "." + std::to_string(kVersionTweak) + " (" + Resources().Get(res::kFirmwareModeText) + ")";
  }
  return text;
}

}  // namespace qndv
