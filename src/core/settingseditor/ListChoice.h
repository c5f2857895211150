#pragma once

#include <string>
#include <vector>

#include "core/model/PairList.h"

namespace qndv {

/// A list of a settings page: the model description's labels and values, the selected
/// entry, and the value the settings file held. When no entry can be selected (an empty
/// list) the held value is what gets written, never the value "at index -1".
class ListChoice {
 public:
  /// Fills the list, selects entry 0 and then the first entry whose value is `stored`.
  void Load(PairList items, std::string stored);

  const std::vector<std::string>& Labels() const { return items_.labels; }
  const std::vector<std::string>& Values() const { return items_.values; }
  int Selected() const { return selected_; }

  /// Selects entry `index`; false, and the selection stays, when there is no such entry.
  bool Select(int index);
  /// Selects the entry labelled `label`; false, and the selection stays, when none is.
  bool SelectLabel(const std::string& label);
  /// Selects the first entry whose value is `value`; false, and the selection stays, when none is.
  bool SelectValue(const std::string& value);
  /// No entry selected (as a list that nothing in it matched).
  void Clear() { selected_ = -1; }

  /// The selected entry's value, or the value the file held when none is selected.
  const std::string& Value() const;
  /// The selected entry's label, "" when none is selected.
  std::string Label() const;

 private:
  PairList items_;
  int selected_ = -1;
  std::string stored_;
};

}  // namespace qndv
