#pragma once

#include <optional>
#include <string>

#include "core/jobcompose/JobFile.h"
#include "core/config/CProfile.h"

namespace qndv {

/// Reads a printer-settings file for the PJL writers: every read passes the sentinel,
/// so an absent key reads as kNothing.
class SettingsReader {
 public:
  /// The file is read once: a writer reads dozens of keys, and once per document.
  explicit SettingsReader(const std::string& path) : profile_(CProfile::Snapshot(path)) {}

  std::string Read(const std::string& section, const std::string& key) const {
    return profile_.GetString(section, key, kNothing);
  }
  /// False when the key is absent (it is then recorded for TakeMissingSetting); `value`
  /// gets what was read either way.
  bool Required(const std::string& section, const std::string& key, std::string& value) const;
  const CProfile& Profile() const { return profile_; }

 private:
  CProfile profile_;
};

/// A required key that a settings file lacks.
struct MissingSetting {
  std::string section;
  std::string key;
};

/// The first required key found missing on this thread since the last call (so that the
/// message of a failed settings block can name it), and forgets it.
std::optional<MissingSetting> TakeMissingSetting();

/// Field `n` (from 1) of a comma-separated value; kNothing when there are fewer fields.
std::string CommaField(const std::string& value, int n);

/// Reads a required key and writes it as the one value of `format`; false when absent.
bool WriteRequired(const SettingsReader& s, JobFile& f, const std::string& section,
                   const std::string& key, std::string_view format);

}  // namespace qndv
