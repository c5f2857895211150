#pragma once

#include <string>
#include <vector>

namespace qndv {

class SettingsPage;
class SettingsSheetState;

/// A key with the value a save writes before the pages (the version keys).
struct SettingsValue {
  std::string section;
  std::string key;
  std::string value;
};

/// How a save of the sheet ended.
struct SettingsSaveResult {
  int messageId = 0;   // 0 when saved; else the refusing page's message or the write failure's
  int page = -1;       // the index in the save order of the page that refused its values
  std::string reason;  // for a write failure: the system's text

  bool Saved() const { return messageId == 0; }
};

/// Saves the sheet into `target`: every shown page is checked first and the first refusal
/// ends the save with nothing written. Then `leading` and the pages' keys, in the given
/// order, go into a copy of the target (whatever else it holds stays), which replaces the
/// target in one step: a failed save leaves the old file whole. On success the target
/// becomes the sheet's current file.
SettingsSaveResult SaveSettingsSheet(SettingsSheetState& sheet,
                                     const std::vector<SettingsPage*>& pages,
                                     const std::string& target,
                                     const std::vector<SettingsValue>& leading = {});

}  // namespace qndv
