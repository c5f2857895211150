#pragma once

#include <string>
#include <vector>

namespace qndv {

/// One list of the model description: the labels the user sees and the values a
/// printer-settings file stores, index-aligned, in file order.
struct PairList {
  std::vector<std::string> labels;
  std::vector<std::string> values;

  /// Appends both arrays to the caller's, which keep what they held.
  void AppendTo(std::vector<std::string>& outLabels, std::vector<std::string>& outValues) const;
};

/// Appends the items of the pair list `text` ("label;value,label;value"): items split
/// by the field rule (with the double-quote rule when `quoted`), each item's label is
/// its text before the first ';' and its value the text up to the second ';'. An item
/// equal to the sentinel "HP-PJL_NOTHING" ends the list, so an absent key adds nothing.
void AppendPairItems(const std::string& text, bool quoted, PairList& list);

/// The items of a plain list: each comma-separated field whole, up to the sentinel.
std::vector<std::string> SplitPlainList(const std::string& text);

}  // namespace qndv
