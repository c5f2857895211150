/*
 * Gives every settings page the same load and save path: Load hands the reading to the page's
 * LoadKeys and marks the page shown, and Save either checks and writes the held values or, for a
 * page never shown, copies each of its keys from the sheet's current file. Two helpers map a
 * list's selected index to its stored value and back.
 */
#include "core/settingseditor/SettingsPage.h"

#include <algorithm>

#include "core/config/CProfile.h"
#include "core/settingseditor/SettingsSheetState.h"

namespace qndv {

SettingsPage::~SettingsPage() = default;

void SettingsPage::Load(const CProfile& file) {
  LoadKeys(file);
  shown_ = true;
}

bool SettingsPage::Save(CProfile& file) {
  // A profile with no file name takes nothing and counts as saved.
  if (file.GetFile().empty()) return true;
  // The && skips SaveKeys when Check refuses, so a refused page writes nothing.
  if (shown_) return Validate() == 0 && SaveKeys(file);
  if (file.GetFile() == sheet_.CurrentFile()) return true;
  bool ok = true;
  // With the call before `&& ok`, a failed key does not stop the copying: the remaining keys are
  // still written and the failure shows in the result.
  for (const SettingsKeyName& name : Keys()) ok = CopyKey(file, name) && ok;
  return ok;
}

bool SettingsPage::CopyKey(const CProfile& to, const SettingsKeyName& name) const {
  // Opens the current file again for each key copied.
  const CProfile from(sheet_.CurrentFile());
  return to.WriteString(name.section, name.key, from.GetString(name.section, name.key, kNothing)) !=
         0;
}

bool SettingsPage::WriteKeys(const CProfile& to, const std::vector<std::string>& values) const {
  const std::vector<SettingsKeyName> keys = Keys();
  // A count mismatch writes nothing at all.
  if (keys.size() != values.size()) return false;
  bool ok = true;
  for (size_t i = 0; i < keys.size(); ++i) {
    ok = to.WriteString(keys[i].section, keys[i].key, values[i]) != 0 && ok;
  }
  return ok;
}

const std::string* SelectedValue(const std::vector<std::string>& values, int index) {
  if (index < 0 || static_cast<size_t>(index) >= values.size()) return nullptr;
  return &values[static_cast<size_t>(index)];
}

int IndexOfValue(const std::vector<std::string>& values, const std::string& value) {
  auto it = std::find(values.begin(), values.end(), value);
  return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

}  // namespace qndv
