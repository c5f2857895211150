#include "core/settingseditor/FinisherValues.h"

#include "core/settingseditor/ListChoice.h"

namespace qndv {

bool LoadOnOff(const std::string& stored) { return stored == "ON"; }
const char* StoreOnOff(bool on) { return on ? "ON" : "OFF"; }

bool LoadFold(const std::string& stored) { return stored == "FOLD"; }
const char* StoreFold(bool fold) { return fold ? "FOLD" : "UNFOLD"; }

bool IsLegacyStacker(const std::string& stored) { return stored == "BIN1" || stored == "BIN2"; }

std::string LegacyStackBinDigit(const std::string& storedStacker) {
  if (storedStacker == "BIN1") return "0";
  if (storedStacker == "BIN2") return "1";
  return {};
}

bool LoadStacker(ListChoice& stacker, PairList items, const std::string& stored) {
  stacker.Load(std::move(items), stored);
  const bool matched = stacker.SelectValue(stored);
  if (!matched && IsLegacyStacker(stored)) stacker.SelectValue("STACK");
  return matched;
}

void LoadStackBin(ListChoice& stackBin, PairList items, const std::string& storedStackBin,
                  const std::string& storedStacker, bool stackerMatched) {
  if (stackerMatched || !IsLegacyStacker(storedStacker)) {
    stackBin.Load(std::move(items), storedStackBin);
    return;
  }
  // The bin went with the stacker in the older form: show that bin, whatever StackBin held,
  // and keep it (as its digit) where the list has nothing to select.
  const std::string digit = LegacyStackBinDigit(storedStacker);
  stackBin.Load(std::move(items), digit);
  if (!stackBin.SelectValue(storedStacker) && !stackBin.SelectValue(digit)) stackBin.Select(1);
}

}  // namespace qndv
