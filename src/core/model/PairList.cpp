#include "core/model/PairList.h"

#include "core/config/CProfile.h"
#include "core/model/ListFields.h"

namespace qndv {

void PairList::AppendTo(std::vector<std::string>& outLabels,
                        std::vector<std::string>& outValues) const {
  outLabels.insert(outLabels.end(), labels.begin(), labels.end());
  outValues.insert(outValues.end(), values.begin(), values.end());
}

namespace {

// Each field of the list, up to (not with) a field equal to the sentinel.
template <typename Take>
void ForEachItem(const std::string& text, bool quoted, Take take) {
  FieldReader items(text, ',', quoted);
  std::string item;
  while (items.Next(item) && item != kNothing) take(item);
}

}  // namespace

void AppendPairItems(const std::string& text, bool quoted, PairList& list) {
  ForEachItem(text, quoted, [&list](const std::string& item) {
    // Label and value follow the same field rule with ';', empty when missing.
    FieldReader parts(item, ';', false);
    std::string label, value;
    parts.Next(label);
    parts.Next(value);
    list.labels.push_back(std::move(label));
    list.values.push_back(std::move(value));
  });
}

std::vector<std::string> SplitPlainList(const std::string& text) {
  std::vector<std::string> items;
  ForEachItem(text, false, [&items](const std::string& item) { items.push_back(item); });
  return items;
}

}  // namespace qndv
