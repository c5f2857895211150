#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qndv {

/// The registry roots the program uses; any other value is refused.
enum class RegistryRoot : int {
  CurrentUser = 1,    ///< HKEY_CURRENT_USER: the user's choices, the private print record
  LocalMachine = 2,   ///< HKEY_LOCAL_MACHINE: the installation key, FTP credentials
  Users = 3,          ///< HKEY_USERS
  CurrentConfig = 4,  ///< HKEY_CURRENT_CONFIG
};

/// Registry access by root, subkey ("Software\\Merrow Tavrin\\QN-Dravelle\\1.0") and
/// value name ("*" is the key's default value). Each root is a text file in the .reg
/// export format; every call reads the file afresh and every write replaces it
/// atomically (mode 0600). A damaged file never fails a read: unreadable lines are
/// skipped and the rest still reads.
class CRegistry {
 public:
  virtual ~CRegistry();

  /// Creates the key if needed and stores `value` as a string value.
  bool SetString(RegistryRoot root, const std::string& subkey, const std::string& name,
                 const std::string& value);
  /// The string value, or "" on any failure (no key, no value, a binary value).
  std::string GetString(RegistryRoot root, const std::string& subkey, const std::string& name);
  /// Creates the key if needed and stores `bytes` as a binary value.
  bool SetBinary(RegistryRoot root, const std::string& subkey, const std::string& name,
                 const std::vector<std::uint8_t>& bytes);
  /// The binary value, or nothing on any failure.
  std::optional<std::vector<std::uint8_t>> GetBinary(RegistryRoot root, const std::string& subkey,
                                                     const std::string& name);
  /// Removes a value; false when the key or value does not exist or the file cannot be written.
  bool DeleteValue(RegistryRoot root, const std::string& subkey, const std::string& name);
  /// True when the key exists.
  bool KeyExists(RegistryRoot root, const std::string& subkey);
  /// Creates the key (and the file) when missing; true when it exists afterwards.
  bool CreateKey(RegistryRoot root, const std::string& subkey);

  /// The file that holds `root`.
  static std::string FilePath(RegistryRoot root);
};

}  // namespace qndv
