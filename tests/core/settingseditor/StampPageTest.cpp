/*
 * Tests StampPage, which edits the keys of the first or the second stamp in the [Stamp] section. A
 * page loads a settings file into normalised fields, validates and commits edits, and saves them
 * back. FirstStamp builds a [Stamp] text from a base set of keys, with some replaced or dropped,
 * and the fixture opens it as the sheet's current file before a page loads it. A page's switch
 * goes through the shared sheet, so that stamps and automatic paper exclude each other. A page
 * that was never loaded copies its keys from the current file. The last test sends a file saved by
 * the editor through job composition and checks the PJL lines that come out.
 */
#include "core/settingseditor/StampPage.h"

#include <fcntl.h>

#include <cstdio>
#include <map>

#include "SettingsEditorFixture.h"
#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/jobcompose/ComposeContext.h"
#include "core/jobcompose/DefaultSettings.h"
#include "core/jobcompose/JobFile.h"
#include "core/joblist/CPrintJob.h"
#include "core/settingseditor/SettingsEditor.h"

namespace qndv::test {
namespace {

using Column = StampPage::Column;
using Stamp = StampPage::Stamp;

// The first stamp's keys as Standard.prn has them, apart from what a case replaces.
std::string FirstStamp(const std::map<std::string, std::string>& replaced = {}) {
  // The base keys of the first stamp. A case overrides them through `replaced`.
  std::map<std::string, std::string> keys = {
      {"StampID", "ON"},          {"StampNO", "3"},          {"StampColor", "RED"},
      {"StampDate", "YMD"},       {"StampDateDelimiter", "."}, {"StampNumbering", "USER"},
      {"StampNumberingString", "REV-B"}};
  // All fifteen positions start as x 20, y 30, rotation 90, so a case that alters one row can show
  // that the other rows are unchanged.
  for (int n = 1; n <= 15; ++n) keys["StampPositionXYRotate" + std::to_string(n)] = "20,30,90";
  // Replacements override base keys or add keys the base lacks, such as Stamp2 keys.
  for (const auto& [key, value] : replaced) keys[key] = value;
  std::string text = "[Stamp]\n";
  for (const auto& [key, value] : keys) {
    // A replacement of "<absent>" drops the key from the text altogether, which tests how loading
    // treats a missing key.
    if (value != "<absent>") text += key + "=" + value + "\n";
  }
  return text;
}

class StampPageTest : public SettingsEditorTest {
 protected:
  // Opens the text as the sheet's current file and loads the chosen stamp's page from it. The page
  // returned is a fixture member, so it stays valid for the whole test.
  StampPage& Load(const std::string& text, Stamp which = Stamp::kFirst) {
    OpenText(text);
    StampPage& page = which == Stamp::kFirst ? first : second;
    page.Load(CProfile(sheet.CurrentFile()));
    return page;
  }
  /// Saves `page` into a new file of the folder; the file's path.
  std::string Save(StampPage& page) {
    // Every save writes the same path. A loop that saves once per case removes the file afterwards
    // so that no earlier key is left behind in it.
    const std::string target = dir / "Site.prn";
    CProfile file(target);
    EXPECT_TRUE(page.Save(file));
    return target;
  }

  // Both pages share the fixture's sheet, so the switch flags of the first and second stamp meet
  // in one place.
  StampPage first{sheet, plotter, Stamp::kFirst};
  StampPage second{sheet, plotter, Stamp::kSecond};
};

// For each shipped file and each stamp, a load followed by a save reproduces every key of the page
// with the value it had in the source file.
TEST_F(StampPageTest, ShippedFilesSaveBackUnchanged) {
  for (const char* name : {"Standard.prn", "default.org"}) {
    for (Stamp which : {Stamp::kFirst, Stamp::kSecond}) {
      SCOPED_TRACE(name);
      const std::string source = Open(ShippedSettings(name));
      StampPage page(sheet, plotter, which);
      page.Load(CProfile(source));
      ASSERT_EQ(page.Validate(), 0);
      const std::string target = dir / (std::string(name) + ".saved");
      CProfile file(target);
      ASSERT_TRUE(page.Save(file));
      for (const SettingsKeyName& k : page.Keys()) {
        // The numbering text goes into the file only with user numbering.
        const bool written =
            k.key != page.Key("NumberingString") || page.NumberingTextEnabled();
        EXPECT_EQ(Value(target, k.section, k.key),
                  written ? Value(source, k.section, k.key) : "<absent>")
            << k.key;
      }
    }
  }
}

// Each case changes some keys of the first stamp, loads it, saves it and lists what the saved file
// must hold. Loading maps unknown or out-of-range values to a default, and the save writes that
// default rather than the file's text. For example, no stamp number, 0 or x7 become 1, and WHITE
// becomes RED. A numbering text of 17 characters loads as empty, while one of 16 is kept. A
// position without its rotation becomes 0,0,0 and leaves its neighbour as it was. LOCAL in row 3
// makes all fifteen rows LOCAL.
TEST_F(StampPageTest, LoadingReadsWhatTheFileMeansAndSavesItAsTheEditorShowsIt) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> file;
    std::map<std::string, std::string> saved;
  };
  const Case cases[] = {
      {"as set on the printer stays so", {{"StampID", "ANYTHING"}}, {{"StampID", "ANYTHING"}}},
      {"an unknown switch word is the printer's setting",
       {{"StampID", "MAYBE"}},
       {{"StampID", "ANYTHING"}}},
      {"no stamp number is the smallest", {{"StampNO", "<absent>"}}, {{"StampNO", "1"}}},
      {"a stamp number 0 is the smallest", {{"StampNO", "0"}}, {{"StampNO", "1"}}},
      {"a stamp number that is no number is the smallest", {{"StampNO", "x7"}}, {{"StampNO", "1"}}},
      {"an unknown colour is red", {{"StampColor", "WHITE"}}, {{"StampColor", "RED"}}},
      {"gray stays gray", {{"StampColor", "GRAY"}}, {{"StampColor", "GRAY"}}},
      {"an unknown date is the first entry", {{"StampDate", "YYYY"}}, {{"StampDate", "OFF"}}},
      {"the comma delimiter", {{"StampDateDelimiter", ","}}, {{"StampDateDelimiter", ","}}},
      {"too long a numbering text loads empty",
       {{"StampNumberingString", "ABCDEFGHIJKLMNOPQ"}},
       {{"StampNumberingString", ""}}},
      {"a numbering text of the longest length stays",
       {{"StampNumberingString", "ABCDEFGHIJKLMNOP"}},
       {{"StampNumberingString", "ABCDEFGHIJKLMNOP"}}},
      {"no numbering text is none, not the sentinel",
       {{"StampNumberingString", "<absent>"}},
       {{"StampNumberingString", ""}}},
      {"no numbering text is written without user numbering",
       {{"StampNumbering", "LABEL"}},
       {{"StampNumbering", "LABEL"}, {"StampNumberingString", "<absent>"}}},
      {"an unknown numbering is none", {{"StampNumbering", "ALL"}}, {{"StampNumbering", "OFF"}}},
      {"a position without its rotation is 0,0,0",
       {{"StampPositionXYRotate4", "5,6"}},
       {{"StampPositionXYRotate4", "0,0,0"}, {"StampPositionXYRotate5", "20,30,90"}}},
      {"a missing position is 0,0,0",
       {{"StampPositionXYRotate15", "<absent>"}},
       {{"StampPositionXYRotate15", "0,0,0"}}},
      {"LOCAL in the third row is the printer's positions in all fifteen",
       {{"StampPositionXYRotate3", "LOCAL"}},
       {{"StampPositionXYRotate1", "LOCAL"},
        {"StampPositionXYRotate3", "LOCAL"},
        {"StampPositionXYRotate15", "LOCAL"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StampPage& page = Load(FirstStamp(c.file));
    const std::string target = Save(page);
    for (const auto& [key, value] : c.saved) EXPECT_EQ(Value(target, "Stamp", key), value) << key;
    // Removes this case's file so that the next case saves into a fresh file.
    std::remove(target.c_str());
  }
}

// LOCAL positions mean the printer's own positions, and the grid is read-only while they are on.
// Switching them off zeroes every row. A committed Y of 44 in row 2 then saves as 0,44,0, and each
// other row as 0,0,0.
TEST_F(StampPageTest, PrinterPositionsMakeTheGridReadOnlyAndClearingThemZeroesIt) {
  StampPage& page = Load(FirstStamp({{"StampPositionXYRotate3", "LOCAL"}}));
  EXPECT_TRUE(page.PrinterPositions());
  EXPECT_FALSE(page.GridEditable());
  page.SetPrinterPositions(false);
  EXPECT_TRUE(page.GridEditable());
  ASSERT_EQ(page.CommitCell(2, Column::kY, "44"), 0);
  const std::string target = Save(page);
  // Rows are numbered from 1 up to kPositionCount, both for commits and for PositionKey.
  for (int row = 1; row <= StampPage::kPositionCount; ++row) {
    EXPECT_EQ(Value(target, "Stamp", page.PositionKey(row)), row == 2 ? "0,44,0" : "0,0,0");
  }
}

// The delimiter is enabled only for a date that is not OFF, and the numbering text only with user
// numbering. Selecting date index 2 and user numbering enables both. SetNumberingIndex returns
// false for index 3.
TEST_F(StampPageTest, EnablingFollowsTheDateAndTheNumbering) {
  StampPage& page = Load(FirstStamp({{"StampDate", "OFF"}, {"StampNumbering", "LABEL"}}));
  EXPECT_FALSE(page.DelimiterEnabled());
  EXPECT_FALSE(page.NumberingTextEnabled());
  ASSERT_TRUE(page.date.Select(2));
  ASSERT_TRUE(page.SetNumberingIndex(StampPage::kUserNumbering));
  EXPECT_TRUE(page.DelimiterEnabled());
  EXPECT_TRUE(page.NumberingTextEnabled());
  EXPECT_FALSE(page.SetNumberingIndex(3));
}

TEST_F(StampPageTest, CommitsRefuseWhatTheFieldsCannotHold) {
  StampPage& page = Load(FirstStamp());
  struct Case {
    const char* text;
    int expected;
  };
  // A stamp number must be plain digits from 1 to 60. Zero, 61, an empty text, a sign, a trailing
  // space and an exponent are all refused and leave the number as it was. 60 is accepted, and 007
  // is accepted and kept as 7.
  const Case numbers[] = {{"0", res::kStampNumberOutOfRange},  {"61", res::kStampNumberOutOfRange},
                          {"", res::kStampNumberOutOfRange},   {"-1", res::kStampNumberOutOfRange},
                          {"4 ", res::kStampNumberOutOfRange}, {"1e1", res::kStampNumberOutOfRange},
                          {"60", 0},                           {"007", 0}};
  for (const Case& c : numbers) {
    const std::string before = page.StampNumber();
    EXPECT_EQ(page.CommitStampNumber(c.text), c.expected) << c.text;
    if (c.expected != 0) {
      EXPECT_EQ(page.StampNumber(), before) << c.text;
    }
  }
  EXPECT_EQ(page.StampNumber(), "7");
  // The inserts for the range message are the two ends of the range.
  EXPECT_EQ(page.StampNumberInserts(), (std::vector<std::string>{"1", "60"}));

  // The numbering text refuses a double quote, DEL, a tab, bytes above 0x7f, and 17 characters. An
  // empty text and printable ASCII, including space, slash, tilde and braces, are accepted.
  const Case texts[] = {{"A\"B", res::kStampNumberingTextRefused},
                        {"A\x7f", res::kStampNumberingTextRefused},
                        {"A\tB", res::kStampNumberingTextRefused},
                        {"\xc3\xa9", res::kStampNumberingTextRefused},
                        {"ABCDEFGHIJKLMNOPQ", res::kStampNumberingTextRefused},
                        {"", 0},
                        {"Rev 2/3 ~{x}", 0}};
  for (const Case& c : texts) {
    const std::string before = page.NumberingText();
    EXPECT_EQ(page.CommitNumberingText(c.text), c.expected) << c.text;
    if (c.expected != 0) {
      EXPECT_EQ(page.NumberingText(), before) << c.text;
    }
  }
  EXPECT_EQ(page.NumberingText(), "Rev 2/3 ~{x}");

  // Each position column refuses with its own id: an X of 1000 is refused, and so is an empty or
  // negative Y. A refused commit keeps the old value, so X stays 20, while 999 is accepted.
  // Rotation index 3 is accepted and 4 is not. Index 3 saves as 270, which gives 999,30,270.
  EXPECT_EQ(page.CommitCell(1, Column::kX, "1000"), res::kStampXOutOfRange);
  EXPECT_EQ(page.CommitCell(1, Column::kY, ""), res::kStampYOutOfRange);
  EXPECT_EQ(page.CommitCell(1, Column::kY, "-1"), res::kStampYOutOfRange);
  EXPECT_EQ(page.PositionAt(1).x, "20");
  EXPECT_EQ(page.CommitCell(1, Column::kX, "999"), 0);
  EXPECT_TRUE(page.CommitRotation(1, 3));
  EXPECT_FALSE(page.CommitRotation(1, 4));
  EXPECT_EQ(page.RotationIndex(1), 3);
  EXPECT_EQ(Value(Save(page), "Stamp", "StampPositionXYRotate1"), "999,30,270");
}

TEST_F(StampPageTest, ASaveThatThePageRefusesWritesNothing) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> file;
    int expected;
  };
  // Each case loads a value that the page's own commits would refuse. The editor's save stops at
  // the first stamp page with that refusal's id.
  const Case cases[] = {
      {"double quote", {{"StampNumberingString", "A\"B"}}, res::kStampNumberingTextRefused},
      {"DEL", {{"StampNumberingString", "A\x7f"}}, res::kStampNumberingTextRefused},
      {"control byte", {{"StampNumberingString", "A\x01"}}, res::kStampNumberingTextRefused},
      {"stamp number too large", {{"StampNO", "99"}}, res::kStampNumberOutOfRange},
      {"stamp number with letters", {{"StampNO", "3b"}}, res::kStampNumberOutOfRange},
      {"X out of range", {{"StampPositionXYRotate7", "1000,0,0"}}, res::kStampXOutOfRange},
      {"Y not a number", {{"StampPositionXYRotate7", "0,y,0"}}, res::kStampYOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string source = OpenText(FirstStamp(c.file));
    // A full editor with every page shown goes through the same validation as the sheet save. The
    // missing version key and stamp key in the target show that nothing at all was written.
    SettingsEditor editor(plotter, "EN");
    editor.Open(source);
    editor.ShowAll();
    const std::string site = dir / "Site.prn";
    const SettingsSaveResult result = editor.Save(site, false);
    EXPECT_EQ(result.messageId, c.expected);
    EXPECT_EQ(result.page, SettingsEditor::kStamp1);
    EXPECT_EQ(Value(site, "QNDV", "RAVOV Version"), "<absent>");
    EXPECT_EQ(Value(site, "Stamp", "StampID"), "<absent>");
  }
}

TEST_F(StampPageTest, ANumberingTextThatIsNotWrittenDoesNotStopTheSave) {
  StampPage& page =
      Load(FirstStamp({{"StampNumbering", "LABEL"}, {"StampNumberingString", "A\"B"}}));
  // The numbering text is only checked when it would be written. With LABEL numbering the loaded
  // double quote passes validation, and switching to user numbering makes Validate refuse it.
  EXPECT_EQ(page.Validate(), 0);
  ASSERT_TRUE(page.SetNumberingIndex(StampPage::kUserNumbering));
  EXPECT_EQ(page.Validate(), res::kStampNumberingTextRefused);
}

TEST_F(StampPageTest, SwitchingAStampOnGoesThroughTheSheet) {
  StampPage& page = Load(FirstStamp({{"StampID", "OFF"}}));
  // Switching the page on sets the sheet's first-stamp flag, which then blocks automatic paper.
  // Switching it off clears the flag again.
  EXPECT_EQ(page.SetSwitch(StampPage::kOn), 0);
  EXPECT_TRUE(sheet.GetStamp1On());
  EXPECT_EQ(sheet.SetAutoPaper(true), res::kAutoPaperWhileStampOn);
  EXPECT_EQ(page.SetSwitch(StampPage::kOff), 0);
  EXPECT_FALSE(sheet.GetStamp1On());
  ASSERT_EQ(sheet.SetAutoPaper(true), 0);
  // With automatic paper on, both on and as-on-printer are refused with kStampWhileAutoPaper. The
  // switch then falls back to off and the sheet flag stays clear.
  for (int index : {StampPage::kOn, StampPage::kAsOnPrinter}) {
    EXPECT_EQ(page.SetSwitch(index), res::kStampWhileAutoPaper);
    EXPECT_EQ(page.SwitchIndex(), StampPage::kOff);
    EXPECT_FALSE(sheet.GetStamp1On());
  }
  // The second stamp keeps the second flag.
  ASSERT_EQ(sheet.SetAutoPaper(false), 0);
  second.Load(CProfile(sheet.CurrentFile()));
  // The second page sets only the second-stamp flag.
  EXPECT_EQ(second.SetSwitch(StampPage::kOn), 0);
  EXPECT_TRUE(sheet.GetStamp2On());
  EXPECT_FALSE(sheet.GetStamp1On());
}

TEST_F(StampPageTest, AStampWithoutSwitchIsThePrintersSettingUnlessAutomaticPaperIsOn) {
  // A missing StampID loads as the printer's setting, which the sheet counts as the stamp being
  // on.
  StampPage& page = Load(FirstStamp({{"StampID", "<absent>"}}));
  EXPECT_EQ(page.SwitchIndex(), StampPage::kAsOnPrinter);
  EXPECT_TRUE(sheet.GetStamp1On());

  // With automatic paper also on, the same missing switch loads as off instead and saves as OFF.
  // The sheet therefore validates without a conflict.
  OpenText(FirstStamp({{"StampID", "<absent>"}}) + "[PaperSize]\nPaper1Size=AUTO_ROLL\n");
  ASSERT_TRUE(sheet.GetAutoPaper());
  first.Load(CProfile(sheet.CurrentFile()));
  EXPECT_EQ(first.SwitchIndex(), StampPage::kOff);
  EXPECT_EQ(Value(Save(first), "Stamp", "StampID"), "OFF");
  EXPECT_EQ(sheet.Validate(), 0);
}

TEST_F(StampPageTest, TheSecondStampReadsAndWritesItsOwnKeys) {
  const std::string text = FirstStamp() +
                           "Stamp2ID=OFF\nStamp2NO=9\nStamp2Color=GRAY\nStamp2Date=DMY\n"
                           "Stamp2DateDelimiter=-\nStamp2Numbering=USER\n"
                           "Stamp2NumberingString=two\nStamp2PositionXYRotate2=LOCAL\n";
  // The second stamp reads the Stamp2 keys. GRAY is colour index 2, and LOCAL in row 2 turns
  // printer positions on for all rows.
  StampPage& page = Load(text, Stamp::kSecond);
  EXPECT_EQ(page.SwitchIndex(), StampPage::kOff);
  EXPECT_EQ(page.StampNumber(), "9");
  EXPECT_EQ(page.ColorIndex(), 2);
  EXPECT_EQ(page.date.Value(), "DMY");
  EXPECT_EQ(page.dateDelimiter.Value(), "-");
  EXPECT_EQ(page.NumberingText(), "two");
  EXPECT_TRUE(page.PrinterPositions());
  // The save writes only Stamp2 keys and none of the first stamp's. The key list has 22 entries, 7
  // single keys plus 15 positions, and starts with Stamp2ID.
  const std::string target = Save(page);
  EXPECT_EQ(Value(target, "Stamp", "Stamp2NO"), "9");
  EXPECT_EQ(Value(target, "Stamp", "Stamp2PositionXYRotate15"), "LOCAL");
  EXPECT_EQ(Value(target, "Stamp", "StampID"), "<absent>");
  EXPECT_EQ(Value(target, "Stamp", "StampNO"), "<absent>");
  EXPECT_EQ(page.Keys().front().key, "Stamp2ID");
  EXPECT_EQ(page.Keys().size(), 22u);
}

TEST_F(StampPageTest, APageNeverShownCopiesItsKeysWithTheSentinelForAbsentOnes) {
  // Neither fixture page is loaded here. The second page copies its keys from a current file that
  // has none of them, so each is written as kNothing. The first page copies WHITE as it stands
  // instead of mapping it to RED, as a load would.
  OpenText(FirstStamp({{"StampColor", "WHITE"}}));
  const std::string target = Save(second);
  EXPECT_EQ(Value(target, "Stamp", "Stamp2ID"), kNothing);
  EXPECT_EQ(Value(target, "Stamp", "Stamp2PositionXYRotate15"), kNothing);
  const std::string kept = Save(first);
  EXPECT_EQ(Value(kept, "Stamp", "StampColor"), "WHITE");
  EXPECT_EQ(Value(kept, "Stamp", "StampNumberingString"), "REV-B");
}

// A file saved by the editor after stamp edits composes into the job's default block.
TEST_F(StampPageTest, ASavedFileComposes) {
  SettingsEditor editor(plotter, "EN");
  editor.Open(ShippedSettings("Standard.prn"));
  editor.ShowAll();
  StampPage& stamp = editor.Stamp1();
  // Edits on the first stamp: number 42, colour index 2 (GRAY in the PJL below), a numbering text
  // and printer positions. The second stamp is switched on, with X 120 in row 15.
  ASSERT_EQ(stamp.CommitStampNumber("42"), 0);
  ASSERT_TRUE(stamp.SetColorIndex(2));
  ASSERT_EQ(stamp.CommitNumberingText("Rev 3/4"), 0);
  stamp.SetPrinterPositions(true);
  ASSERT_EQ(editor.Stamp2().SetSwitch(StampPage::kOn), 0);
  ASSERT_EQ(editor.Stamp2().CommitCell(15, Column::kX, "120"), 0);
  const std::string site = dir / "Site.prn";
  ASSERT_TRUE(editor.Save(site, false).Saved());

  const std::string block = dir / "block";
  // The block file that composition writes into, opened for writing and emptied first.
  const int fd = ::open(block.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  CPrintJob job;
  job.SetSettingsFilePath(site);
  ComposeContext ctx;
  ctx.modelCode = "Cedar";
  ctx.edition = "EN";
  int result = 0;
  {
    JobFile file(fd, block);
    // The settings file saved above is both the job's settings path and the file passed to
    // composition. The test expects the call to return 1.
    result = WriteDefaultSettingsNew(job, file, site, ctx);
    file.Close();
  }
  ASSERT_EQ(result, 1);
  const std::string text = ReadFile(block);
  // The stamp number goes out as STAMPID and the numbering text in double quotes. Printer
  // positions go out as LOCAL in the position lines, and the second stamp, now on, goes out as
  // STAMP2ID = 1.
  for (const char* line :
       {"@PJL DEFAULT STAMPID = 42\n", "@PJL DEFAULT STAMPCOLOR = GRAY\n",
        "@PJL DEFAULT STAMPLABEL = \"Rev 3/4\"\n", "@PJL DEFAULT STAMP15LOCX = LOCAL\n",
        "@PJL DEFAULT STAMP2ID = 1\n", "@PJL DEFAULT STAMP215LOCX = 120\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace qndv::test
