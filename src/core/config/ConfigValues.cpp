/*
 * Maps each ConfigId to where its value lives and routes reads and writes there. kTable gives each
 * id its store, section, name, kind and default. Registry-stored values go through CRegistry under
 * the settings key path; the others go through CProfile on one of the two ini files in the program
 * folder. Reads fall back to the row's default, and a null default means the program folder. The
 * kind decides which functions accept an id: Binary ids work only with ReadBinary and WriteBinary,
 * KeyList ids only with the key-list functions. Each call opens its store afresh.
 */
#include "core/config/ConfigValues.h"

#include <cstdlib>
#include <iterator>

#include "core/config/CRegistry.h"
#include "core/config/ProgramFolder.h"
#include "core/config/SettingsKey.h"
#include "core/config/CProfile.h"
#include "core/text/NumberText.h"
#include "platform/PrivateProfile.h"

namespace qndv {

namespace {

using S = ConfigStore;
using K = ConfigKind;

// Describe indexes this array directly by ConfigId, so each row must sit at its id's position. A
// new id needs its row added in the same place.
constexpr ConfigValue kTable[] = {
    // HKEY_LOCAL_MACHINE, written by the install step, only read by the program.
    {ConfigId::FtpUserName, S::MachineRegistry, nullptr, "FtpUserName", K::Text, "Dravelle", false,
     "user name of the printers' FTP service"},
    {ConfigId::FtpPassword, S::MachineRegistry, nullptr, "FtpPassword", K::Text, "QZ", false,
     "password of the printers' FTP service, a fixed service password"},
    // HKEY_CURRENT_USER.
    {ConfigId::InstallPath, S::UserRegistry, nullptr, "InstallPath", K::Text, nullptr, false,
     "the program folder, written at every start"},
    {ConfigId::PrinterName, S::UserRegistry, nullptr, "PrinterName", K::Text, "", false,
     "printer chosen in the main window (none: the first of the list)"},
    {ConfigId::OwnerName, S::UserRegistry, nullptr, "OwnerName", K::Text, "", false,
     "owner chosen in the main window"},
    {ConfigId::PrinterNo, S::UserRegistry, nullptr, "PrinterNo", K::Number, "0", false,
     "printer queue number"},
    {ConfigId::PrinterSetting, S::UserRegistry, nullptr, "PrinterSetting", K::Text, "", false,
     "printer settings chosen in the main window"},
    {ConfigId::DocumentMonitor, S::UserRegistry, nullptr, "DocumentMonitor", K::Switch, "", false,
     "TRUE switches the document monitor on"},
    {ConfigId::UserSettingInfo, S::UserRegistry, nullptr, "UserSettingInfo", K::Binary, "", true,
     "stored private print settings"},
    // QNDVUserConfig.ini.
    {ConfigId::PrinterNames, S::UserConfigFile, "Printer Name", nullptr, K::KeyList, "", false,
     "printer list: the entry, 1 with private print, else 0"},
    {ConfigId::OwnerNames, S::UserConfigFile, "Owner Name", nullptr, K::KeyList, "", false,
     "owner list"},
    {ConfigId::ConvertCondition, S::UserConfigFile, "Convert Print", "ConvertCondition", K::Number,
     "0", false, "0: convert every PDF; 1: only PDFs newer than the printer takes"},
    {ConfigId::ErrorCondition, S::UserConfigFile, "Convert Print", "ErrorCondition", K::Number, "0",
     false, "0: ask when a PDF cannot be converted; 1: skip it"},
    // QNDVExtensionFile.ini.
    {ConfigId::DataFormats, S::ExtensionFile, "Data Format", nullptr, K::KeyList, "", false,
     "data formats and their file extensions"},
    {ConfigId::FirmwareInstallMode, S::ExtensionFile, "FWInst", "FWInstMODE", K::Number, "0", false,
     "non-zero: firmware-install mode"},
    {ConfigId::SecondGeneration, S::ExtensionFile, "Version", "2nd", K::Number, "0", false,
     "lowest firmware generation digit counted as second generation"},
    {ConfigId::DebugMode, S::ExtensionFile, "Debug", "DebugMODE", K::Number, "0", false,
     "non-zero: keep composed job files"},
};

constexpr bool RowsFollowIds() {
  for (size_t i = 0; i < std::size(kTable); ++i) {
    if (static_cast<size_t>(kTable[i].id) != i) return false;
  }
  // Together with the loop, this fails the build if a row is missing, extra or out of order, or if
  // DebugMode is not the last id.
  return std::size(kTable) == static_cast<size_t>(ConfigId::DebugMode) + 1;
}
static_assert(RowsFollowIds(), "one row per ConfigId, in its order");

bool IsRegistry(const ConfigValue& v) {
  return v.store == S::MachineRegistry || v.store == S::UserRegistry;
}

RegistryRoot RootOf(const ConfigValue& v) {
  // Only called after IsRegistry, so any store other than MachineRegistry here means UserRegistry.
  return v.store == S::MachineRegistry ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
}

}  // namespace

std::span<const ConfigValue> ConfigTable() { return kTable; }

const ConfigValue& Describe(ConfigId id) { return kTable[static_cast<size_t>(id)]; }

std::string ConfigFilePath(ConfigStore store) {
  switch (store) {
    case S::MachineRegistry:
      return CRegistry::FilePath(RegistryRoot::LocalMachine);
    case S::UserRegistry:
      return CRegistry::FilePath(RegistryRoot::CurrentUser);
    case S::UserConfigFile:
      return GetProgramFolder() + "QNDVUserConfig.ini";
    case S::ExtensionFile:
      return GetProgramFolder() + "QNDVExtensionFile.ini";
  }
  return {};
}

std::string DefaultText(ConfigId id) {
  const ConfigValue& v = Describe(id);
  // Only InstallPath has a null default; it falls back to the program folder.
  return v.defaultText ? v.defaultText : GetProgramFolder();
}

std::optional<std::string> ReadStoredText(ConfigId id) {
  const ConfigValue& v = Describe(id);
  // Binary values and key lists have no single text to return.
  if (v.kind == K::Binary || v.kind == K::KeyList) return std::nullopt;
  if (IsRegistry(v)) {
    // A registry read has no "missing" of its own: an empty text stands for it.
    std::string text = CRegistry().GetString(RootOf(v), GetSettingsKeyPath(), v.name);
    // A value stored as an empty string reads as absent.
    if (text.empty()) return std::nullopt;
    return text;
  }
  std::string text = CProfile(ConfigFilePath(v.store)).GetString(v.section, v.name, kNothing);
  // Passing kNothing as the default tells an absent key apart from one stored empty. An empty ini
  // value therefore comes back as "".
  if (text == kNothing) return std::nullopt;
  return text;
}

std::string ReadText(ConfigId id) {
  std::optional<std::string> stored = ReadStoredText(id);
  // An empty stored text also takes the default: PrinterNo stored as "" reads as "0".
  return stored && !stored->empty() ? *stored : DefaultText(id);
}

int ReadNumber(ConfigId id) { return LeadingInt(ReadText(id)); }

// Only the exact text "TRUE" is on; "true" or "1" read as off.
bool ReadSwitch(ConfigId id) { return ReadText(id) == "TRUE"; }

std::optional<std::vector<std::uint8_t>> ReadBinary(ConfigId id) {
  const ConfigValue& v = Describe(id);
  // Ini-stored ids give nothing, and so does a registry value of string type.
  if (!IsRegistry(v)) return std::nullopt;
  return CRegistry().GetBinary(RootOf(v), GetSettingsKeyPath(), v.name);
}

std::vector<std::pair<std::string, std::string>> ReadKeyList(ConfigId id) {
  const ConfigValue& v = Describe(id);
  std::vector<std::pair<std::string, std::string>> entries;
  if (v.kind != K::KeyList) return entries;
  // No snapshot is taken, so each GetString below reads the file again.
  CProfile ini(ConfigFilePath(v.store));
  std::vector<std::string> keys;
  ini.GetKeys(v.section, keys);
  for (std::string& key : keys) {
    // A key that vanished between the listing and this read gives an empty value. Values are
    // clipped to CProfile::kMaxValue.
    std::string value = ini.GetString(v.section, key, "");
    entries.emplace_back(std::move(key), std::move(value));
  }
  return entries;
}

bool WriteText(ConfigId id, const std::string& value) {
  const ConfigValue& v = Describe(id);
  // Number and Switch values are stored as text; WriteNumber(PrinterNo, 3) stores "3".
  if (v.kind == K::Binary || v.kind == K::KeyList) return false;
  if (IsRegistry(v)) return CRegistry().SetString(RootOf(v), GetSettingsKeyPath(), v.name, value);
  return CProfile(ConfigFilePath(v.store)).WriteString(v.section, v.name, value) != 0;
}

bool WriteNumber(ConfigId id, int value) { return WriteText(id, std::to_string(value)); }

bool WriteBinary(ConfigId id, const std::vector<std::uint8_t>& bytes) {
  const ConfigValue& v = Describe(id);
  // Requires the Binary kind as well as a registry store.
  if (!IsRegistry(v) || v.kind != K::Binary) return false;
  return CRegistry().SetBinary(RootOf(v), GetSettingsKeyPath(), v.name, bytes);
}

bool WriteKeyList(ConfigId id, const std::vector<std::pair<std::string, std::string>>& entries) {
  const ConfigValue& v = Describe(id);
  if (v.kind != K::KeyList) return false;
  // The entries go to the platform layer as one section in a single call, not key by key.
  return platform::WriteProfileSection(ConfigFilePath(v.store), v.section, entries);
}

}  // namespace qndv
