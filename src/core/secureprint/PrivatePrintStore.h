#pragma once

#include <string>

#include "core/secureprint/SecurePrintSettings.h"

namespace qndv {

class CRegistry;

/// The registry value, under the settings key of the current user, that holds the
/// private print record.
inline constexpr const char* kPrivatePrintValue = "UserSettingInfo";

/// Loads the stored record over `settings` (the start values); a missing, empty or
/// damaged record leaves them as they are.
void LoadPrivatePrintSettings(CRegistry& registry, const std::string& settingsKey,
                              PrivatePrintSettings& settings);

/// Stores `settings` as the 99-byte record. Returns 0 when stored, else the message id
/// of why not: a record too long for its 99 bytes is refused whole, so the record stored
/// before stays intact.
int StorePrivatePrintSettings(CRegistry& registry, const std::string& settingsKey,
                              const PrivatePrintSettings& settings, const std::string& loginName);

}  // namespace qndv
