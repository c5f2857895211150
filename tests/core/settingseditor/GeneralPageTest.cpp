#include <map>

#include "SettingsEditorFixture.h"
#include "core/config/ResourceIds.h"
#include "core/settingseditor/GeneralPage.h"
#include "core/settingseditor/PaperScalePage.h"

namespace qndv::test {
namespace {

using Position = GeneralPage::LabelPosition;

// The general keys as Standard.prn has them, apart from what a case replaces ("<absent>"
// leaves a key out). The nine key names are distinct, so a key names its section.
const Keys kStandard = {
    {"MediaSource", "AUTO"},  {"OutputTray", "REAR"}, {"ErrorLabel", "ON"},
    {"Label", "ON"},          {"DateLabel", "ON"},    {"LabelLocation", "U_RIGHT"},
    {"MediaType", "TRACING"}, {"JobATTR", "NORMAL"},  {"PrintAnyway", "PRINT"}};

class GeneralPageTest : public SettingsEditorTest {
 protected:
  /// The page loaded from a file of the general keys; `more` is added to the file.
  GeneralPage& Load(const Keys& replaced = {}, const std::string& more = "") {
    Keys keys = kStandard;
    for (const auto& [key, value] : replaced) keys[key] = value;
    std::string text = more;
    std::string section;
    for (const SettingsKeyName& k : page.Keys()) {
      if (k.section != section) text += "[" + (section = k.section) + "]\n";
      if (keys[k.key] != "<absent>") text += k.key + "=" + keys[k.key] + "\n";
    }
    page.Load(CProfile(OpenText(text)));
    return page;
  }

  GeneralPage page{sheet, plotter};
};

TEST_F(GeneralPageTest, ShippedFilesSaveBackUnchangedShownOrNot) {
  ExpectShippedFilesSaveBackUnchanged<GeneralPage>();
}

// What a file's values mean to the page, seen in what it saves back unchanged.
TEST_F(GeneralPageTest, LoadingReadsWhatTheFileMeansAndSavesIt) {
  struct Case {
    const char* name;
    Keys file;
    Keys saved;
  };
  const Case cases[] = {
      {"manual feed", {{"MediaSource", "MANUAL_FD"}}, {{"MediaSource", "MANUAL_FD"}}},
      {"any other feed word is automatic", {{"MediaSource", "manual_fd"}}, {}},
      {"no feed is automatic", {{"MediaSource", "<absent>"}}, {}},
      {"no error label is off", {{"ErrorLabel", "<absent>"}}, {{"ErrorLabel", "OFF"}}},
      {"a label switch is on only with ON", {{"Label", "on"}}, {{"Label", "OFF"}}},
      {"the date label off", {{"DateLabel", "OFF"}}, {{"DateLabel", "OFF"}}},
      {"upper left", {{"LabelLocation", "U_LEFT"}}, {{"LabelLocation", "U_LEFT"}}},
      {"lower left", {{"LabelLocation", "L_LEFT"}}, {{"LabelLocation", "L_LEFT"}}},
      {"lower right", {{"LabelLocation", "L_RIGHT"}}, {{"LabelLocation", "L_RIGHT"}}},
      {"an unknown position is upper left",
       {{"LabelLocation", "MIDDLE"}},
       {{"LabelLocation", "U_LEFT"}}},
      {"positions are compared exactly",
       {{"LabelLocation", "l_right"}},
       {{"LabelLocation", "U_LEFT"}}},
      {"no position is upper left", {{"LabelLocation", "<absent>"}}, {{"LabelLocation", "U_LEFT"}}},
      {"a tray the printer does not offer is the first tray",
       {{"OutputTray", "SIDE"}},
       {{"OutputTray", "FRONT"}}},
      {"the printer's own tray setting",
       {{"OutputTray", "ANYTHING"}},
       {{"OutputTray", "ANYTHING"}}},
      {"an unknown media type is the first", {{"MediaType", "GLOSSY"}}, {{"MediaType", "PLAIN"}}},
      {"the last media type", {{"MediaType", "COATED"}}, {{"MediaType", "COATED"}}},
      {"no job attribute is the first", {{"JobATTR", "<absent>"}}, {{"JobATTR", "NORMAL"}}},
      {"waiting for paper", {{"PrintAnyway", "WAIT"}}, {{"PrintAnyway", "WAIT"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Keys expected = kStandard;
    for (const auto& [key, value] : c.saved) expected[key] = value;
    EXPECT_EQ(Saved(Load(c.file)), expected);
  }
}

TEST_F(GeneralPageTest, EditedValuesAreWritten) {
  Load();
  page.manualFeed = true;
  page.errorLabel = false;
  page.dateLabel = false;
  ASSERT_TRUE(page.outputTray.SelectLabel("As set on the printer"));
  ASSERT_TRUE(page.mediaType.SelectLabel("Film"));
  ASSERT_TRUE(page.jobAttr.SelectLabel("Release check position"));
  ASSERT_TRUE(page.printAnyway.SelectLabel("Wait for the right paper"));
  EXPECT_FALSE(page.mediaType.SelectLabel("Glossy"));
  const Keys expected = {{"MediaSource", "MANUAL_FD"}, {"OutputTray", "ANYTHING"},
                         {"ErrorLabel", "OFF"},        {"Label", "ON"},
                         {"DateLabel", "OFF"},         {"LabelLocation", "U_RIGHT"},
                         {"MediaType", "FILM"},        {"JobATTR", "OFF"},
                         {"PrintAnyway", "WAIT"}};
  EXPECT_EQ(Saved(page), expected);

  const std::pair<Position, const char*> words[] = {{Position::kUpperLeft, "U_LEFT"},
                                                    {Position::kUpperRight, "U_RIGHT"},
                                                    {Position::kLowerLeft, "L_LEFT"},
                                                    {Position::kLowerRight, "L_RIGHT"}};
  for (const auto& [position, word] : words) {
    page.labelPosition = position;
    EXPECT_EQ(Saved(page)["LabelLocation"], word);
  }
}

// A model description without the general lists (an edition that lacks them) gives the
// page empty lists: the file's values go back unchanged, never a value of a missing entry.
TEST_F(GeneralPageTest, ListsTheDescriptionDoesNotHaveKeepTheFilesValues) {
  CPlotter bare = LoadedDescription(dir, "[OutputTray]\n[Scale]\n", "EN");
  GeneralPage onBare(sheet, bare);
  const Keys odd = {{"OutputTray", "SIDE"}, {"MediaType", "GLOSSY"}, {"JobATTR", "<absent>"}};
  Load(odd);
  onBare.Load(CProfile(sheet.CurrentFile()));
  EXPECT_EQ(onBare.outputTray.Selected(), -1);
  EXPECT_FALSE(onBare.mediaType.Select(0));
  Keys expected = kStandard;
  expected["OutputTray"] = "SIDE";
  expected["MediaType"] = "GLOSSY";
  expected["JobATTR"] = kNothing;
  EXPECT_EQ(Saved(onBare), expected);
}

// Print anyway can be chosen only while the printer picks the paper and the media is not
// fed by hand; the paper page's switch reaches the general page through the sheet.
TEST_F(GeneralPageTest, PrintAnywayFollowsAutomaticPaperAndManualFeed) {
  struct Case {
    const char* name;
    const char* more;  // the file's paper and stamp keys
    const char* feed;
    bool enabledOnOpen;
  };
  const Case cases[] = {
      {"automatic paper", "[PaperSize]\nPaper1Size=AUTO_ROLL1\n", "AUTO", true},
      {"automatic paper fed by hand", "[PaperSize]\nPaper1Size=AUTO_ROLL1\n", "MANUAL_FD", false},
      {"a fixed roll", "[PaperSize]\nPaper1Size=A0\n", "AUTO", false},
      {"a fixed roll with a stamp", "[PaperSize]\nPaper1Size=A0\n[Stamp]\nStampID=ON\n", "AUTO",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load({{"MediaSource", c.feed}}, c.more);
    PaperScalePage paper(sheet, plotter);
    paper.Load(CProfile(sheet.CurrentFile()));
    EXPECT_EQ(page.PrintAnywayEnabled(), c.enabledOnOpen);

    const bool stampOn = sheet.GetStamp1On();
    EXPECT_EQ(paper.SetAutoPaper(true), stampOn ? res::kAutoPaperWhileStampOn : 0);
    EXPECT_EQ(page.PrintAnywayEnabled(), !stampOn && !page.manualFeed);
    page.manualFeed = !page.manualFeed;
    EXPECT_EQ(page.PrintAnywayEnabled(), !stampOn && !page.manualFeed);
    EXPECT_EQ(paper.SetAutoPaper(false), 0);
    EXPECT_FALSE(page.PrintAnywayEnabled());
  }
}

}  // namespace
}  // namespace qndv::test
