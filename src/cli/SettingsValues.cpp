/*
 * Reads a settings editor's pages into plain data and pushes a file through the editor.
 * ReadPageValues looks up each page's keys in one file through a CProfile. WriteThroughEditor
 * opens the editor on a file, shows all pages and saves into a scratch file, so that every page
 * takes part in the save.
 */
#include "cli/SettingsValues.h"

#include "core/config/CProfile.h"
#include "core/config/ResourceStrings.h"

namespace qndv::cli {

std::string SettingsPageTitle(SettingsEditor::PageIndex index) {
  return Resources().Get(SettingsEditor::PageTitleId(index));
}

std::string SettingsKeyText(const SettingsKeyName& name) { return name.section + "." + name.key; }

std::vector<SettingsPageValues> ReadPageValues(const SettingsEditor& editor,
                                               const std::string& file) {
  const CProfile profile(file);
  std::vector<SettingsPageValues> pages;
  for (int i = 0; i < SettingsEditor::kPageCount; ++i) {
    const auto index = static_cast<SettingsEditor::PageIndex>(i);
    const SettingsPage* page = editor.Page(index);
    // A page index with no page is skipped, so the result may hold fewer than kPageCount pages.
    if (!page) continue;
    SettingsPageValues values{index, SettingsPageTitle(index), {}};
    for (const SettingsKeyName& name : page->Keys()) {
      // kNothing is the default returned for an absent key, and is stored as nullopt rather than
      // as text.
      std::string value = profile.GetString(name.section, name.key, kNothing);
      values.keys.push_back(
          {name, value == kNothing ? std::nullopt : std::optional<std::string>(value)});
    }
    pages.push_back(std::move(values));
  }
  return pages;
}

SettingsSaveResult WriteThroughEditor(SettingsEditor& editor, const std::string& from,
                                      const std::string& scratch) {
  editor.Open(from);
  // With every page shown, none copies its keys as the file holds them; SaveSettingsAs instead
  // shows only the pages of assigned keys.
  editor.ShowAll();
  return editor.Save(scratch, false);
}

}  // namespace qndv::cli
