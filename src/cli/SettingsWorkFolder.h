#pragma once

#include <string>
#include <vector>

namespace qndv::cli {

/// A folder of this run's own (mode 0700) in the temporary folder, for the files a check
/// of printer settings writes; removed with everything in it when it goes.
class SettingsWorkFolder {
 public:
  SettingsWorkFolder();
  ~SettingsWorkFolder();
  SettingsWorkFolder(const SettingsWorkFolder&) = delete;
  SettingsWorkFolder& operator=(const SettingsWorkFolder&) = delete;

  /// False when the folder could not be made: FailureInserts() say why.
  bool Made() const { return !path_.empty(); }
  /// `name` inside the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  /// The inserts of message 1402: the temporary folder and the system's reason.
  std::vector<std::string> FailureInserts() const;

 private:
  std::string path_;
  int error_ = 0;
};

}  // namespace qndv::cli
