#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qndv {

/// Where a configuration value lives.
enum class ConfigStore {
  MachineRegistry,  ///< HKEY_LOCAL_MACHINE, the settings key: written by the install step
  UserRegistry,     ///< HKEY_CURRENT_USER, the settings key
  UserConfigFile,   ///< "QNDVUserConfig.ini" in the program folder
  ExtensionFile,    ///< "QNDVExtensionFile.ini" in the program folder
};

/// How a value is stored and read.
enum class ConfigKind {
  Text,     ///< a string
  Number,   ///< a decimal integer: a "%d" string in the registry; read as its leading number
  Switch,   ///< "TRUE" is on, anything else off
  Binary,   ///< a binary registry value
  KeyList,  ///< a whole ini section: its keys in file order, each with its value
};

/// Every value of the program's configuration, in the order of the table.
enum class ConfigId {
  FtpUserName,
  FtpPassword,
  InstallPath,
  PrinterName,
  OwnerName,
  PrinterNo,
  PrinterSetting,
  DocumentMonitor,
  UserSettingInfo,
  PrinterNames,
  OwnerNames,
  ConvertCondition,
  ErrorCondition,
  DataFormats,
  FirmwareInstallMode,
  SecondGeneration,
  DebugMode,
};

/// One row of the table: where a value is, how it is stored and what it is when missing.
struct ConfigValue {
  ConfigId id;
  ConfigStore store;
  const char* section;  ///< the ini section; nullptr for registry values
  const char* name;     ///< the registry value or the ini key; nullptr for a KeyList
  ConfigKind kind;
  /// Applied when the value is missing or empty; nullptr for InstallPath, whose default is
  /// the program folder.
  const char* defaultText;
  bool secret;          ///< never shown, only whether it is stored
  const char* meaning;  ///< one line for `qndv config show`
};

/// The table, one row per ConfigId in its order.
std::span<const ConfigValue> ConfigTable();
const ConfigValue& Describe(ConfigId id);

/// The file that holds `store`: a registry file or an ini file.
std::string ConfigFilePath(ConfigStore store);

/// The default of a value (the program folder for InstallPath; "" for a KeyList).
std::string DefaultText(ConfigId id);

/// What is stored, as text: nothing when the value, its key or its file is missing (and for
/// binary values and key lists, which are not text).
std::optional<std::string> ReadStoredText(ConfigId id);

/// The value in force: the stored text, or the default when it is missing or empty.
std::string ReadText(ConfigId id);
/// The leading decimal number of ReadText (0 when it is none).
int ReadNumber(ConfigId id);
/// True when ReadText is "TRUE".
bool ReadSwitch(ConfigId id);
/// A binary value; nothing when it is not stored.
std::optional<std::vector<std::uint8_t>> ReadBinary(ConfigId id);
/// The keys of a KeyList section in file order, each with its value (trimmed, quotes
/// removed); empty when the file or section is missing.
std::vector<std::pair<std::string, std::string>> ReadKeyList(ConfigId id);

// Writers: false when the value cannot be written (no caller tells the user).
bool WriteText(ConfigId id, const std::string& value);
bool WriteNumber(ConfigId id, int value);
bool WriteBinary(ConfigId id, const std::vector<std::uint8_t>& bytes);
/// Replaces the whole section of a KeyList in one write (the "delete the section,
/// then write every entry"); no entries leave the section empty.
bool WriteKeyList(ConfigId id, const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace qndv
