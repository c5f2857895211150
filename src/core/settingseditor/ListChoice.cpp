/*
 * Keeps a model list, the selected index and the raw stored value, so that Value can give the
 * stored text back whenever nothing is selected.
 */
#include "core/settingseditor/ListChoice.h"

#include "core/settingseditor/SettingsPage.h"

namespace qndv {

void ListChoice::Load(PairList items, std::string stored) {
  items_ = std::move(items);
  stored_ = std::move(stored);
  // Entry 0 is the fallback when the stored value is not listed; an empty list gives -1.
  selected_ = items_.values.empty() ? -1 : 0;
  SelectValue(stored_);
}

bool ListChoice::Select(int index) {
  // A negative index from a failed lookup has no entry, so the selection stays.
  if (!SelectedValue(items_.values, index)) return false;
  selected_ = index;
  return true;
}

bool ListChoice::SelectLabel(const std::string& label) {
  return Select(IndexOfValue(items_.labels, label));
}

bool ListChoice::SelectValue(const std::string& value) {
  return Select(IndexOfValue(items_.values, value));
}

const std::string& ListChoice::Value() const {
  const std::string* value = SelectedValue(items_.values, selected_);
  return value ? *value : stored_;
}

std::string ListChoice::Label() const {
  const std::string* label = SelectedValue(items_.labels, selected_);
  return label ? *label : std::string();
}

}  // namespace qndv
