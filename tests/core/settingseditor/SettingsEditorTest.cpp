/*
 * Tests the settings editor's save name rules and its save flow. CheckSaveName is checked on its
 * own against reserved and wrongly formed paths, including the names taken from resources. The
 * other tests open an editor on a shipped file and save it into the temporary folder. They then
 * check the keys written, the sheet's current file, and the name proposed for the next save.
 */
#include "core/settingseditor/SettingsEditor.h"

#include "SettingsEditorFixture.h"
#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/settingseditor/PenPage.h"

namespace qndv::test {
namespace {

TEST(SettingsEditorNameTest, TheProgramsOwnFilesAndOtherKindsAreRefused) {
  struct Case {
    std::string path;
    bool firmware;
    int expected;
  };
  // Only a ".prn" name with a non-empty stem that is not reserved passes; default.org,
  // FWInstall.org and PJLConfig.txt are refused even though they are not .prn files.
  const Case cases[] = {
      {"/s/Site.prn", false, 0},
      {"/s/A1 check plots.prn", false, 0},
      {"/s/default.org", false, res::kReservedSettingsName},
      {"/s/FWInstall.org", false, res::kReservedSettingsName},
      {"/s/PJLConfig.txt", false, res::kReservedSettingsName},
      {"/s/Site.txt", false, res::kReservedSettingsName},
      {"/s/Site", false, res::kReservedSettingsName},
      {"/s/.prn", false, res::kReservedSettingsName},
      {"/s/" + Resources().Get(res::kDefaultSettingsName) + ".prn", false,
       res::kReservedSettingsName},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsEditor::CheckSaveName(c.path, c.firmware), c.expected) << c.path;
  }
  const std::string firmware = "/s/" + Resources().Get(res::kFirmwareSettingsName) + ".prn";
  // The firmware settings name is refused only when the firmware flag is true.
  EXPECT_EQ(SettingsEditor::CheckSaveName(firmware, false), 0);
  EXPECT_EQ(SettingsEditor::CheckSaveName(firmware, true), res::kReservedSettingsName);
}

TEST_F(SettingsEditorTest, SaveAsWritesVersionAndEveryPageAndMovesTheSheetOn) {
  SettingsEditor editor(plotter, "EN");
  const std::string original = ShippedSettings("default.org");
  editor.Open(original);
  // An editor opened on default.org offers no name of its own, only the "*.prn" pattern.
  EXPECT_EQ(editor.ProposedSaveName(), "*.prn");
  editor.Show(SettingsEditor::kPen);
  ASSERT_EQ(editor.Pen().CommitWidth(1, "7"), 0);

  const std::string site = dir / "Site.prn";
  // Saving writes the version keys, the edited pen and the keys of pages never shown.
  ASSERT_TRUE(editor.Save(site, false).Saved());
  EXPECT_EQ(Value(site, "QNDV", "RAVOV Version"), "1.0.0");
  EXPECT_NE(Value(site, "QNDV", "QNDV Version"), "<absent>");
  EXPECT_EQ(Value(site, "HPGLPen", "Pen1").substr(0, 2), "7,");
  // A page never shown copies its keys from default.org.
  EXPECT_EQ(Value(site, "MediaType", "MediaType"), Value(original, "MediaType", "MediaType"));
  // After the save, the sheet takes the saved file's name and path, and later saves propose that
  // name.
  EXPECT_EQ(editor.Sheet().GetSettingsName(), "Site");
  EXPECT_EQ(editor.Sheet().CurrentFile(), site);
  EXPECT_EQ(editor.ProposedSaveName(), "Site.prn");
}

TEST_F(SettingsEditorTest, ARefusedNameWritesNothing) {
  SettingsEditor editor(plotter, "EN");
  editor.Open(ShippedSettings("Standard.prn"));
  const std::string target = dir / "default.org";
  // A refused name returns its message id, writes no keys, and leaves the sheet on the file it had
  // open.
  EXPECT_EQ(editor.Save(target, false).messageId, res::kReservedSettingsName);
  EXPECT_EQ(Value(target, "QNDV", "RAVOV Version"), "<absent>");
  EXPECT_EQ(editor.Sheet().CurrentFile(), ShippedSettings("Standard.prn"));
}

}  // namespace
}  // namespace qndv::test
