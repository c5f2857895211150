/*
 * Holds a printer model description read from a settings-style file. LoadConfig walks the key
 * table and fills the pair lists, the ranges, the stamp paper size names and the numbering length,
 * and it also builds the colour labels; the cached getters then copy from that state. Until
 * LoadConfig runs, those getters give empty lists and 0,0 ranges. Size lists per paper group are
 * not cached: each call reopens the file, so they reflect it as it stands at that moment.
 */
#include "core/model/CPlotter.h"

#include "core/config/ProgramFolder.h"
#include "core/config/ResourceStrings.h"
#include "core/config/CProfile.h"
#include "core/model/ColorNames.h"
#include "core/model/ListFields.h"

namespace qndv {

// Delegates to the two-argument constructor, which keeps its own copies of the default path and
// edition taken at construction.
CPlotter::CPlotter() : CPlotter(DefaultPath(), Resources().Edition()) {}

CPlotter::CPlotter(std::string path, std::string edition)
    : path_(std::move(path)), edition_(std::move(edition)) {}

CPlotter::~CPlotter() = default;

std::string CPlotter::DefaultPath() { return GetSettingsFolder() + "PJLConfig.txt"; }

bool CPlotter::LoadConfig() {
  // Start afresh, so that loading again gives the same lists and not each one twice.
  lists_ = {};
  ranges_ = {};
  stampPaperSizes_.clear();
  penColorLabels_ = ColorLabels(PenColorNames(), Resources());
  stampColorLabels_ = ColorLabels(StampColorNames(), Resources());

  CProfile file(path_);
  for (const ModelKey& key : ModelKeys()) {
    // A key with an edition list is skipped for any other edition, leaving its list empty or its
    // range at 0,0.
    if (!IsReadForEdition(key, edition_)) continue;
    std::string text = file.GetString(key.section, key.key, kNothing);
    switch (key.form) {
      case KeyForm::kPairList:
      case KeyForm::kQuotedPairList:
        AppendPairItems(text, key.form == KeyForm::kQuotedPairList, lists_[key.slot]);
        break;
      case KeyForm::kPlainList:
        stampPaperSizes_ = SplitPlainList(text);
        break;
      case KeyForm::kRange:
        // Field 1 is the minimum and field 2 the maximum; a text of "10,200" gives the range
        // 10,200.
        ranges_[key.slot] = {FieldToInt(GetField(text, 1, kNothing)),
                             FieldToInt(GetField(text, 2, kNothing))};
        break;
      case KeyForm::kInteger:
        // The only integer is the numbering length; no usable length means the default.
        numStampNumbering_ = FieldToInt(text);
        // A zero or negative value, or text with no leading digits (which FieldToInt reads as 0),
        // falls back to 12.
        if (numStampNumbering_ <= 0) numStampNumbering_ = kDefaultNumStampNumbering;
        break;
    }
  }
  return true;
}

void CPlotter::GetList(ModelList list, std::vector<std::string>& labels,
                       std::vector<std::string>& values) const {
  // The enum value is used directly as the array index, so the ModelList order must match the
  // slots written in the key table.
  lists_[static_cast<size_t>(list)].AppendTo(labels, values);
}

void CPlotter::GetRange(ModelRange range, int& min, int& max) const {
  const Range& r = ranges_[static_cast<size_t>(range)];
  min = r.min;
  max = r.max;
}

void CPlotter::GetStampNoRange(int& min, int& max) const {
  GetRange(ModelRange::kStampNo, min, max);
}

void CPlotter::GetStampPositionRange(int& xMin, int& xMax, int& yMin, int& yMax) const {
  GetRange(ModelRange::kStampXPosition, xMin, xMax);
  GetRange(ModelRange::kStampYPosition, yMin, yMax);
}

void CPlotter::GetPenWidthRange(int& min, int& max) const {
  GetRange(ModelRange::kPenWidth, min, max);
}

void CPlotter::GetFolderProgramRange(int& min, int& max) const {
  GetRange(ModelRange::kFolderProgram, min, max);
}

void CPlotter::GetFolderBinNoRange(int& min, int& max) const {
  GetRange(ModelRange::kFolderBinNo, min, max);
}

PairList CPlotter::ReadSizeList(const std::string& group, const char* suffix) const {
  PairList list;
  // A new CProfile opens the file on every call, so nothing is kept between requests.
  AppendPairItems(CProfile(path_).GetString(kScaleSection, group + suffix, kNothing), false, list);
  return list;
}

void CPlotter::GetOutputSizeList(const std::string& group, std::vector<std::string>& labels,
                                 std::vector<std::string>& values) const {
  ReadSizeList(group, kOutputSizeSuffix).AppendTo(labels, values);
}

void CPlotter::GetPaperSizeList(const std::string& group, std::vector<std::string>& labels,
                                std::vector<std::string>& values) const {
  ReadSizeList(group, kPaperSizeSuffix).AppendTo(labels, values);
}

std::string CPlotter::FindSizeLabel(int kind, const std::string& group,
                                    const std::string& value) const {
  // Kind 1 selects the output sizes; every other value, 0 included, reads the paper sizes.
  PairList list = ReadSizeList(group, kind == 1 ? kOutputSizeSuffix : kPaperSizeSuffix);
  for (size_t i = 0; i < list.values.size(); ++i) {
    // Labels and values run in parallel, so the same index gives the matching label, and the first
    // match wins.
    if (list.values[i] == value) return list.labels[i];
  }
  return {};
}

int CPlotter::GetLongSizePosition() const {
  int position = 0;
  // Starting at 0 is what gives the first position when GetInt leaves the value unchanged.
  CProfile(path_).GetInt(kScaleSection, kLongSizePositionKey, position);
  // A position before the first size would send the page's size rows before the list.
  return position < 0 ? 0 : position;
}

}  // namespace qndv
