#include "cli/SettingsSaveAs.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include "cli/SettingsValues.h"
#include "cli/SettingsWorkFolder.h"
#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/settingseditor/SettingsEditor.h"
#include "core/settingseditor/SettingsSheetState.h"
#include "core/text/NumberText.h"
#include "platform/AtomicFile.h"

namespace qndv::cli {

namespace {

// The sheet's three switches: automatic paper, first stamp, second stamp.
enum Switch { kAutoPaper, kStamp1, kStamp2, kSwitchCount };

std::array<bool, kSwitchCount> Switches(const std::string& file) {
  SettingsSheetState state;
  state.Load(CProfile(file));
  return {state.GetAutoPaper(), state.GetStamp1On(), state.GetStamp2On()};
}

int SetSwitch(SettingsSheetState& sheet, int which, bool on) {
  switch (which) {
    case kAutoPaper:
      return sheet.SetAutoPaper(on);
    case kStamp1:
      return sheet.SetStamp1On(on);
    default:
      return sheet.SetStamp2On(on);
  }
}

/// Writes the assignments into `copy` one after the other and plays the switches they
/// change on a sheet opened on `from`, as a user would click them: every switch turned off
/// first, then the ones turned on, in the order of the assignments that turned them on.
/// 0, or the rule that refuses a switch (534, 535).
int ApplyAssignments(const std::string& from, const std::string& copy,
                     const std::vector<SettingsAssignment>& assignments, bool& written) {
  const std::array<bool, kSwitchCount> before = Switches(from);
  std::array<bool, kSwitchCount> now = before;
  std::array<size_t, kSwitchCount> changedBy{};
  const CProfile file(copy);
  written = true;
  for (size_t i = 0; i < assignments.size(); ++i) {
    const SettingsAssignment& a = assignments[i];
    if (!file.WriteString(a.name.section, a.name.key, a.value)) {
      written = false;
      return 0;
    }
    const std::array<bool, kSwitchCount> after = Switches(copy);
    for (int s = 0; s < kSwitchCount; ++s) {
      if (after[s] != now[s]) changedBy[s] = i;
    }
    now = after;
  }
  SettingsSheetState sheet;
  sheet.Load(CProfile(from));
  for (int s = 0; s < kSwitchCount; ++s) {
    if (before[s] && !now[s]) SetSwitch(sheet, s, false);
  }
  std::vector<int> turnedOn;
  for (int s = 0; s < kSwitchCount; ++s) {
    if (!before[s] && now[s]) turnedOn.push_back(s);
  }
  std::sort(turnedOn.begin(), turnedOn.end(),
            [&](int a, int b) { return changedBy[a] < changedBy[b]; });
  for (int s : turnedOn) {
    if (int id = SetSwitch(sheet, s, true); id != 0) return id;
  }
  return 0;
}

/// `text` as a number when it is nothing but one: an optional '-', digits and at most one '.'.
std::optional<double> Number(const std::string& text) {
  size_t digits = 0, dots = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++dots;
    } else if (!(c == '-' && i == 0)) {
      return std::nullopt;
    }
  }
  if (digits == 0 || dots > 1) return std::nullopt;
  return LeadingDecimal(text);
}

bool SameNumber(const std::string& a, const std::string& b) {
  std::optional<double> x = Number(a);
  std::optional<double> y = Number(b);
  return x && y && *x == *y;
}

bool IsNumber(const std::string& text) { return Number(text).has_value(); }

/// The refusal of the first assignment the editor would not store as given.
SettingsRefusal CheckStored(SettingsEditor& editor,
                            const std::vector<SettingsAssignment>& assignments,
                            const std::string& written) {
  const CProfile file(written);
  for (size_t i = 0; i < assignments.size(); ++i) {
    const SettingsAssignment& a = assignments[i];
    // A key given again later is checked with its last value only.
    const bool givenAgain =
        std::any_of(assignments.begin() + static_cast<std::ptrdiff_t>(i) + 1, assignments.end(),
                    [&](const SettingsAssignment& b) {
                      return b.name.section == a.name.section && b.name.key == a.name.key;
                    });
    if (givenAgain) continue;
    const std::string key = SettingsKeyText(a.name);
    const int index = PageEditingKey(editor, a.name);
    if (index < 0) continue;
    const SettingsPage& page = *editor.Page(static_cast<SettingsEditor::PageIndex>(index));
    if (int id = page.HeldValueRefusal(a.name); id != 0) return {id, page.RefusalInserts(id)};
    if (page.KeepsUnofferedValue(a.name)) return {res::kSettingNotOffered, {key, a.value}};
    const std::string stored = file.GetString(a.name.section, a.name.key, kNothing);
    if (stored == a.value || SameNumber(stored, a.value)) continue;
    if (IsNumber(a.value)) {
      return {res::kSettingOutOfRange, {key, a.value, stored}};
    }
    return {res::kSettingNotOffered, {key, a.value}};
  }
  return {};
}

SettingsRefusal NotWritten(const std::string& path, int error) {
  return {res::kSettingsNotSaved,
          {path, error != 0 ? std::strerror(error) : "the file could not be written"}};
}

}  // namespace

bool ParseSettingsAssignment(const std::string& text, SettingsAssignment& assignment) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  const size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 >= equals) return false;
  assignment.name = {text.substr(0, dot), text.substr(dot + 1, equals - dot - 1)};
  assignment.value = text.substr(equals + 1);
  return true;
}

int PageEditingKey(const SettingsEditor& editor, const SettingsKeyName& name) {
  for (int i = 0; i < SettingsEditor::kPageCount; ++i) {
    const auto index = static_cast<SettingsEditor::PageIndex>(i);
    const SettingsPage* page = editor.Page(index);
    if (!page) continue;
    for (const SettingsKeyName& k : page->EditedKeys()) {
      if (k.section == name.section && k.key == name.key) return i;
    }
  }
  return -1;
}

bool EditorEditsKey(const SettingsEditor& editor, const SettingsKeyName& name) {
  return PageEditingKey(editor, name) >= 0;
}

SettingsRefusal SaveSettingsAs(SettingsEditor& editor, const std::string& from,
                               const std::vector<SettingsAssignment>& assignments,
                               const std::string& target, bool firmwareInstallMode) {
  if (int id = SettingsEditor::CheckSaveName(target, firmwareInstallMode); id != 0) {
    return {id, {}};
  }
  SettingsWorkFolder work;
  if (!work.Made()) return {res::kSettingsWorkFolder, work.FailureInserts()};
  // The changes go into a copy of the source, which the editor then opens as the file to
  // edit: each page takes a changed value as it would take it from a file.
  const std::string copy = work.File("from.prn");
  const std::string check = work.File("check.prn");
  std::string text;
  std::string reason;
  errno = 0;
  if (!platform::ReadSmallFile(from, text)) return NotWritten(copy, errno);
  if (!platform::ReplaceFileContents(copy, text, 0600, &reason)) {
    return {res::kSettingsNotSaved, {copy, reason}};
  }
  bool written = false;
  errno = 0;
  if (int id = ApplyAssignments(from, copy, assignments, written); id != 0) return {id, {}};
  if (!written) return NotWritten(copy, errno);

  // Only the pages holding a changed key are shown, as a user opens only the tabs they
  // edit: every other page copies its keys as the file holds them, as in the window.
  editor.Open(copy);
  for (const SettingsAssignment& a : assignments) {
    if (int page = PageEditingKey(editor, a.name); page >= 0) {
      editor.Show(static_cast<SettingsEditor::PageIndex>(page));
    }
  }
  SettingsSaveResult result = editor.Save(check, false);
  if (!result.Saved()) return {result.messageId, editor.SaveMessageInserts(result, check)};
  if (SettingsRefusal refusal = CheckStored(editor, assignments, check); refusal.messageId != 0) {
    return refusal;
  }
  result = editor.Save(target, firmwareInstallMode);
  if (!result.Saved()) return {result.messageId, editor.SaveMessageInserts(result, target)};
  return {};
}

}  // namespace qndv::cli
