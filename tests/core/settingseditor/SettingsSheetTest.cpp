/*
 * Tests the settings sheet, which holds the switches several pages share (automatic paper, first
 * stamp, second stamp), and SaveSettingsSheet, which writes a list of pages into one file. Each
 * test opens a settings text through the fixture, which makes it the sheet's current file. It then
 * builds the general and paper-scale pages on the sheet and the plotter and saves them. A save
 * checks every loaded page before writing anything. Pages that were never loaded copy their keys
 * from the current file unless the target is that file. A successful save makes the target the
 * current file, while a refused page or a failed write leaves both as they were.
 */
#include <sys/stat.h>

#include "SettingsEditorFixture.h"
#include "core/config/ResourceIds.h"
#include "core/settingseditor/GeneralPage.h"
#include "core/settingseditor/PaperScalePage.h"
#include "core/settingseditor/SettingsSave.h"

namespace qndv::test {
namespace {

// One opened settings text and the three switch values the sheet is expected to read from it.
struct OpenCase {
  const char* text;
  bool autoPaper;
  bool stamp1;
  bool stamp2;
};

class SheetOpenTest : public SettingsEditorTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(SheetOpenTest, ReadsTheSharedSwitches) {
  OpenText(GetParam().text);
  EXPECT_EQ(sheet.GetAutoPaper(), GetParam().autoPaper);
  EXPECT_EQ(sheet.GetStamp1On(), GetParam().stamp1);
  EXPECT_EQ(sheet.GetStamp2On(), GetParam().stamp2);
}

// AUTO_A1 as the first paper size turns automatic paper on, and A1 does not. A StampID of ANYTHING
// counts as the first stamp on, and OFF as off. Stamp2ID=3 turns on the second stamp without the
// first. An empty text leaves all three switches off.
INSTANTIATE_TEST_SUITE_P(
    Files, SheetOpenTest,
    ::testing::Values(OpenCase{"[PaperSize]\nPaper1Size=AUTO_A1\n", true, false, false},
                      OpenCase{"[PaperSize]\nPaper1Size=A1\n[Stamp]\nStampID=ANYTHING\n", false,
                               true, false},
                      OpenCase{"[Stamp]\nStampID=OFF\nStamp2ID=3\n", false, false, true},
                      OpenCase{"", false, false, false}));

// Each setter returns 0 when it accepts and a message id when it refuses, and a refused setter
// leaves its flag off. With the second stamp on, automatic paper is refused. Once that stamp is
// off, automatic paper goes on and the first stamp is refused in turn. Switching a stamp off is
// accepted even while automatic paper is on.
TEST_F(SettingsEditorTest, AutomaticPaperAndStampsExcludeEachOther) {
  OpenText("[Stamp]\nStampID=OFF\n");
  EXPECT_EQ(sheet.SetStamp2On(true), 0);
  EXPECT_EQ(sheet.SetAutoPaper(true), res::kAutoPaperWhileStampOn);
  EXPECT_FALSE(sheet.GetAutoPaper());
  EXPECT_EQ(sheet.SetStamp2On(false), 0);
  EXPECT_EQ(sheet.SetAutoPaper(true), 0);
  EXPECT_EQ(sheet.SetStamp1On(true), res::kStampWhileAutoPaper);
  EXPECT_FALSE(sheet.GetStamp1On());
  EXPECT_EQ(sheet.SetStamp1On(false), 0);
}

TEST_F(SettingsEditorTest, PagesNeverShownCopyTheirKeysWithTheSentinelForAbsentOnes) {
  // The pages are built while the shipped file is current, then a different text is opened, so
  // neither page has loaded the file it saves from.
  Open(ShippedSettings("default.org"));
  GeneralPage general(sheet, plotter);
  PaperScalePage paper(sheet, plotter);
  // The current file lacks [Label] and one output size.
  OpenText("[Label]\n[OutputSize]\nOutput1Size=A0\n[MediaType]\nMediaType=FILM\n");
  const std::string target = dir / "Site.prn";
  // The target is a new path, not the current file, so the pages that were never loaded copy their
  // keys from the current file. Values present there, such as FILM and A0, are written as they
  // are. Keys the current file lacks are written as the kNothing sentinel instead of being left
  // out. This includes a key missing from a section that is present, such as [Label].
  ASSERT_TRUE(SaveSettingsSheet(sheet, {&general, &paper}, target).Saved());
  EXPECT_EQ(Value(target, "MediaType", "MediaType"), "FILM");
  EXPECT_EQ(Value(target, "OutputSize", "Output1Size"), "A0");
  EXPECT_EQ(Value(target, "OutputSize", "Output2Size"), kNothing);
  EXPECT_EQ(Value(target, "Label", "LabelLocation"), kNothing);
  EXPECT_EQ(Value(target, "PageScaling", "PageScalingValue"), kNothing);
  // A successful save makes the target the sheet's current file.
  EXPECT_EQ(sheet.CurrentFile(), target);
}

TEST_F(SettingsEditorTest, SavingOverTheCurrentFileCopiesNothingForPagesNeverShown) {
  const std::string current = OpenText("[MediaSource]\nMediaSource=AUTO\n; kept\n");
  GeneralPage general(sheet, plotter);
  PaperScalePage paper(sheet, plotter);
  // Only the general page is loaded. Setting manualFeed on it must come out as MANUAL_FD in the
  // saved file.
  general.Load(CProfile(current));
  general.manualFeed = true;
  // The target is the current file itself, so the paper page, which was never loaded, copies
  // nothing. A key the file lacks stays absent rather than becoming the sentinel, and unrelated
  // lines such as the comment survive.
  ASSERT_TRUE(SaveSettingsSheet(sheet, {&general, &paper}, current).Saved());
  EXPECT_EQ(Value(current, "MediaSource", "MediaSource"), "MANUAL_FD");
  EXPECT_EQ(Value(current, "PaperSize", "Paper1Size"), "<absent>");
  EXPECT_NE(ReadFile(current).find("; kept"), std::string::npos);
}

TEST_F(SettingsEditorTest, ARefusedPageStopsTheSaveBeforeAnythingIsWritten) {
  // A file that came in with automatic paper and a stamp both on.
  const std::string current =
      OpenText("[PaperSize]\nPaper1Size=AUTO_ROLL1\n[Stamp]\nStampID=1\n");
  GeneralPage general(sheet, plotter);
  PaperScalePage paper(sheet, plotter);
  // Both pages are loaded, so both are validated. The conflict between AUTO_ROLL1 and a stamp that
  // is on makes the save stop before the target file is created.
  general.Load(CProfile(current));
  paper.Load(CProfile(current));
  const std::string target = dir / "Site.prn";
  const SettingsSaveResult result = SaveSettingsSheet(sheet, {&general, &paper}, target);
  // The result carries the refusal's message id and the index of the page that gave it.
  EXPECT_EQ(result.messageId, res::kAutoPaperWhileStampOn);
  EXPECT_EQ(result.page, 1);
  EXPECT_FALSE(FileExists(target));
}

TEST_F(SettingsEditorTest, AFailedWriteIsReportedWithTheSystemsReasonAndLeavesTheFileWhole) {
  const std::string current = OpenText("[MediaSource]\nMediaSource=AUTO\n");
  GeneralPage general(sheet, plotter);
  general.Load(CProfile(current));
  general.manualFeed = true;

  // A target inside a folder that does not exist cannot be written. The result carries
  // kSettingsNotSaved and a non-empty reason from the system, and the sheet keeps the opened file
  // as current.
  SettingsSaveResult result = SaveSettingsSheet(sheet, {&general}, dir / "missing/Site.prn");
  EXPECT_EQ(result.messageId, res::kSettingsNotSaved);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_EQ(sheet.CurrentFile(), current);

  // A target that is a folder cannot be replaced; nothing of it changes.
  ASSERT_EQ(::mkdir((dir / "Folder.prn").c_str(), 0755), 0);
  result = SaveSettingsSheet(sheet, {&general}, dir / "Folder.prn");
  EXPECT_EQ(result.messageId, res::kSettingsNotSaved);
  EXPECT_FALSE(result.reason.empty());
}

}  // namespace
}  // namespace qndv::test
