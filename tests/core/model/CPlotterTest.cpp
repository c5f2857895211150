/*
 * Tests the plotter description reader CPlotter against a small description written to a temporary
 * folder. The fixture writes the text, builds a CPlotter for an edition and loads it, and two
 * helpers pull either the labels or the values of one numbered list. The cases cover how each key
 * form becomes label/value pairs, ranges and integers, how the edition string selects which
 * finisher keys are read, and what a missing file gives. They also check that size lookups reread
 * the file on each request while the loaded lists stay held. Two smaller tests cover the pen style
 * and colour name tables.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/config/ResourceStrings.h"
#include "core/model/CPlotter.h"
#include "core/model/ColorNames.h"
#include "core/model/PenStyles.h"

namespace qndv::test {
namespace {

using Strings = std::vector<std::string>;

// A description that sets every key, with the edges the reader must get right.
const char kDescription[] =
    "[Color]\n"
    "TiffColorMode=Halftone;HALFTONE\n"
    "[Stamp]\n"
    "PaperSizeName=A0,A1,HP-PJL_NOTHING,A2\n"
    "StampNoRange=1,60\n"
    "StampDateList=Off;OFF,YMD;YMD\n"
    "StampDateDelimiterList=/;/,\",;,\",.;.\n"
    "NumStampNumbering=20\n"
    "StampXPositionRange=0,999\n"
    "StampYPositionRange=5\n"
    "StampRotate=0;0,90;90\n"
    "[Finisher]\n"
    "Folder=Unfold;UNFOLD\n"
    "FolderSize=A4;A4\n"
    "FolderMargin=None;0\n"
    "FolderProgram=None;BYPASS\n"
    "Stacker=Stack;STACK\n"
    "StackBin=Top;TOPTRAY\n"
    "FolderProgramRange=1,20\n"
    "FolderBinNoRange=abc,12x\n"
    "FolderOutputBin=Bin;SELECTBIN\n"
    "[OutputTray]\n"
    "OutputTray=Top\n"
    "[MediaType]\n"
    "MediaType=Plain;PLAIN,Tracing;TRACING\n"
    "[JobATTR]\n"
    "JobATTR=a,,b\n"
    "[PrintAnyway]\n"
    "PrintAnyway=Wait;WAIT\n"
    "[HPGLPen]\n"
    "PenWidthRange=3\n"
    "[scale]\n"
    "InputPaperGroup=ISO A;A\n"
    "OutputPaperGroup=ISO A;A\n"
    "RollPaperGroup=Rolls;ROLL1\n"
    "PaperCut=Standard;STANDARD\n"
    "A_PaperSize=ISO A1;A1,ISO A0;A0,Again A1;A1\n"
    "A_OutputSize=Out A1;A1\n"
    "INDEX_LONGSIZEPSTN=3\n";

class CPlotterTest : public ::testing::Test {
 protected:
  // Load writes the text before constructing, so each call replaces the file at the same path.
  // EXPECT_TRUE records a failed load without stopping the test, and the loaded plotter is
  // returned by value.
  CPlotter Load(const std::string& edition, const std::string& text = kDescription) {
    WriteFile(path, text);
    CPlotter plotter(path, edition);
    EXPECT_TRUE(plotter.LoadConfig());
    return plotter;
  }
  // Fresh vectors are needed here because list lookups append to what the caller passes in (see
  // the second test), so reused vectors would mix lists.
  static Strings Labels(const CPlotter& p, ModelList list) {
    Strings labels, values;
    p.GetList(list, labels, values);
    return labels;
  }
  static Strings Values(const CPlotter& p, ModelList list) {
    Strings labels, values;
    p.GetList(list, labels, values);
    return values;
  }

  TempDir dir;
  // Members initialise in declaration order, so dir exists before path is built from it.
  std::string path = dir / "PJLConfig.txt";
};

TEST_F(CPlotterTest, ReadsEveryFormOfTheFile) {
  CPlotter p = Load("TC");
  Strings labels, values;
  p.GetMediaTypeList(labels, values);
  EXPECT_EQ(labels, (Strings{"Plain", "Tracing"}));
  EXPECT_EQ(values, (Strings{"PLAIN", "TRACING"}));
  EXPECT_EQ(Labels(p, ModelList::kOutputTray), (Strings{"Top"}));
  // An item without a semicolon keeps its whole text as the label and gets an empty value.
  EXPECT_EQ(Values(p, ModelList::kOutputTray), (Strings{""}));
  // The empty middle item of "a,,b" stays in the list as an empty label rather than being skipped.
  EXPECT_EQ(Labels(p, ModelList::kJobAttr), (Strings{"a", "", "b"}));
  // The delimiter list is read as quoted, so the comma wrapped in quotes survives as one item
  // instead of splitting the list.
  EXPECT_EQ(Labels(p, ModelList::kStampDateDelimiter), (Strings{"/", ",", "."}));
  EXPECT_EQ(Values(p, ModelList::kStampDateDelimiter), (Strings{"/", ",", "."}));
  // Section names match without regard to case, as in every profile file.
  EXPECT_EQ(Values(p, ModelList::kRollPaperGroup), (Strings{"ROLL1"}));
  // PaperSizeName is a plain list that ends at the HP-PJL_NOTHING sentinel, so A2 after it is
  // dropped.
  EXPECT_EQ(p.GetStampPaperSizeNames(), (Strings{"A0", "A1"}));
  EXPECT_EQ(p.GetNumStampNumbering(), 20);

  int min = -1, max = -1, yMin = -1, yMax = -1;
  p.GetStampNoRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(1, 60));
  p.GetStampPositionRange(min, max, yMin, yMax);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(0, 999));
  // A range with a single number gives that number as min and 0 as max: StampYPositionRange=5
  // reads as (5, 0), and PenWidthRange=3 as (3, 0).
  EXPECT_EQ(std::make_pair(yMin, yMax), std::make_pair(5, 0));
  p.GetPenWidthRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(3, 0));
  p.GetFolderBinNoRange(min, max);
  // Range fields are read like atoi: "abc" gives 0 and "12x" gives 12.
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(0, 12));
}

// Lookups add to the caller's vectors after their existing items. Loading a second time replaces
// the held lists rather than doubling them, so both counts stay at two.
TEST_F(CPlotterTest, LookupsAppendAndLoadingAgainReplaces) {
  CPlotter p = Load("TC");
  Strings labels{"kept"}, values{"KEPT"};
  p.GetMediaTypeList(labels, values);
  EXPECT_EQ(labels, (Strings{"kept", "Plain", "Tracing"}));
  EXPECT_EQ(values, (Strings{"KEPT", "PLAIN", "TRACING"}));
  p.LoadConfig();
  EXPECT_EQ(Labels(p, ModelList::kMediaType), (Strings{"Plain", "Tracing"}));
  EXPECT_EQ(p.GetStampPaperSizeNames().size(), 2u);
}

TEST_F(CPlotterTest, EditionDecidesTheFinisherKeys) {
  struct Case {
    const char* edition;
    bool folderProgram, stackBin, programNumbers;
  };
  // Columns are the edition and whether it reads FolderProgram, StackBin, and the program numbers
  // (FolderOutputBin and both finisher ranges). Editions match exactly and with case: "jp" reads
  // none of them, and "TC_DMO" is not treated like "TC_DMO_EN".
  const Case cases[] = {
      {"JP", false, true, true},         {"AP", true, false, false}, {"CL", true, false, false},
      {"TC_DMO_EN", true, false, false}, {"TC", false, false, true}, {"PO", false, false, true},
      {"EN", false, false, false},       {"", false, false, false},  {"jp", false, false, false},
      {"TC_DMO", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    CPlotter p = Load(c.edition);
    EXPECT_EQ(Values(p, ModelList::kFolderProgram).size(), c.folderProgram ? 1u : 0u);
    EXPECT_EQ(Values(p, ModelList::kStackBin).size(), c.stackBin ? 1u : 0u);
    EXPECT_EQ(Values(p, ModelList::kFolderOutputBin).size(), c.programNumbers ? 1u : 0u);
    int min = 0, max = 0;
    p.GetFolderProgramRange(min, max);
    // A range that is not read keeps its zero default, so max is 0 for editions without the
    // program numbers.
    EXPECT_EQ(max, c.programNumbers ? 20 : 0);
    p.GetFolderBinNoRange(min, max);
    EXPECT_EQ(max, c.programNumbers ? 12 : 0);
    // Keys without a condition are read for every edition.
    EXPECT_EQ(Values(p, ModelList::kStacker), (Strings{"STACK"}));
  }
}

// A zero, negative, absent or non-numeric NumStampNumbering all fall back to 12.
TEST_F(CPlotterTest, NumberingLengthWithoutAUsableValueIsTwelve) {
  for (const char* line :
       {"NumStampNumbering=0", "", "NumStampNumbering=-4", "NumStampNumbering=many"}) {
    // Each description holds only a Stamp section. The empty line case leaves the key absent
    // altogether.
    CPlotter p = Load("EN", std::string("[Stamp]\n") + line + "\n");
    EXPECT_EQ(p.GetNumStampNumbering(), 12) << line;
  }
}

TEST_F(CPlotterTest, MissingFileGivesEmptyListsAndZeroRanges) {
  // The file is never written, and LoadConfig still reports success.
  CPlotter p(dir / "absent.txt", "JP");
  EXPECT_TRUE(p.LoadConfig());
  // Casting each index from 0 up to the count walks every list and every range, so a new slot is
  // covered without editing this test.
  for (size_t i = 0; i < kModelListCount; ++i) {
    EXPECT_TRUE(Values(p, static_cast<ModelList>(i)).empty()) << i;
  }
  for (size_t i = 0; i < kModelRangeCount; ++i) {
    int min = -1, max = -1;
    p.GetRange(static_cast<ModelRange>(i), min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(0, 0)) << i;
  }
  EXPECT_TRUE(p.GetStampPaperSizeNames().empty());
  EXPECT_EQ(p.GetNumStampNumbering(), 12);
  // An empty string is the result when no label is found.
  EXPECT_EQ(p.FindSizeLabel(1, "A", "A1"), "");
  EXPECT_EQ(p.GetLongSizePosition(), 0);
  // Pen colour labels come from the built-in resource texts, so three exist even without a file.
  EXPECT_EQ(p.GetPenColorLabels().size(), 3u);  // resource texts, not the file's
}

TEST_F(CPlotterTest, FindSizeLabelComparesValuesExactly) {
  CPlotter p = Load("EN");
  struct Case {
    int kind;
    const char* group;
    const char* value;
    const char* label;
  };
  // Kind 2 reads A_PaperSize and kind 1 reads A_OutputSize; kind 0 finds A0 as kind 2 does. Values
  // compare with case ("a1" finds nothing), an unknown or empty group finds nothing, and with
  // duplicate values the first item wins.
  const Case cases[] = {
      {2, "A", "A1", "ISO A1"},  // the first of two equal values
      {2, "A", "a1", ""},       {2, "A", "A0", "ISO A0"}, {0, "A", "A0", "ISO A0"},
      {1, "A", "A1", "Out A1"}, {1, "A", "A0", ""},       {2, "B", "A1", ""},
      {2, "", "A1", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.FindSizeLabel(c.kind, c.group, c.value), c.label)
        << c.kind << " " << c.group << " " << c.value;
  }
}

TEST_F(CPlotterTest, SizeListsAndLongSizePositionAreReadOnEachRequest) {
  CPlotter p = Load("EN");
  Strings labels, values;
  p.GetPaperSizeList("A", labels, values);
  // Duplicate values are kept in file order.
  EXPECT_EQ(values, (Strings{"A1", "A0", "A1"}));
  EXPECT_EQ(p.GetLongSizePosition(), 3);

  // The file changes after loading: the on-demand lookups see the change.
  WriteFile(path, "[Scale]\nA_OutputSize=New;NEW\nINDEX_LONGSIZEPSTN=-2\n");
  labels.clear();
  values.clear();
  // The new text names its section "[Scale]" while the original used "[scale]", and the lookup
  // still finds it.
  p.GetOutputSizeList("A", labels, values);
  EXPECT_EQ(labels, (Strings{"New"}));
  EXPECT_EQ(p.GetLongSizePosition(), 0);  // never before the first size
  EXPECT_EQ(Labels(p, ModelList::kMediaType), (Strings{"Plain", "Tracing"}));  // held
}

TEST(PenStylesTest, NamesFindTheirBitmapsExactly) {
  struct Case {
    const char* name;
    int bitmap;
    const char* word;
  };
  const Case cases[] = {
      {"PenEndSQUARE", 175, "SQUARE"},
      {"PenEndTRIANGLE", 178, "TRIANGLE"},
      {"PenJointUNJOINT", 180, "UNJOINT"},
      {"PenJointMITTER", 182, "MITTER"},
      {"PenJointROUND", 183, "ROUND"},
      {"PenEndround", 0, ""},
      {"ROUND", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    // FindPenStyle matches the whole name with case, so "PenEndround", a bare word and the empty
    // name all give null.
    const PenStyle* s = FindPenStyle(c.name);
    EXPECT_EQ(s ? s->bitmapId : 0, c.bitmap) << c.name;
    EXPECT_STREQ(s ? s->word : "", c.word) << c.name;
  }
  // Two lookups of the same name return the same pointer, so callers get a table entry rather than
  // a new object.
  EXPECT_EQ(FindPenStyle("PenEndROUND"), FindPenStyle("PenEndROUND"));
}

TEST(ColorNamesTest, ListsKeepTheirOrderAndWords) {
  ResourceStrings builtIn;
  // A default-constructed ResourceStrings supplies the labels, and each list keeps its table
  // order.
  EXPECT_EQ(ColorLabels(PenColorNames(), builtIn), (Strings{"White", "Black", "Red"}));
  EXPECT_EQ(ColorLabels(StampColorNames(), builtIn), (Strings{"Black", "Red", "Gray"}));
  Strings words;
  for (const ColorName& c : StampColorNames()) words.push_back(c.word);
  EXPECT_EQ(words, (Strings{"BLACK", "RED", "GRAY"}));
}

}  // namespace
}  // namespace qndv::test
