/*
 * Edits the paper group, paper cut, size-row and scaling keys. LoadKeys fills the group lists and
 * the paper cut from the plotter, keeps every raw stored value, and turns stored row values into
 * labels of the chosen groups. Selecting a group refills the rows from its sizes. SaveKeys maps
 * each row label back to a value through the current group's list and falls back to the stored
 * value when it has none. Automatic paper lives in the shared sheet state, and the roll rows stay
 * empty while it is on.
 */
#include "core/settingseditor/PaperScalePage.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/CProfile.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/SettingsSheetState.h"
#include "core/text/NumberText.h"

namespace qndv {

namespace {

// Both the spin field and the saved value are held to this range.
constexpr double kScalingMin = 25.0;
constexpr double kScalingMax = 400.0;

// SizeKey("Output", 3) gives "Output3Size".
std::string SizeKey(const char* kind, int row) { return kind + std::to_string(row) + "Size"; }

PairList ListOf(const CPlotter& plotter, ModelList list) {
  PairList items;
  plotter.GetList(list, items.labels, items.values);
  return items;
}

/// The value of the entry labelled `label`, or `otherwise` when the list has none.
const std::string& ValueOfLabel(const PairList& list, const std::string& label,
                                const std::string& otherwise) {
  // The label's position in the labels picks the value at that same position.
  const std::string* value = SelectedValue(list.values, IndexOfValue(list.labels, label));
  return value ? *value : otherwise;
}

}  // namespace

PaperScalePage::PaperScalePage(SettingsSheetState& sheet, const CPlotter& plotter)
    : SettingsPage(sheet), plotter_(plotter) {
  // Until LoadKeys runs, the field shows 100.0 with one decimal, stepping by 0.1.
  scaling_.SetRange(kScalingMin, kScalingMax);
  scaling_.SetStep(0.1);
  scaling_.SetFormat("%#.1f");
  scaling_.SetValue(100.0);
}

// Rows count from 1; row 1 is index 0 and row 15 index 14, and Row(0) or Row(16) throws.
size_t PaperScalePage::Row(int row) {
  if (row < 1 || row > kRows) throw std::out_of_range("size row");
  return static_cast<size_t>(row - 1);
}

// Only a row key gets an answer. An output row with an empty label held a value the output group
// did not list; a paper row counts only while automatic paper is off, since its rows are empty by
// rule while it is on.
bool PaperScalePage::KeepsUnofferedValue(const SettingsKeyName& name) const {
  for (int i = 1; i <= kRows; ++i) {
    if (name.section == "OutputSize" && name.key == SizeKey("Output", i)) {
      return OutputSizeLabel(i).empty();
    }
    if (name.section == "PaperSize" && name.key == SizeKey("Paper", i)) {
      return !GetAutoPaper() && PaperSizeLabel(i).empty();
    }
  }
  return false;
}

// Five group and mode keys, fifteen output rows, fifteen paper rows and two scaling keys: 37 in
// all, in the order SaveKeys pushes its values.
std::vector<SettingsKeyName> PaperScalePage::Keys() const {
  std::vector<SettingsKeyName> keys = {{"PaperGroup", "InputPaperGroup"},
                                       {"PaperGroup", "OutputPaperGroup"},
                                       {"PaperGroup", "RollPaperGroup"},
                                       {"Input/Output Mode", "InputMode"},
                                       {"Input/Output Mode", "OutputMode"}};
  for (int i = 1; i <= kRows; ++i) keys.push_back({"OutputSize", SizeKey("Output", i)});
  for (int i = 1; i <= kRows; ++i) keys.push_back({"PaperSize", SizeKey("Paper", i)});
  keys.push_back({"PageScaling", "PageScalingEnable"});
  keys.push_back({"PageScaling", "PageScalingValue"});
  return keys;
}

// A group with nothing selected offers no sizes.
PairList PaperScalePage::OutputSizes(const ListChoice& group) const {
  PairList sizes;
  if (group.Selected() >= 0) plotter_.GetOutputSizeList(group.Value(), sizes.labels, sizes.values);
  return sizes;
}

PairList PaperScalePage::PaperSizes() const {
  PairList sizes;
  if (rollGroup_.Selected() >= 0) {
    plotter_.GetPaperSizeList(rollGroup_.Value(), sizes.labels, sizes.values);
  }
  return sizes;
}

// Rows take the labels in list order; with 10 sizes, rows 1 to 10 change and rows 11 to 15 keep
// their labels.
void PaperScalePage::FillOutputRows() {
  const PairList sizes = OutputSizes(outputGroup_);
  for (size_t i = 0; i < sizes.labels.size() && i < outputSizes_.size(); ++i) {
    outputSizes_[i] = sizes.labels[i];
  }
}

void PaperScalePage::FillPaperRows() {
  // The roll sizes repeat down the rows, three times over.
  const PairList sizes = PaperSizes();
  const size_t n = sizes.labels.size();
  // With 4 sizes, rows 1 to 12 get sizes 1,2,3,4 three times and rows 13 to 15 keep theirs; with 6
  // sizes all 15 rows fill. With no sizes the loop never runs, so i % n never divides by zero.
  for (size_t i = 0; i < 3 * n && i < paperSizes_.size(); ++i) paperSizes_[i] = sizes.labels[i % n];
}

void PaperScalePage::LoadKeys(const CProfile& file) {
  auto read = [&](const char* section, const std::string& key) {
    return file.GetString(section, key, kNothing);
  };
  inputGroup_.Load(ListOf(plotter_, ModelList::kInputPaperGroup),
                   read("PaperGroup", "InputPaperGroup"));
  outputGroup_.Load(ListOf(plotter_, ModelList::kOutputPaperGroup),
                    read("PaperGroup", "OutputPaperGroup"));
  rollGroup_.Load(ListOf(plotter_, ModelList::kRollPaperGroup),
                  read("PaperGroup", "RollPaperGroup"));
  storedInputMode_ = read("Input/Output Mode", "InputMode");
  storedOutputMode_ = read("Input/Output Mode", "OutputMode");
  // The paper cut is found through the output mode "<cut>_<output group>" of any group.
  paperCut_.Load(ListOf(plotter_, ModelList::kPaperCut), {});
  // Clearing after Load makes "no mode matched" mean no cut selected, not entry 0.
  paperCut_.Clear();
  // The search stops at the first cut whose word, "_" and any output group's value equal the
  // stored mode: cut "X" with group "G" matches mode "X_G".
  for (size_t c = 0; c < paperCut_.Values().size() && paperCut_.Selected() < 0; ++c) {
    for (const std::string& group : outputGroup_.Values()) {
      if (paperCut_.Values()[c] + "_" + group == storedOutputMode_) {
        paperCut_.Select(static_cast<int>(c));
        break;
      }
    }
  }
  for (int i = 1; i <= kRows; ++i) {
    const size_t r = Row(i);
    storedOutputSizes_[r] = read("OutputSize", SizeKey("Output", i));
    storedPaperSizes_[r] = read("PaperSize", SizeKey("Paper", i));
    outputSizes_[r] = plotter_.FindSizeLabel(1, outputGroup_.Value(), storedOutputSizes_[r]);
    // While automatic paper is on, the roll rows stay empty.
    paperSizes_[r] = GetAutoPaper()
                         ? std::string()
                         : plotter_.FindSizeLabel(2, rollGroup_.Value(), storedPaperSizes_[r]);
  }
  scalingOn = read("PageScaling", "PageScalingEnable") == "ON";
  std::string scaling = read("PageScaling", "PageScalingValue");
  // An absent value loads as 100 percent.
  if (scaling == kNothing) scaling = "100.0";
  scaling_.SetValue(LeadingDecimal(scaling));
}

bool PaperScalePage::SelectInputGroup(int index) { return inputGroup_.Select(index); }

bool PaperScalePage::SelectOutputGroup(int index) {
  // Choosing the current group again keeps the user's row edits.
  if (index == outputGroup_.Selected()) return true;
  if (!outputGroup_.Select(index)) return false;
  FillOutputRows();
  return true;
}

bool PaperScalePage::SelectRollGroup(int index) {
  if (index == rollGroup_.Selected()) return true;
  if (!rollGroup_.Select(index)) return false;
  // The roll rows are refilled only while automatic paper is off, as they stay empty while it is
  // on.
  if (!GetAutoPaper()) FillPaperRows();
  return true;
}

std::vector<std::string> PaperScalePage::InputSizeLabels() const {
  return OutputSizes(inputGroup_).labels;
}

std::vector<std::string> PaperScalePage::OutputSizeChoices(int row) const {
  std::vector<std::string> labels = OutputSizes(outputGroup_).labels;
  const size_t from = static_cast<size_t>(plotter_.GetLongSizePosition());
  // With a long size position of 10, rows 1 to 10 offer every size and rows 11 to 15 only the
  // sizes from index 10 on; min guards a list shorter than the position.
  if (row > static_cast<int>(from))
    labels.erase(labels.begin(), labels.begin() + std::min(from, labels.size()));
  return labels;
}

std::vector<std::string> PaperScalePage::PaperSizeChoices() const { return PaperSizes().labels; }

bool PaperScalePage::SetOutputSize(int row, const std::string& label) {
  const std::vector<std::string> choices = OutputSizeChoices(row);
  // Checked against this row's own choices, so a row past the long size position cannot take an
  // earlier size.
  if (IndexOfValue(choices, label) < 0) return false;
  outputSizes_.at(Row(row)) = label;
  return true;
}

bool PaperScalePage::SetPaperSize(int row, const std::string& label) {
  if (GetAutoPaper() || IndexOfValue(PaperSizeChoices(), label) < 0) return false;
  paperSizes_.at(Row(row)) = label;
  return true;
}

bool PaperScalePage::ResetOutputToInput() {
  // Fails when the output groups do not reach the input group's index, or when no input group is
  // selected.
  if (!outputGroup_.Select(inputGroup_.Selected())) return false;
  FillOutputRows();
  paperCut_.Select(0);
  return true;
}

bool PaperScalePage::GetAutoPaper() const { return Sheet().GetAutoPaper(); }

int PaperScalePage::SetAutoPaper(bool on) {
  // A refusal is returned before any row is touched.
  const int refused = Sheet().SetAutoPaper(on);
  // A refused switch leaves the rows as the user had them.
  if (refused != 0) return refused;
  if (GetAutoPaper()) {
    paperSizes_.fill({});
  } else {
    FillPaperRows();
  }
  return refused;
}

int PaperScalePage::Check() const { return Sheet().Validate(); }

bool PaperScalePage::SaveKeys(const CProfile& file) const {
  std::vector<std::string> values = {inputGroup_.Value(), outputGroup_.Value(), rollGroup_.Value()};
  // The input mode is "AUTO_" and the input group, or the stored mode when no group is selected.
  values.push_back(inputGroup_.Selected() >= 0 ? "AUTO_" + inputGroup_.Value() : storedInputMode_);
  // Built as "<cut>_<output group>", the form LoadKeys searches for; either list without a
  // selection keeps the stored mode.
  values.push_back(paperCut_.Selected() >= 0 && outputGroup_.Selected() >= 0
                       ? paperCut_.Value() + "_" + outputGroup_.Value()
                       : storedOutputMode_);
  // A row whose size is not in the group's list keeps the value the file held.
  const PairList outputs = OutputSizes(outputGroup_);
  for (size_t r = 0; r < outputSizes_.size(); ++r) {
    // An empty label, left by a stored value the group did not list, finds no entry and writes the
    // stored value again.
    values.push_back(ValueOfLabel(outputs, outputSizes_[r], storedOutputSizes_[r]));
  }
  const PairList papers = PaperSizes();
  // Automatic paper writes "AUTO_" and the roll group in every roll row, but only with a roll
  // group selected.
  const bool automatic = GetAutoPaper() && rollGroup_.Selected() >= 0;
  for (size_t r = 0; r < paperSizes_.size(); ++r) {
    values.push_back(automatic ? "AUTO_" + rollGroup_.Value()
                               : ValueOfLabel(papers, paperSizes_[r], storedPaperSizes_[r]));
  }
  values.push_back(scalingOn ? "ON" : "OFF");
  // Clamped again so the written text never leaves 25.0 to 400.0.
  values.push_back(FixedText(std::clamp(Scaling(), kScalingMin, kScalingMax), 1));
  return WriteKeys(file, values);
}

}  // namespace qndv
