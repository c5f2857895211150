#pragma once

#include <string>
#include <vector>

namespace qndv {

/// "QNDVExtensionFile.ini" in the program folder (ConfigStore::ExtensionFile). Its other
/// values ([FWInst], [Version], [Debug]) are rows of the configuration table
/// (ConfigValues.h).
std::string ExtensionFilePath();

/// True when [FWInst] FWInstMODE is non-zero: the firmware-install entry is offered.
bool IsFirmwareInstallMode();

/// The data formats of [Data Format]: each format name with the file extensions that
/// select it, in file order.
class ExtensionTable {
 public:
  struct Format {
    std::string name;
    std::vector<std::string> extensions;  ///< without the dot
  };

  ExtensionTable() = default;
  explicit ExtensionTable(std::vector<Format> formats) : formats_(std::move(formats)) {}

  /// Reads [Data Format] of `iniPath`; a missing file gives an empty table.
  static ExtensionTable Load(const std::string& iniPath);
  /// Writes every format back into [Data Format] of `iniPath`, its extensions joined with
  /// "." in list order (the format extensions page's Apply). False when it cannot.
  bool Save(const std::string& iniPath) const;

  /// The first format that lists the extension of `fileName` (compared without regard
  /// to case); empty when none does.
  std::string FormatOf(const std::string& fileName) const;

  const std::vector<Format>& Formats() const { return formats_; }

 private:
  std::vector<Format> formats_;
};

}  // namespace qndv
