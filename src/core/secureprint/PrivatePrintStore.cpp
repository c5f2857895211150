/*
 * Keeps the private print record as a binary registry value of the current user, converting it
 * through PrivatePrintRecord in both directions.
 */
#include "core/secureprint/PrivatePrintStore.h"

#include "core/config/CRegistry.h"
#include "core/config/ResourceIds.h"
#include "core/secureprint/PrivatePrintRecord.h"

namespace qndv {

void LoadPrivatePrintSettings(CRegistry& registry, const std::string& settingsKey,
                              PrivatePrintSettings& settings) {
  auto bytes = registry.GetBinary(RegistryRoot::CurrentUser, settingsKey, kPrivatePrintValue);
  if (!bytes || bytes->empty()) return;
  // The result is not needed, because a text that is no record leaves `settings` unchanged.
  ParsePrivatePrintRecord(std::string(bytes->begin(), bytes->end()), settings);
}

int StorePrivatePrintSettings(CRegistry& registry, const std::string& settingsKey,
                              const PrivatePrintSettings& settings, const std::string& loginName) {
  std::optional<std::string> text = FormatPrivatePrintRecord(settings, loginName);
  if (!text) return res::kPrivatePrintRecordTooLong;
  // The formatter never returns more than 99 bytes, so the copy fits and the remaining bytes stay
  // NUL.
  std::vector<std::uint8_t> record(kPrivatePrintRecordSize, 0);
  std::copy(text->begin(), text->end(), record.begin());
  if (!registry.SetBinary(RegistryRoot::CurrentUser, settingsKey, kPrivatePrintValue, record)) {
    return res::kPrivatePrintNotStored;
  }
  return 0;
}

}  // namespace qndv
