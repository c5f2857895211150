/*
 * Checks the shipped description and presets read in place from the source tree's
 * data/PrinterSetting folder. The first test loads the description for three editions and walks
 * the key table, skipping keys an edition does not read. Each remaining key must give a non-empty
 * list, fifteen stamp paper names, a range with min below max, or a positive integer. The test
 * then checks each paper group's size lists against the long-size position. The second test opens
 * two presets through PresetChecker and asserts that each stored value is one the description
 * offers or lies within its range.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/CPlotter.h"
#include "core/config/CProfile.h"
#include "core/model/ColorNames.h"
#include "core/model/ListFields.h"
#include "core/model/PenStyles.h"

namespace qndv::test {
namespace {

using Strings = std::vector<std::string>;

const std::string kSettingsFolder = std::string(QNDV_SOURCE_DIR) + "/data/PrinterSetting/";

// One edition of each finisher kind: between them every key of the file is read.
const char* const kEditions[] = {"JP", "AP", "TC"};

// The result of LoadConfig is not checked here; a failed load shows up as empty lists in the
// checks that follow.
CPlotter Shipped(const std::string& edition) {
  CPlotter p(kSettingsFolder + "PJLConfig.txt", edition);
  p.LoadConfig();
  return p;
}

Strings Values(const CPlotter& p, ModelList list) {
  Strings labels, values;
  p.GetList(list, labels, values);
  return values;
}

bool Contains(const Strings& values, const std::string& v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

TEST(ShippedDescriptionTest, FillsEveryKeyForEveryEdition) {
  for (const char* edition : kEditions) {
    SCOPED_TRACE(edition);
    CPlotter p = Shipped(edition);
    for (const ModelKey& key : ModelKeys()) {
      // Keys another edition reads are skipped, so each edition checks only its own subset.
      if (!IsReadForEdition(key, edition)) continue;
      SCOPED_TRACE(key.key);
      int min = 0, max = 0;
      // A key's slot is its index into either the lists or the ranges, depending on its form.
      switch (key.form) {
        case KeyForm::kPairList:
        case KeyForm::kQuotedPairList:
          EXPECT_FALSE(Values(p, static_cast<ModelList>(key.slot)).empty());
          break;
        case KeyForm::kPlainList:
          EXPECT_EQ(p.GetStampPaperSizeNames().size(), 15u);
          break;
        case KeyForm::kRange:
          p.GetRange(static_cast<ModelRange>(key.slot), min, max);
          // Strictly less: a range with one number reads as (n, 0) and fails, as does an empty one
          // at (0, 0).
          EXPECT_LT(min, max);
          break;
        case KeyForm::kInteger:
          EXPECT_GT(p.GetNumStampNumbering(), 0);
          break;
      }
    }
  }
  CPlotter p = Shipped("EN");
  Strings labels, values;
  p.GetStampDateDelimiterList(labels, values);
  EXPECT_TRUE(Contains(labels, ",") && Contains(values, ",")) << "the quoted comma item";

  // Every group of the three group lists has both size lists, longer than the point
  // where the long sizes start.
  int longStart = p.GetLongSizePosition();
  EXPECT_GT(longStart, 0);
  for (ModelList groups :
       {ModelList::kInputPaperGroup, ModelList::kOutputPaperGroup, ModelList::kRollPaperGroup}) {
    for (const std::string& group : Values(p, groups)) {
      SCOPED_TRACE(group);
      Strings l, outputs, papers;
      p.GetOutputSizeList(group, l, outputs);
      p.GetPaperSizeList(group, l, papers);
      // Each output list must be longer than the long-size position, so that position points
      // inside the list.
      EXPECT_GT(outputs.size(), static_cast<size_t>(longStart));
      EXPECT_FALSE(papers.empty());
    }
  }
}

// Checks one preset against the shipped description, key by key.
class PresetChecker {
 public:
  explicit PresetChecker(const std::string& file) : preset_(kSettingsFolder + file) {}

  std::string Read(const char* section, const std::string& key) const {
    // An absent key reads as the kNothing sentinel, which no offered list is expected to hold, so
    // a missing key fails ExpectOffered.
    return preset_.GetString(section, key, kNothing);
  }

  void ExpectOffered(const char* section, const std::string& key, const Strings& offered) const {
    std::string v = Read(section, key);
    EXPECT_TRUE(Contains(offered, v)) << "[" << section << "] " << key << "=" << v;
  }

  void ExpectInRange(const std::string& what, const std::string& value, ModelRange range,
                     const CPlotter& p) const {
    int min = 0, max = 0;
    p.GetRange(range, min, max);
    int n = FieldToInt(value);
    // The sentinel is rejected by name because FieldToInt reads it as 0, which would pass any
    // range starting at 0.
    EXPECT_TRUE(value != kNothing && n >= min && n <= max) << what << "=" << value;
  }

 private:
  CProfile preset_;
};

// Collects each colour's word in table order, the form in which presets store colours.
Strings Words(std::span<const ColorName> names) {
  Strings words;
  for (const ColorName& c : names) words.push_back(c.word);
  return words;
}

Strings StyleWords(PenStyleKind kind) {
  Strings words;
  for (const PenStyle& s : PenStyles()) {
    if (s.kind == kind) words.push_back(s.word);
  }
  return words;
}

TEST(ShippedDescriptionTest, PresetsHoldOnlyOfferedValues) {
  struct ListKey {
    const char* section;
    const char* key;
    ModelList list;
    const char* edition;  // one that reads the list
  };
  // The edition column picks one that reads the list: StackBin only for JP, FolderProgram for AP,
  // and FolderOutputBin for TC, as the edition test sets out.
  const ListKey kListKeys[] = {
      {"OutputTray", "OutputTray", ModelList::kOutputTray, "EN"},
      {"MediaType", "MediaType", ModelList::kMediaType, "EN"},
      {"JobATTR", "JobATTR", ModelList::kJobAttr, "EN"},
      {"PrintAnyway", "PrintAnyway", ModelList::kPrintAnyway, "EN"},
      {"Color", "TiffColorMode", ModelList::kTiffColorMode, "EN"},
      {"PaperGroup", "InputPaperGroup", ModelList::kInputPaperGroup, "EN"},
      {"PaperGroup", "OutputPaperGroup", ModelList::kOutputPaperGroup, "EN"},
      {"PaperGroup", "RollPaperGroup", ModelList::kRollPaperGroup, "EN"},
      {"Stamp", "StampDate", ModelList::kStampDate, "EN"},
      {"Stamp", "Stamp2Date", ModelList::kStampDate, "EN"},
      {"Stamp", "StampDateDelimiter", ModelList::kStampDateDelimiter, "EN"},
      {"Stamp", "Stamp2DateDelimiter", ModelList::kStampDateDelimiter, "EN"},
      {"Finisher", "Folder", ModelList::kFolder, "EN"},
      {"Finisher", "FolderSize", ModelList::kFolderSize, "EN"},
      {"Finisher", "FolderMargin", ModelList::kFolderMargin, "EN"},
      {"Finisher", "Stacker", ModelList::kStacker, "EN"},
      {"Finisher", "StackBin", ModelList::kStackBin, "JP"},
      {"Finisher", "FolderProgram", ModelList::kFolderProgram, "AP"},
      {"Finisher", "FolderOutputBin", ModelList::kFolderOutputBin, "TC"},
  };
  CPlotter p = Shipped("JP");
  CPlotter tc = Shipped("TC");
  for (const char* file : {"default.org", "Standard.prn"}) {
    SCOPED_TRACE(file);
    PresetChecker preset(file);
    for (const ListKey& k : kListKeys) {
      // The description is loaded again for each key so that the list comes from the edition that
      // reads it.
      preset.ExpectOffered(k.section, k.key, Values(Shipped(k.edition), k.list));
    }

    // Paper: the modes name the groups; the sizes come from the groups' lists.
    std::string input = preset.Read("PaperGroup", "InputPaperGroup");
    std::string output = preset.Read("PaperGroup", "OutputPaperGroup");
    std::string roll = preset.Read("PaperGroup", "RollPaperGroup");
    EXPECT_EQ(preset.Read("Input/Output Mode", "InputMode"), "AUTO_" + input);
    Strings modes;
    // Each paper cut value joined to the output group forms an accepted mode; a cut STANDARD with
    // group A gives "STANDARD_A".
    for (const std::string& cut : Values(p, ModelList::kPaperCut))
      modes.push_back(cut + "_" + output);
    preset.ExpectOffered("Input/Output Mode", "OutputMode", modes);
    // The automatic roll choice is accepted besides the group's sizes, so paperSizes starts with
    // it; the size lookups append after it, and labels is shared and ignored.
    Strings labels, outputSizes, paperSizes{"AUTO_" + roll};
    p.GetOutputSizeList(output, labels, outputSizes);
    p.GetPaperSizeList(roll, labels, paperSizes);
    for (int n = 1; n <= 15; ++n) {
      preset.ExpectOffered("OutputSize", "Output" + std::to_string(n) + "Size", outputSizes);
      preset.ExpectOffered("PaperSize", "Paper" + std::to_string(n) + "Size", paperSizes);
    }

    // Pens: width within the range, styles and colour from their lists.
    for (int n = 1; n <= 32; ++n) {
      std::string key = "Pen" + std::to_string(n);
      std::string pen = preset.Read("HPGLPen", key);
      // A pen value has width, end style, joint style and colour as fields 1 to 4. An absent width
      // becomes kNothing, so the range check fails.
      preset.ExpectInRange(key, GetField(pen, 1, kNothing), ModelRange::kPenWidth, p);
      EXPECT_TRUE(Contains(StyleWords(PenStyleKind::kEnd), GetField(pen, 2, ""))) << pen;
      EXPECT_TRUE(Contains(StyleWords(PenStyleKind::kJoint), GetField(pen, 3, ""))) << pen;
      EXPECT_TRUE(Contains(Words(PenColorNames()), GetField(pen, 4, ""))) << pen;
    }

    // Stamps: number, colour, positions and rotations.
    for (std::string stamp : {"Stamp", "Stamp2"}) {
      preset.ExpectInRange(stamp + "NO", preset.Read("Stamp", stamp + "NO"), ModelRange::kStampNo,
                           p);
      preset.ExpectOffered("Stamp", stamp + "Color", Words(StampColorNames()));
      for (int n = 1; n <= 15; ++n) {
        std::string key = stamp + "PositionXYRotate" + std::to_string(n);
        std::string xyr = preset.Read("Stamp", key);
        // Fields 1 and 2 are the x and y positions, checked against separate ranges, and field 3
        // must be one of the offered rotation values.
        preset.ExpectInRange(key, GetField(xyr, 1, kNothing), ModelRange::kStampXPosition, p);
        preset.ExpectInRange(key, GetField(xyr, 2, kNothing), ModelRange::kStampYPosition, p);
        EXPECT_TRUE(Contains(Values(p, ModelList::kStampRotate), GetField(xyr, 3, ""))) << key;
      }
    }

    // The programmable finisher's numbers.
    if (preset.Read("Finisher", "FolderProgramRange") != "OFF") {
      preset.ExpectInRange("FolderProgramRange", preset.Read("Finisher", "FolderProgramRange"),
                           ModelRange::kFolderProgram, tc);
    }
    preset.ExpectInRange("FolderBinNoRange", preset.Read("Finisher", "FolderBinNoRange"),
                         ModelRange::kFolderBinNo, tc);
  }
}

}  // namespace
}  // namespace qndv::test
