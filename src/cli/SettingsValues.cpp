#include "cli/SettingsValues.h"

#include <array>

#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/settingseditor/FinisherPage.h"
#include "core/settingseditor/PenPage.h"
#include "core/settingseditor/StampPage.h"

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
  const auto page = static_cast<SettingsEditor::PageIndex>(result.page);
  if (result.page < 0 || !editor.Page(page)) return {};
  switch (page) {
    case SettingsEditor::kPen:
      if (result.messageId == res::kPenWidthOutOfRange) return editor.Pen().WidthRangeInserts();
      break;
    case SettingsEditor::kFinisher:
      if (result.messageId == res::kFolderProgramNumberOutOfRange) {
        return editor.Finisher().programNumber.RangeInserts();
      }
      if (result.messageId == res::kFolderBinNumberOutOfRange) {
        return editor.Finisher().binNumber.RangeInserts();
      }
      break;
    case SettingsEditor::kStamp1:
    case SettingsEditor::kStamp2: {
      const StampPage& stamp =
          page == SettingsEditor::kStamp1 ? editor.Stamp1() : editor.Stamp2();
      switch (result.messageId) {
        case res::kStampNumberOutOfRange:
          return stamp.StampNumberInserts();
        case res::kStampNumberingTextRefused:
          return stamp.NumberingTextInserts();
        case res::kStampXOutOfRange:
          return stamp.ColumnInserts(StampPage::Column::kX);
        case res::kStampYOutOfRange:
          return stamp.ColumnInserts(StampPage::Column::kY);
        default:
          break;
      }
      break;
    }
    default:
      break;
  }
  return {};
}

}  // namespace qndv::cli
