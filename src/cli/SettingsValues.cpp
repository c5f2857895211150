#include "cli/SettingsValues.h"

#include <array>

#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/settingseditor/PenPage.h"

namespace qndv::cli {

namespace {

// The tab titles, in tab order.
constexpr std::array<int, SettingsEditor::kPageCount> kPageTitles = {
    res::kPaperScaleTab, res::kPenTab,    res::kColorTab,  res::kFinisherTab,
    res::kStampTab,      res::kStamp2Tab, res::kGeneralTab};

}  // namespace

std::string SettingsPageTitle(SettingsEditor::PageIndex index) {
  return Resources().Get(kPageTitles[static_cast<size_t>(index)]);
}

std::string SettingsKeyText(const SettingsKeyName& name) { return name.section + "." + name.key; }

std::vector<SettingsPageValues> ReadPageValues(const SettingsEditor& editor,
                                               const std::string& file) {
  const CProfile profile(file);
  std::vector<SettingsPageValues> pages;
  for (int i = 0; i < SettingsEditor::kPageCount; ++i) {
    const auto index = static_cast<SettingsEditor::PageIndex>(i);
    const SettingsPage* page = editor.Page(index);
    if (!page) continue;
    SettingsPageValues values{index, SettingsPageTitle(index), {}};
    for (const SettingsKeyName& name : page->Keys()) {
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
  editor.ShowAll();
  return editor.Save(scratch, false);
}

std::vector<std::string> SaveMessageInserts(SettingsEditor& editor,
                                            const SettingsSaveResult& result,
                                            const std::string& target) {
  if (result.messageId == res::kSettingsNotSaved) return {target, result.reason};
  if (result.messageId == res::kPenWidthOutOfRange && editor.Page(SettingsEditor::kPen)) {
    return editor.Pen().WidthRangeInserts();
  }
  return {};
}

}  // namespace qndv::cli
