#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settingseditor/SettingsEditor.h"
#include "core/settingseditor/SettingsPage.h"

namespace qndv::cli {

/// A key of a settings page and the value a settings file holds for it (none when absent).
struct SettingsKeyValue {
  SettingsKeyName name;
  std::optional<std::string> value;
};

/// The keys of one page of the editor, in the page's writing order.
struct SettingsPageValues {
  SettingsEditor::PageIndex page;
  std::string title;
  std::vector<SettingsKeyValue> keys;
};

/// The title of page `index` as its tab shows it.
std::string SettingsPageTitle(SettingsEditor::PageIndex index);

/// "SECTION.KEY", the form in which qndv settings names a key.
std::string SettingsKeyText(const SettingsKeyName& name);

/// Every key of every page `editor` has, pages in tab order, with the value `file` holds.
std::vector<SettingsPageValues> ReadPageValues(const SettingsEditor& editor,
                                               const std::string& file);

/// What the editor would write for the settings file `from`: opens `editor` on it, shows
/// every page and saves into `scratch` (a ".prn" file). The editor's result: a page's
/// refusal or a write failure.
SettingsSaveResult WriteThroughEditor(SettingsEditor& editor, const std::string& from,
                                      const std::string& scratch);

}  // namespace qndv::cli
