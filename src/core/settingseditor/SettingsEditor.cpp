/*
 * Owns the seven settings pages and the sheet state they share. Open points the sheet at a file
 * and loads it; Show loads one page from the sheet's current file the first time it is shown; Save
 * checks the name, hands the pages in save order to SaveSettingsSheet with the version keys, and
 * turns the failing page's position back into a PageIndex. SaveMessageInserts then fills the
 * chosen message from the path and reason or from the failing page.
 */
#include "core/settingseditor/SettingsEditor.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "ProductVersion.h"
#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/settingseditor/ColorPage.h"
#include "core/settingseditor/FinisherPage.h"
#include "core/settingseditor/GeneralPage.h"
#include "core/settingseditor/PaperScalePage.h"
#include "core/settingseditor/PenPage.h"
#include "core/settingseditor/StampPage.h"

namespace qndv {

namespace {

/// The order in which a save writes the pages.
constexpr std::array<SettingsEditor::PageIndex, SettingsEditor::kPageCount> kSaveOrder = {
    SettingsEditor::kGeneral,  SettingsEditor::kPen,    SettingsEditor::kColor,
    SettingsEditor::kFinisher, SettingsEditor::kStamp1, SettingsEditor::kStamp2,
    SettingsEditor::kPaperScale};

/// The version keys a saved settings file carries before the pages' keys.
std::vector<SettingsValue> VersionKeys() {
  // The product version as "major.minor.patch".
  const std::string version = std::to_string(kVersionMajor) + "." +
                              std::to_string(kVersionMinor) + "." +
                              std::to_string(kVersionPatch);
  // The RAVOV version is a fixed "1.0.0".
  return {{"QNDV", "QNDV Version", version}, {"QNDV", "RAVOV Version", "1.0.0"}};
}

}  // namespace

// Every page shares the same sheet state and plotter; each is stored in the slot its accessor
// casts back, so the types must stay paired with their slots.
SettingsEditor::SettingsEditor(const CPlotter& plotter, std::string edition)
    : plotter_(plotter), edition_(std::move(edition)) {
  pages_[kPaperScale] = std::make_unique<PaperScalePage>(sheet_, plotter_);
  pages_[kPen] = std::make_unique<PenPage>(sheet_, plotter_);
  pages_[kColor] = std::make_unique<ColorPage>(sheet_, plotter_);
  pages_[kFinisher] = std::make_unique<FinisherPage>(sheet_, plotter_, edition_);
  pages_[kStamp1] = std::make_unique<StampPage>(sheet_, plotter_, StampPage::Stamp::kFirst);
  pages_[kStamp2] = std::make_unique<StampPage>(sheet_, plotter_, StampPage::Stamp::kSecond);
  pages_[kGeneral] = std::make_unique<GeneralPage>(sheet_, plotter_);
}

SettingsEditor::~SettingsEditor() = default;

void SettingsEditor::Open(const std::string& path) {
  sheet_.SetCurrentFile(path);
  // The settings name is the file's stem: "/settings/office.prn" gives "office".
  sheet_.SetSettingsName(std::filesystem::path(path).stem().string());
  sheet_.Load(CProfile(path));
}

void SettingsEditor::Show(PageIndex index) {
  SettingsPage* page = Page(index);
  // A page already shown keeps its edits; only a page shown for the first time reads the current
  // file.
  if (page && !page->IsShown()) page->Load(CProfile(sheet_.CurrentFile()));
}

void SettingsEditor::ShowAll() {
  for (int i = 0; i < kPageCount; ++i) Show(static_cast<PageIndex>(i));
}

// The static casts hold because the constructor fills each slot with this type.
PaperScalePage& SettingsEditor::PaperScale() const {
  return static_cast<PaperScalePage&>(*pages_[kPaperScale]);
}
PenPage& SettingsEditor::Pen() const { return static_cast<PenPage&>(*pages_[kPen]); }
ColorPage& SettingsEditor::Color() const { return static_cast<ColorPage&>(*pages_[kColor]); }
FinisherPage& SettingsEditor::Finisher() const {
  return static_cast<FinisherPage&>(*pages_[kFinisher]);
}
GeneralPage& SettingsEditor::General() const {
  return static_cast<GeneralPage&>(*pages_[kGeneral]);
}
StampPage& SettingsEditor::Stamp1() const { return static_cast<StampPage&>(*pages_[kStamp1]); }
StampPage& SettingsEditor::Stamp2() const { return static_cast<StampPage&>(*pages_[kStamp2]); }

int SettingsEditor::PageTitleId(PageIndex index) {
  static constexpr std::array<int, kPageCount> kTitles = {
      res::kPaperScaleTab, res::kPenTab,    res::kColorTab,  res::kFinisherTab,
      res::kStampTab,      res::kStamp2Tab, res::kGeneralTab};
  // Indexed by the page's value, so this list must follow the PageIndex order.
  return kTitles[static_cast<size_t>(index)];
}

std::string SettingsEditor::ProposedSaveName() const {
  const std::string name = std::filesystem::path(sheet_.CurrentFile()).filename().string();
  // "default.org" is refused by CheckSaveName, so the dialog gets the "*.prn" pattern instead.
  return name == "default.org" ? "*.prn" : name;
}

int SettingsEditor::CheckSaveName(const std::string& path, bool firmwareInstallMode) {
  const std::filesystem::path file(path);
  const std::string name = file.filename().string();
  const std::string title = file.stem().string();
  // Reserved file names match by exact, case-sensitive text.
  for (const char* own : {"default.org", "FWInstall.org", "PJLConfig.txt"}) {
    if (name == own) return res::kReservedSettingsName;
  }
  // The extension must be exactly ".prn" and the stem non-empty, so "a.PRN" is refused.
  if (file.extension() != ".prn" || title.empty()) return res::kReservedSettingsName;
  // The default settings name, and in firmware install mode the firmware one, are refused as
  // stems.
  if (title == Resources().Get(res::kDefaultSettingsName)) return res::kReservedSettingsName;
  if (firmwareInstallMode && title == Resources().Get(res::kFirmwareSettingsName)) {
    return res::kReservedSettingsName;
  }
  return 0;
}

SettingsSaveResult SettingsEditor::Save(const std::string& path, bool firmwareInstallMode) {
  // A refused name reports no page (-1) and no reason.
  if (int id = CheckSaveName(path, firmwareInstallMode); id != 0) return {id, -1, {}};
  std::vector<SettingsPage*> pages;
  std::vector<PageIndex> indexes;
  // Only pages Page returns are saved; `indexes` records each one's PageIndex beside it.
  for (PageIndex index : kSaveOrder) {
    if (SettingsPage* page = Page(index)) {
      pages.push_back(page);
      indexes.push_back(index);
    }
  }
  SettingsSaveResult result = SaveSettingsSheet(sheet_, pages, path, VersionKeys());
  // SaveSettingsSheet reports a position in `pages`, which the parallel `indexes` turns back into
  // a PageIndex.
  if (result.page >= 0) result.page = indexes[static_cast<size_t>(result.page)];
  // The settings name follows the new file only when the save worked.
  if (result.Saved()) sheet_.SetSettingsName(std::filesystem::path(path).stem().string());
  return result;
}

std::vector<std::string> SettingsEditor::SaveMessageInserts(const SettingsSaveResult& result,
                                                            const std::string& path) const {
  // The not-saved message takes the path and the failure reason; other messages take the failing
  // page's inserts.
  if (result.messageId == res::kSettingsNotSaved) return {path, result.reason};
  if (result.page < 0 || result.page >= kPageCount) return {};
  const SettingsPage* page = Page(static_cast<PageIndex>(result.page));
  return page ? page->RefusalInserts(result.messageId) : std::vector<std::string>{};
}

}  // namespace qndv
