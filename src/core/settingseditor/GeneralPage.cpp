/*
 * Maps the general page's fields to nine settings-file keys. LoadKeys reads each key through the
 * profile: it turns "ON" words into the label switches, "MANUAL_FD" into the manual feed switch
 * and the location word into a LabelPosition, and fills four ListChoice lists from the plotter's
 * model lists, each selecting the stored value. SaveKeys writes the fields back in the order Keys
 * lists them.
 */
#include "core/settingseditor/GeneralPage.h"

#include <array>

#include "core/config/CProfile.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/SettingsSheetState.h"

namespace qndv {

namespace {

// A word's index is its LabelPosition value: LoadKeys casts the matching index to the enum and
// SaveKeys indexes by it, so this order must follow the enum's.
constexpr std::array<const char*, 4> kPositionWords = {"U_LEFT", "U_RIGHT", "L_LEFT", "L_RIGHT"};

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// Asks the plotter for one model list's labels and values.
PairList ListOf(const CPlotter& plotter, ModelList list) {
  PairList items;
  plotter.GetList(list, items.labels, items.values);
  return items;
}

}  // namespace

GeneralPage::GeneralPage(SettingsSheetState& sheet, const CPlotter& plotter)
    : SettingsPage(sheet), plotter_(plotter) {}

std::vector<SettingsKeyName> GeneralPage::Keys() const {
  return {{"MediaSource", "MediaSource"}, {"OutputTray", "OutputTray"},
          {"Label", "ErrorLabel"},        {"Label", "Label"},
          {"Label", "DateLabel"},         {"Label", "LabelLocation"},
          {"MediaType", "MediaType"},     {"JobATTR", "JobATTR"},
          {"PrintAnyway", "PrintAnyway"}};
}

void GeneralPage::LoadKeys(const CProfile& file) {
  // kNothing is the default, so an absent key matches none of the words below and loads as off,
  // automatic feed or the first position.
  auto read = [&](const char* section, const char* key) {
    return file.GetString(section, key, kNothing);
  };
  manualFeed = read("MediaSource", "MediaSource") == "MANUAL_FD";
  outputTray.Load(ListOf(plotter_, ModelList::kOutputTray), read("OutputTray", "OutputTray"));
  errorLabel = read("Label", "ErrorLabel") == "ON";
  label = read("Label", "Label") == "ON";
  dateLabel = read("Label", "DateLabel") == "ON";
  const std::string where = read("Label", "LabelLocation");
  // An absent or unknown location word leaves the labels upper left.
  labelPosition = LabelPosition::kUpperLeft;
  for (size_t i = 0; i < kPositionWords.size(); ++i) {
    if (where == kPositionWords[i]) labelPosition = static_cast<LabelPosition>(i);
  }
  mediaType.Load(ListOf(plotter_, ModelList::kMediaType), read("MediaType", "MediaType"));
  jobAttr.Load(ListOf(plotter_, ModelList::kJobAttr), read("JobATTR", "JobATTR"));
  printAnyway.Load(ListOf(plotter_, ModelList::kPrintAnyway), read("PrintAnyway", "PrintAnyway"));
}

// The sheet decides, given whether manual feed is on.
bool GeneralPage::PrintAnywayEnabled() const { return Sheet().PrintAnywayEnabled(manualFeed); }

// The values follow Keys: media source, tray, the three label switches, location, media type, job
// attribute, print anyway. With manual feed off the source is written as "AUTO".
bool GeneralPage::SaveKeys(const CProfile& file) const {
  return WriteKeys(
      file, {manualFeed ? "MANUAL_FD" : "AUTO", outputTray.Value(), OnOff(errorLabel), OnOff(label),
             OnOff(dateLabel), kPositionWords[static_cast<size_t>(labelPosition)],
             mediaType.Value(), jobAttr.Value(), printAnyway.Value()});
}

}  // namespace qndv
