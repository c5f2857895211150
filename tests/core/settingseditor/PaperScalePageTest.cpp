/*
 * Tests the paper and scale page against the shipped model description and against kSmallScale, a
 * small description written into the temporary folder. Most cases copy Standard.prn into the
 * temporary folder, replace or delete keys in the copy, open the sheet on it and load the page.
 * They then compare what the page saves into a new file with the shipped values, changed as the
 * case expects. Expected row labels and values are read from the description's own size lists, so
 * the checks follow the description rather than fixed text. The sheet, loaded through Open,
 * carries the stamp switch that decides whether automatic paper may be switched on.
 */
#include <clocale>
#include <map>

#include "SettingsEditorFixture.h"
#include "core/config/ResourceIds.h"
#include "core/settingseditor/PaperScalePage.h"

namespace qndv::test {
namespace {

// A small description: two input groups but one output group, three long-size rows,
// rolls of two widths.
constexpr const char* kSmallScale =
    "[Scale]\n"
    "InputPaperGroup=Group X;X,Group Y;Y\n"
    "OutputPaperGroup=Group X;X\n"
    "RollPaperGroup=Roll X;RX,Roll Y;RY\n"
    "PaperCut=Cut;CUT,Synchronised;SYNC\n"
    "INDEX_LONGSIZEPSTN=3\n"
    "X_OutputSize=S1;1,S2;2,S3;3,S4;4,S5;5\n"
    "Y_OutputSize=T1;1\n"
    "RX_PaperSize=P1;P1,P2;P2\n"
    "RY_PaperSize=Q1;Q1,Q2;Q2\n";

// Cycles through `items` until `count` entries are made, e.g. {P1, P2} with count 5 gives P1, P2,
// P1, P2, P1; `items` must hold at least one entry, since the index is taken modulo its size.
std::vector<std::string> Repeated(const std::vector<std::string>& items, size_t count) {
  std::vector<std::string> out;
  for (size_t i = 0; i < count; ++i) out.push_back(items[i % items.size()]);
  return out;
}

class PaperScalePageTest : public SettingsEditorTest {
 protected:
  /// The page loaded from Standard.prn with `changed` keys replaced ("<absent>" removes one);
  /// key names are unique across the page's sections.
  PaperScalePage& Load(const Keys& changed = {}) {
    // Works on a copy so that no case writes into the shipped file.
    const std::string path = dir / "current.prn";
    WriteFile(path, ReadFile(ShippedSettings("Standard.prn")));
    const CProfile file(path);
    // The changes are written before Open, because Open reads the file afresh into the sheet; the
    // automatic paper case relies on this to see StampID=OFF.
    for (const auto& [key, value] : changed) {
      const std::string section = SectionOf(key);
      if (value == "<absent>") {
        file.DeleteKey(section, key);
      } else {
        file.WriteString(section, key, value);
      }
    }
    Open(path);
    page.Load(file);
    return page;
  }
  // Finds the section from the page's own key list; StampID is not one of the page's keys, so it
  // is mapped to Stamp by hand, and any other unknown key gives an empty section.
  std::string SectionOf(const std::string& key) const {
    for (const SettingsKeyName& k : page.Keys()) {
      if (k.key == key) return k.section;
    }
    return key == "StampID" ? "Stamp" : "";
  }
  /// The page's keys as Standard.prn holds them, with `changed` replaced.
  Keys Standard(const Keys& changed = {}) const {
    // A key the shipped file lacks reads as "<absent>", the default that Value passes.
    Keys values = KeysIn(page, ShippedSettings("Standard.prn"));
    for (const auto& [key, value] : changed) values[key] = value;
    return values;
  }
  std::vector<std::string> OutputLabels() const {
    std::vector<std::string> labels;
    // Rows are numbered from 1 to kRows, so index 0 of the result is row 1.
    for (int row = 1; row <= PaperScalePage::kRows; ++row)
      labels.push_back(page.OutputSizeLabel(row));
    return labels;
  }
  std::vector<std::string> PaperLabels() const {
    std::vector<std::string> labels;
    for (int row = 1; row <= PaperScalePage::kRows; ++row)
      labels.push_back(page.PaperSizeLabel(row));
    return labels;
  }
  /// The sizes of `group`: kind 1 output sizes, kind 2 roll paper sizes.
  PairList Sizes(int kind, const std::string& group) const {
    PairList sizes;
    // Any kind other than 1 is treated as roll paper sizes.
    if (kind == 1) {
      plotter.GetOutputSizeList(group, sizes.labels, sizes.values);
    } else {
      plotter.GetPaperSizeList(group, sizes.labels, sizes.values);
    }
    return sizes;
  }
  /// `keys` with the fifteen "<prefix><i>Size" keys set to `values`, in row order.
  static Keys WithRows(Keys keys, const std::string& prefix,
                       const std::vector<std::string>& values) {
    // Row i + 1 takes values[i], e.g. prefix "Paper" and three values set Paper1Size to
    // Paper3Size; a shorter list leaves the later rows as `keys` had them.
    for (size_t i = 0; i < values.size(); ++i) {
      keys[prefix + std::to_string(i + 1) + "Size"] = values[i];
    }
    return keys;
  }

  PaperScalePage page{sheet, plotter};
};

TEST_F(PaperScalePageTest, ShippedFilesSaveBackUnchangedShownOrNot) {
  ExpectShippedFilesSaveBackUnchanged<PaperScalePage>();
}

// What a file's values mean to the page, seen in what it saves back unchanged. A value the
// lists do not offer goes back as the file held it.
TEST_F(PaperScalePageTest, LoadingReadsWhatTheFileMeansAndSavesIt) {
  // `file` holds the keys written into the copy, and `saved` the changes expected on top of
  // Standard.prn's values.
  struct Case {
    const char* name;
    Keys file;
    Keys saved;
  };
  // The output mode goes back as a cut word joined to the output group. Changing the group to ANSI
  // therefore saves SYNCHRO_ANSI, and MIX3_B, found as a cut, returns as MIX3_A for group A.
  // Scaling is held between 25 and 400 and written with one decimal. Parsing stops at a comma, so
  // "150,5" reads as 150, and "abc" reads as nothing and becomes 25.0.
  const Case cases[] = {
      {"an output size the group does not offer stays",
       {{"Output3Size", "A5"}},
       {{"Output3Size", "A5"}}},
      {"a roll size the roll group does not offer stays",
       {{"Paper4Size", "B4"}},
       {{"Paper4Size", "B4"}}},
      {"sizes of another output group stay",
       {{"OutputPaperGroup", "ANSI"}},
       {{"OutputPaperGroup", "ANSI"}, {"OutputMode", "SYNCHRO_ANSI"}}},
      {"an output mode of no paper cut stays",
       {{"OutputMode", "CUT_A"}},
       {{"OutputMode", "CUT_A"}}},
      {"the cut is found through any output group",
       {{"OutputMode", "MIX3_B"}},
       {{"OutputMode", "MIX3_A"}}},
      {"an unknown group is the first",
       {{"InputPaperGroup", "C"}, {"InputMode", "AUTO_C"}},
       {{"InputPaperGroup", "A"}, {"InputMode", "AUTO_A"}}},
      {"the input mode follows the input group", {{"InputMode", "AUTO_B"}}, {}},
      {"scaling on", {{"PageScalingEnable", "ON"}}, {{"PageScalingEnable", "ON"}}},
      {"scaling is on only with ON", {{"PageScalingEnable", "on"}}, {}},
      {"no scaling value is 100 percent", {{"PageScalingValue", "<absent>"}}, {}},
      {"a scaling value", {{"PageScalingValue", "99.9"}}, {{"PageScalingValue", "99.9"}}},
      {"a scaling value in whole percent",
       {{"PageScalingValue", "250"}},
       {{"PageScalingValue", "250.0"}}},
      {"too large a scaling is the largest",
       {{"PageScalingValue", "500"}},
       {{"PageScalingValue", "400.0"}}},
      {"too small a scaling is the smallest",
       {{"PageScalingValue", "10"}},
       {{"PageScalingValue", "25.0"}}},
      {"a comma is no decimal point",
       {{"PageScalingValue", "150,5"}},
       {{"PageScalingValue", "150.0"}}},
      {"an exponent", {{"PageScalingValue", "1.5e2"}}, {{"PageScalingValue", "150.0"}}},
      {"no number is the smallest", {{"PageScalingValue", "abc"}}, {{"PageScalingValue", "25.0"}}},
  };
  // Load rewrites the copy from Standard.prn every time, so no case's keys carry over into the
  // next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Saved(Load(c.file)), Standard(c.saved));
  }
}

TEST_F(PaperScalePageTest, ChoosingAGroupRefillsItsRows) {
  Load();
  // Group indices count from 0; index 2 of the input groups is ANSI, index 1 of the output groups
  // is B, and index 3 of the roll groups is ROLL4.
  ASSERT_TRUE(page.SelectInputGroup(2));
  EXPECT_EQ(page.InputSizeLabels(), Sizes(1, "ANSI").labels);
  ASSERT_TRUE(page.SelectOutputGroup(1));
  EXPECT_EQ(OutputLabels(), Sizes(1, "B").labels);
  ASSERT_TRUE(page.SelectRollGroup(3));
  EXPECT_EQ(PaperLabels(), Repeated(Sizes(2, "ROLL4").labels, 15));
  // Out-of-range indices are refused, and B stays selected.
  EXPECT_FALSE(page.SelectOutputGroup(4));
  EXPECT_FALSE(page.SelectRollGroup(-1));
  EXPECT_EQ(page.OutputGroup().Value(), "B");

  // The input mode follows the input group (AUTO_ANSI), and the output mode follows the new output
  // group with the same cut (SYNCHRO_B).
  Keys expected = Standard({{"InputPaperGroup", "ANSI"},
                            {"OutputPaperGroup", "B"},
                            {"RollPaperGroup", "ROLL4"},
                            {"InputMode", "AUTO_ANSI"},
                            {"OutputMode", "SYNCHRO_B"}});
  expected = WithRows(expected, "Output", Sizes(1, "B").values);
  // The fifteen roll rows repeat ROLL4's widths in order.
  expected = WithRows(expected, "Paper", Repeated(Sizes(2, "ROLL4").values, 15));
  EXPECT_EQ(Saved(page), expected);

  // Choosing the group already chosen keeps a row's own choice.
  ASSERT_TRUE(page.SetOutputSize(2, "B1"));
  // Selecting the same group again does not refill the rows, so row 2 keeps B1.
  ASSERT_TRUE(page.SelectOutputGroup(1));
  EXPECT_EQ(page.OutputSizeLabel(2), "B1");
}

TEST_F(PaperScalePageTest, TheOutputGroupResetToTheInputGroup) {
  Load();
  ASSERT_TRUE(page.SelectInputGroup(2));
  ASSERT_TRUE(page.SetOutputSize(1, "A4"));
  // The output group takes the input group's index (2, ANSI) and the paper cut falls back to index
  // 0. Its word STANDARD then forms the saved mode STANDARD_ANSI, and the output rows are refilled
  // from ANSI.
  ASSERT_TRUE(page.ResetOutputToInput());
  EXPECT_EQ(page.OutputGroup().Selected(), 2);
  EXPECT_EQ(page.PaperCut().Selected(), 0);
  EXPECT_EQ(OutputLabels(), Sizes(1, "ANSI").labels);
  Keys expected = Standard({{"InputPaperGroup", "ANSI"},
                            {"OutputPaperGroup", "ANSI"},
                            {"InputMode", "AUTO_ANSI"},
                            {"OutputMode", "STANDARD_ANSI"}});
  EXPECT_EQ(Saved(page), WithRows(expected, "Output", Sizes(1, "ANSI").values));

  // An input group beyond the output groups: nothing changes.
  CPlotter small = LoadedDescription(dir, kSmallScale, "EN");
  PaperScalePage other(sheet, small);
  // The sheet's current file is still the Standard.prn copy opened by Load above.
  other.Load(CProfile(sheet.CurrentFile()));
  ASSERT_TRUE(other.SelectInputGroup(1));
  ASSERT_TRUE(other.SelectPaperCut(1));
  ASSERT_TRUE(other.SetOutputSize(1, "S2"));
  // The refused reset leaves the group, the cut and the row choice exactly as they were.
  EXPECT_FALSE(other.ResetOutputToInput());
  EXPECT_EQ(other.OutputGroup().Selected(), 0);
  EXPECT_EQ(other.PaperCut().Selected(), 1);
  EXPECT_EQ(other.OutputSizeLabel(1), "S2");
}

// Rows after the long size position take only the sizes from that position on.
TEST_F(PaperScalePageTest, OutputSizeChoicesFollowTheLongSizePosition) {
  CPlotter small = LoadedDescription(dir, kSmallScale, "EN");
  PaperScalePage smallPage(sheet, small);
  Load();
  smallPage.Load(CProfile(sheet.CurrentFile()));
  const std::vector<std::string> shippedAll = Sizes(1, "A").labels;
  // The shipped lists start their long rows at the sixth size, so rows 6 and later drop the first
  // five sizes. kSmallScale sets the position to 3, so its row 5 offers only the fourth size
  // onward, S4 and S5.
  const std::vector<std::string> shippedLong(shippedAll.begin() + 5, shippedAll.end());
  struct Case {
    PaperScalePage* page;
    int row;
    std::vector<std::string> choices;
  };
  const Case cases[] = {
      {&page, 1, shippedAll},
      {&page, 5, shippedAll},
      {&page, 6, shippedLong},
      {&page, 15, shippedLong},
      {&smallPage, 2, {"S1", "S2", "S3", "S4", "S5"}},
      {&smallPage, 3, {"S1", "S2", "S3", "S4", "S5"}},
      {&smallPage, 5, {"S4", "S5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(c.page->OutputSizeChoices(c.row), c.choices);
  }
  // Sizes before the long position are refused for row 6, and the row keeps the label Standard.prn
  // gave it.
  EXPECT_FALSE(page.SetOutputSize(6, "A0"));
  EXPECT_FALSE(page.SetOutputSize(6, "B1"));
  EXPECT_EQ(page.OutputSizeLabel(6), "A1 x 3");
  EXPECT_FALSE(smallPage.SetOutputSize(5, "S1"));
  EXPECT_TRUE(smallPage.SetOutputSize(5, "S5"));
  EXPECT_EQ(smallPage.OutputSizeLabel(5), "S5");

  // Rolls of two widths fill six rows; the rest keep theirs.
  ASSERT_TRUE(smallPage.SelectRollGroup(1));
  EXPECT_EQ(smallPage.PaperSizeLabel(5), "Q1");
  EXPECT_EQ(smallPage.PaperSizeLabel(6), "Q2");
  EXPECT_EQ(smallPage.PaperSizeLabel(7), "");
}

TEST_F(PaperScalePageTest, AutomaticPaperIsRefusedWhileAStampIsOnAndKeepsTheRows) {
  // The sheet reads the stamp from the copy, so automatic paper is refused here.
  Load();  // Standard.prn has the first stamp on
  const std::vector<std::string> rows = PaperLabels();
  ASSERT_EQ(rows[6], "841 mm (A0)");
  // The refusal returns the message id and changes nothing the page saves.
  EXPECT_EQ(page.SetAutoPaper(true), res::kAutoPaperWhileStampOn);
  EXPECT_FALSE(page.GetAutoPaper());
  EXPECT_EQ(PaperLabels(), rows);
  EXPECT_EQ(Saved(page), Standard());
}

TEST_F(PaperScalePageTest, AutomaticPaperEmptiesTheRollRowsAndWritesTheRollGroup) {
  // With the stamp off, switching automatic paper on returns 0.
  Load({{"StampID", "OFF"}});
  ASSERT_EQ(page.SetAutoPaper(true), 0);
  EXPECT_EQ(PaperLabels(), std::vector<std::string>(15, ""));
  // While automatic paper is on, the rows take no size.
  EXPECT_FALSE(page.SetPaperSize(1, "841 mm (A0)"));
  ASSERT_TRUE(page.SelectRollGroup(1));
  EXPECT_EQ(PaperLabels(), std::vector<std::string>(15, ""));
  // The roll group can still change; each paper row is saved as AUTO_ followed by the roll group's
  // value, here AUTO_ROLL2.
  EXPECT_EQ(Saved(page), WithRows(Standard({{"RollPaperGroup", "ROLL2"}}), "Paper",
                                  std::vector<std::string>(15, "AUTO_ROLL2")));

  ASSERT_EQ(page.SetAutoPaper(false), 0);
  // Switching off refills the rows from ROLL2, and the rows can be edited again.
  EXPECT_EQ(PaperLabels(), Repeated(Sizes(2, "ROLL2").labels, 15));
  EXPECT_TRUE(page.SetPaperSize(15, "707 mm (B1)"));
  std::vector<std::string> values = Repeated(Sizes(2, "ROLL2").values, 15);
  values[14] = "B1";
  EXPECT_EQ(Saved(page), WithRows(Standard({{"RollPaperGroup", "ROLL2"}}), "Paper", values));
}

// A file saved with automatic paper opens with it, the rows empty; switched off, the rows
// take the roll group's widths.
TEST_F(PaperScalePageTest, AFileWithAutomaticPaperOpensWithIt) {
  // The shipped file is read directly, because this case makes no changes.
  Open(ShippedSettings("default.org"));
  page.Load(CProfile(ShippedSettings("default.org")));
  EXPECT_TRUE(page.GetAutoPaper());
  EXPECT_EQ(PaperLabels(), std::vector<std::string>(15, ""));
  ASSERT_EQ(page.SetAutoPaper(false), 0);
  // Once switched off, the rows take ROLL1's widths, which is the roll group this file holds.
  EXPECT_EQ(PaperLabels(), Repeated(Sizes(2, "ROLL1").labels, 15));
}

// The percent is read, shown and written with '.' whatever the user's locale.
TEST_F(PaperScalePageTest, ScalingIsTheSameInAnyLocale) {
  // Puts the locale back to C on every way out of the test, including the skip below, so later
  // tests are not affected.
  struct BackToC {
    ~BackToC() { std::setlocale(LC_ALL, "C"); }
  } backToC;
  for (bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "de_DE" : "C");
    if (comma && !std::setlocale(LC_ALL, "de_DE.UTF-8")) {
      GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup.sh --test generates it)";
    }
    // A page is created for each pass, so each locale gets a fresh load.
    PaperScalePage fresh(sheet, plotter);
    Load({{"PageScalingValue", "150.5"}, {"PageScalingEnable", "ON"}});
    fresh.Load(CProfile(sheet.CurrentFile()));
    EXPECT_EQ(fresh.Scaling(), 150.5);
    EXPECT_EQ(fresh.ScalingText(), "150.5");
    // Committed text is clamped and returned formatted, with '.' as the decimal point even under a
    // comma locale.
    EXPECT_EQ(fresh.CommitScalingText("500"), "400.0");
    EXPECT_EQ(fresh.CommitScalingText("12.5"), "25.0");
    EXPECT_EQ(fresh.CommitScalingText("250.5"), "250.5");
    EXPECT_EQ(Saved(fresh), Standard({{"PageScalingValue", "250.5"}, {"PageScalingEnable", "ON"}}));
  }
}

}  // namespace
}  // namespace qndv::test
