/*
 * Edits section [Finisher] in one of four regional forms, chosen once from the edition. LoadKeys
 * fills only the chosen form's controls from the file and the model's lists, and the Enabled rules
 * derive from those controls' current values. SaveKeys pairs Keys() with EditedValues() by
 * position: the edited keys come first with the page's values, and the rest of the twelve keys are
 * carried through CopyKey, except StackBin when an older stacker named a bin. Check refuses
 * numbers only in the TC form.
 */
#include "core/settingseditor/FinisherPage.h"

#include <algorithm>
#include <array>

#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/FinisherValues.h"

namespace qndv {

namespace {

constexpr const char* kFolder = "Folder";
constexpr const char* kFolderRotate = "FolderRotate";
constexpr const char* kFolderSize = "FolderSize";
constexpr const char* kFolderMargin = "FolderMargin";
constexpr const char* kFolderCornerFold = "FolderCornerFold";
constexpr const char* kStacker = "Stacker";
constexpr const char* kStackBin = "StackBin";
constexpr const char* kBaler = "Baler";
constexpr const char* kFolderProgram = "FolderProgram";
constexpr const char* kFolderOutputBin = "FolderOutputBin";
constexpr const char* kFolderProgramRange = "FolderProgramRange";
constexpr const char* kFolderBinNoRange = "FolderBinNoRange";

/// Every key of [Finisher] that job composition reads, whatever the form.
constexpr std::array<const char*, 12> kAllKeys = {
    kFolder,           kFolderRotate,    kFolderSize,         kFolderMargin,
    kFolderCornerFold, kStacker,         kStackBin,           kBaler,
    kFolderProgram,    kFolderOutputBin, kFolderProgramRange, kFolderBinNoRange};

using Getter = void (CPlotter::*)(CPlotter::Strings&, CPlotter::Strings&) const;

// Calls the given CPlotter list getter on the plotter, filling one PairList's labels and values.
PairList ListOf(const CPlotter& plotter, Getter getter) {
  PairList items;
  (plotter.*getter)(items.labels, items.values);
  return items;
}

}  // namespace

// The matches are exact and case-sensitive, so an empty or unknown edition gives the TC form.
FinisherRegion FinisherRegionOf(std::string_view edition) {
  if (edition == "JP") return FinisherRegion::kJP;
  if (edition == "AP" || edition == "TC_DMO_EN") return FinisherRegion::kAP;
  if (edition == "CL") return FinisherRegion::kCL;
  return FinisherRegion::kTC;
}

FinisherPage::FinisherPage(SettingsSheetState& sheet, const CPlotter& plotter,
                           std::string_view edition)
    : SettingsPage(sheet),
      programNumber(res::kFolderProgramNumberOutOfRange),
      binNumber(res::kFolderBinNumberOutOfRange),
      plotter_(plotter),
      region_(FinisherRegionOf(edition)) {}

std::vector<SettingsKeyName> FinisherPage::EditedKeys() const {
  std::vector<const char*> keys;
  // Each list's order must match EditedValues entry for entry, since SaveKeys pairs keys and
  // values by position. AP and CL edit 8 keys, JP 8 and TC 4.
  switch (region_) {
    case FinisherRegion::kAP:
    case FinisherRegion::kCL:
      keys = {kFolder,           kFolderRotate, kFolderSize, kFolderMargin,
              kFolderCornerFold, kStacker,      kBaler,      kFolderProgram};
      break;
    case FinisherRegion::kJP:
      keys = {kFolder,           kFolderRotate, kFolderSize, kFolderMargin,
              kFolderCornerFold, kStacker,      kStackBin,   kBaler};
      break;
    case FinisherRegion::kTC:
      keys = {kFolderProgramRange, kFolderMargin, kFolderOutputBin, kFolderBinNoRange};
      break;
  }
  std::vector<SettingsKeyName> names;
  for (const char* key : keys) names.push_back({kFinisherSection, key});
  return names;
}

std::vector<SettingsKeyName> FinisherPage::Keys() const {
  std::vector<SettingsKeyName> names = EditedKeys();
  const size_t edited = names.size();
  // Appends, in kAllKeys order, each key the form does not edit, so every form yields all twelve
  // keys; for example, TC gives its 4 edited keys plus 8 carried ones.
  for (const char* key : kAllKeys) {
    const bool isEdited = std::any_of(names.begin(), names.begin() + static_cast<long>(edited),
                                      [&](const SettingsKeyName& n) { return n.key == key; });
    if (!isEdited) names.push_back({kFinisherSection, key});
  }
  return names;
}

void FinisherPage::LoadKeys(const CProfile& file) {
  auto read = [&](const char* key) { return file.GetString(kFinisherSection, key, kNothing); };
  // The bin is cleared on every load, so only an AP or CL load whose stacker did not match can
  // leave a bin to write.
  legacyStackBin_.clear();
  if (region_ == FinisherRegion::kTC) {
    int min = 0;
    int max = 0;
    plotter_.GetFolderProgramRange(min, max);
    // "OFF", and a number the field cannot show, leave the finisher without a program.
    noProgram = !programNumber.Load(min, max, read(kFolderProgramRange));
    plotter_.GetFolderBinNoRange(min, max);
    // The result is not used: with a range, a stored bin number the field cannot show is replaced
    // by the range's smallest number.
    binNumber.Load(min, max, read(kFolderBinNoRange));
    folderMargin.Load(ListOf(plotter_, &CPlotter::GetFolderMarginList), read(kFolderMargin));
    folderOutputBin.Load(ListOf(plotter_, &CPlotter::GetFolderOutputBinList),
                         read(kFolderOutputBin));
    // The TC form loads none of the folder, stacker or baler controls, and its EditedValues reads
    // none of them.
    return;
  }
  const std::string storedFolder = read(kFolder);
  folder.Load(ListOf(plotter_, &CPlotter::GetFolderList), storedFolder);
  folderRotate = LoadOnOff(read(kFolderRotate));
  folderSize.Load(ListOf(plotter_, &CPlotter::GetFolderSizeList), read(kFolderSize));
  folderMargin.Load(ListOf(plotter_, &CPlotter::GetFolderMarginList), read(kFolderMargin));
  folderCornerFold = LoadOnOff(read(kFolderCornerFold));
  const std::string storedStacker = read(kStacker);
  const bool stackerMatched =
      LoadStacker(stacker, ListOf(plotter_, &CPlotter::GetStackerList), storedStacker);
  if (region_ == FinisherRegion::kJP) {
    LoadStackBin(stackBin, ListOf(plotter_, &CPlotter::GetStackBinList), read(kStackBin),
                 storedStacker, stackerMatched);
    // Folder is read for two controls: both the folder list and the fold box load from it, and
    // only "FOLD" ticks the box.
    fold = LoadFold(storedFolder);
  } else {
    // Only an unmatched "BIN1" or "BIN2" gives a digit. Any other unmatched stacker leaves the
    // string empty, and SaveKeys then carries StackBin from the file.
    if (!stackerMatched) legacyStackBin_ = LegacyStackBinDigit(storedStacker);
    folderProgram.Load(ListOf(plotter_, &CPlotter::GetFolderProgramList), read(kFolderProgram));
  }
  baler = LoadOnOff(read(kBaler));
}

bool FinisherPage::FolderListEnabled() const {
  // "UNFOLD" with a program other than "BYPASS" disables the list; FolderProgramEnabled holds in
  // that case, so one of the two is always enabled.
  if (HasProgramList()) return folder.Value() != "UNFOLD" || folderProgram.Value() == "BYPASS";
  // TC has no folder list.
  return region_ == FinisherRegion::kJP && !fold;
}

bool FinisherPage::FolderProgramEnabled() const {
  return HasProgramList() && folder.Value() == "UNFOLD";
}

bool FinisherPage::FoldBoxEnabled() const {
  return region_ == FinisherRegion::kJP && (fold || folder.Value() == "UNFOLD");
}

bool FinisherPage::StackBinEnabled() const {
  return region_ == FinisherRegion::kJP && stacker.Value() != "MIX" && stacker.Value() != "SIZE";
}

bool FinisherPage::ProgramNumberEnabled() const {
  return OutputBinEnabled() && programNumber.Offered();
}

bool FinisherPage::FolderMarginEnabled() const {
  return region_ != FinisherRegion::kTC || !noProgram;
}

bool FinisherPage::OutputBinEnabled() const { return region_ == FinisherRegion::kTC && !noProgram; }

bool FinisherPage::BinNumberEnabled() const {
  return OutputBinEnabled() && folderOutputBin.Value() == "SELECTBIN" && binNumber.Offered();
}

std::string FinisherPage::FolderValue() const {
  // The fold check box is enabled whenever the list is not, so one of them always speaks;
  // when both are, the box has the last word.
  if (FoldBoxEnabled()) return StoreFold(fold);
  return folder.Value();
}

std::string FinisherPage::ProgramValue() const {
  // A chosen fold shuts the program list; the printer would otherwise run the program the
  // file still names and leave out the fold the page shows.
  return FolderProgramEnabled() ? folderProgram.Value() : std::string("BYPASS");
}

std::string FinisherPage::ProgramRangeValue() const {
  // Never an empty or unreadable program: the printer would be sent "PROGRAM" and nothing.
  return noProgram || !programNumber.HoldsNumber() ? "OFF" : programNumber.Text();
}

std::vector<std::string> FinisherPage::RefusalInserts(int messageId) const {
  // Any other message id gets no inserts.
  if (messageId == res::kFolderProgramNumberOutOfRange) return programNumber.RangeInserts();
  if (messageId == res::kFolderBinNumberOutOfRange) return binNumber.RangeInserts();
  return {};
}

int FinisherPage::Check() const {
  if (region_ != FinisherRegion::kTC) return 0;
  // With no program, the program number goes unchecked but the bin number is still checked;
  // without a range, its Check passes.
  if (!noProgram) {
    if (int id = programNumber.Check(); id != 0) return id;
  }
  return binNumber.Check();
}

std::vector<std::string> FinisherPage::EditedValues() const {
  switch (region_) {
    case FinisherRegion::kAP:
    case FinisherRegion::kCL:
      return {folder.Value(),
              StoreOnOff(folderRotate),
              folderSize.Value(),
              folderMargin.Value(),
              StoreOnOff(folderCornerFold),
              stacker.Value(),
              StoreOnOff(baler),
              ProgramValue()};
    case FinisherRegion::kJP:
      return {FolderValue(),
              StoreOnOff(folderRotate),
              folderSize.Value(),
              folderMargin.Value(),
              StoreOnOff(folderCornerFold),
              stacker.Value(),
              stackBin.Value(),
              StoreOnOff(baler)};
    case FinisherRegion::kTC:
      break;
  }
  // The bin number's text is stored even while its field is disabled.
  return {ProgramRangeValue(), folderMargin.Value(), folderOutputBin.Value(), binNumber.Text()};
}

bool FinisherPage::SaveKeys(const CProfile& file) const {
  const std::vector<SettingsKeyName> keys = Keys();
  const std::vector<std::string> values = EditedValues();
  bool ok = true;
  // Keys() starts with EditedKeys, so any index below values.size() names the key that values[i]
  // belongs to.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i < values.size()) {
      // The write comes before && ok, so every key is still attempted after a failure; ok reports
      // whether all of them succeeded.
      ok = file.WriteString(keys[i].section, keys[i].key, values[i]) != 0 && ok;
    } else if (keys[i].key == kStackBin && !legacyStackBin_.empty()) {
      // The older stacker form became "STACK": its bin goes with it.
      ok = file.WriteString(keys[i].section, keys[i].key, legacyStackBin_) != 0 && ok;
    } else {
      // Keys the form does not edit go through CopyKey, and its result joins ok just as a write's
      // does.
      ok = CopyKey(file, keys[i]) && ok;
    }
  }
  return ok;
}

}  // namespace qndv
