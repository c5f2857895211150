/*
 * Drives qndv settings list, show and save-as, plus compose, on a program folder that each test
 * builds from the shipped data files. SetUp copies three ini files and four PrinterSetting files
 * from the source data and runs install-key, which every later command needs. Env points
 * QNDV_HOME, XDG_CONFIG_HOME, HOME and TMPDIR at the fixture's four folders. SettingsFolder takes
 * a snapshot of every settings file, so a test can show that a refused save-as changed nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ProgramRuns.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

// The repository's data folder, which holds the settings files the program ships with.
const std::string kSourceData = std::string(QNDV_SOURCE_DIR) + "/data/";

// qndv settings on a program folder of the test's own with the shipped settings files.
class SettingsCommandTest : public ::testing::Test {
 protected:
  // An ASSERT inside SetUp ends the test before its body if install-key fails.
  void SetUp() override {
    for (const char* name : {"QNDVUserConfig.ini", "QNDVExtensionFile.ini", "Res.ini"}) {
      WriteFile(program / name, ReadFile(kSourceData + name));
    }
    std::filesystem::create_directory(program / "PrinterSetting");
    for (const char* name : {"PJLConfig.txt", "Standard.prn", "default.org", "FWInstall.org"}) {
      WriteFile(Settings(name), ReadFile(kSourceData + "PrinterSetting/" + name));
    }
    ASSERT_EQ(Qndv({"install-key"}).status, 0);
  }

  // Path of a file in the program's PrinterSetting folder, for example "Standard.prn".
  std::string Settings(const std::string& name) const {
    return program / ("PrinterSetting/" + name);
  }

  // The arguments are taken by value so the program path can be put in front of them.
  ProcessResult Qndv(std::vector<std::string> args) {
    args.insert(args.begin(), QndvPath());
    return RunProgram(args, Env());
  }
  // TMPDIR must stay the last entry: AFailedWriteIsReportedWithTheSystemsReason replaces
  // env.back() to change it.
  std::vector<std::string> Env() const {
    return {"QNDV_HOME=" + program.Path(), "XDG_CONFIG_HOME=" + config.Path(),
            "HOME=" + home.Path(), "TMPDIR=" + temp.Path()};
  }

  // The settings files and what they hold, to see that a refusal wrote nothing.
  std::map<std::string, std::string> SettingsFolder() const {
    // Keyed by file name, so the map is sorted whatever order the directory gives; comparing two
    // snapshots catches added, removed or altered files.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(program / "PrinterSetting")) {
      files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
  }

  // Given as QNDV_HOME; holds the ini files and PrinterSetting.
  TempDir program;
  // Given as XDG_CONFIG_HOME.
  TempDir config;
  // Given as HOME.
  TempDir home;
  // Given as TMPDIR, and expected empty once a command is done.
  TempDir temp;
};

// The printer's defaults come first under their title, then each preset by file name without
// ".prn".
TEST_F(SettingsCommandTest, ListShowsWhatTheMainWindowLists) {
  ProcessResult r = Qndv({"settings", "list"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Printer default settings\nStandard\n");
}

// Every page of the editor with every key, the values as the editor would save them.
TEST_F(SettingsCommandTest, ShowGivesEveryPageAndItsKeys) {
  // A preset can be named by its title; the JSON run below names it by path.
  ProcessResult text = Qndv({"settings", "show", "Standard"});
  ASSERT_EQ(text.status, 0) << text.err;
  // rfind at position 0 is a prefix test: the output must begin with the first page and its first
  // key.
  EXPECT_EQ(text.out.rfind("[Paper and scale]\nPaperGroup.InputPaperGroup=A\n", 0), 0u)
      << text.out;
  for (const char* line : {"\n[Pens]\nHPGLPen.Pen1=8,ROUND,MITTER,BLACK\n",
                           "\nPageScaling.PageScalingValue=100.0\n", "\n[General]\n",
                           "\nMediaType.MediaType=TRACING\n", "\n[Colour]\n",
                           "\n[Finisher]\nFinisher.", "\nFinisher.FolderBinNoRange=2\n",
                           "\n[Stamp]\nStamp.StampID=ON\n", "\n[Second stamp]\nStamp.Stamp2ID=OFF\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line;
  }
  // The command's work folder in TMPDIR must be gone once show ends.
  EXPECT_EQ(std::filesystem::is_empty(temp.Path()), true);  // the work folder went

  // Here the preset is named by its full path instead of its title.
  ProcessResult json = Qndv({"settings", "show", "--json", Settings("Standard.prn")});
  ASSERT_EQ(json.status, 0) << json.err;
  // The JSON parses and holds the same pages in the same order as the text.
  const std::string script =
      "import json,sys\n"
      "d=json.load(sys.stdin)\n"
      "for p in d['pages']:\n"
      "  print('['+p['title']+']')\n"
      "  for k,v in p['values'].items(): print(k+'='+(v if v is not None else '(absent)'))\n"
      "  print()\n";
  // The script prints each page as the text form does; values of None are printed as "(absent)".
  // The extra "\n" matches the blank line it prints after the last page.
  ProcessResult parsed = RunWithInput({"/usr/bin/python3", "-c", script}, {}, json.out);
  ASSERT_EQ(parsed.status, 0) << parsed.err << json.out;
  EXPECT_EQ(parsed.out, text.out + "\n");

  // A preset the pen page refuses shows as the file holds it, after the refusal.
  std::string broken = ReadFile(Settings("Standard.prn"));
  // Seven characters, "Pen2=3,", become "Pen2=99,", a pen width the pen page refuses.
  broken.replace(broken.find("Pen2=3,"), 7, "Pen2=99,");
  WriteFile(Settings("Broken.prn"), broken);
  ProcessResult refused = Qndv({"settings", "show", "Broken"});
  // Refused: status 1, and stderr begins with 355, yet stdout still shows the value as the file
  // holds it.
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err.rfind("[355] ", 0), 0u) << refused.err;
  EXPECT_NE(refused.out.find("\nHPGLPen.Pen2=99,ROUND,MITTER,BLACK\n"), std::string::npos);

  // An unknown title gives message 480.
  ProcessResult missing = Qndv({"settings", "show", "Nowhere"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("[480] "), std::string::npos) << missing.err;
}

// Every case must leave the settings folder as it was, whichever check refuses it.
TEST_F(SettingsCommandTest, SaveAsAppliesThePagesRulesAndWritesNothingOnARefusal) {
  struct Case {
    const char* what;
    std::vector<std::string> args;  // after "settings save-as"
    int status;
    std::string message;  // the start of stderr
  };
  // Refused values end with status 1 and malformed use with status 2 (905); each message is a
  // prefix of stderr. An empty message matches any stderr, since rfind("", 0) is 0.
  const Case cases[] = {
      {"list value not offered", {"Site", "--from", "Standard", "--set", "MediaType.MediaType=SILK"},
       1, "[1400] MediaType.MediaType=SILK is not one of the values"},
      {"label position not offered",
       {"Site", "--from", "Standard", "--set", "Label.LabelLocation=MIDDLE"}, 1, "[1400] "},
      {"paper size the output group lacks",
       {"Site", "--from", "Standard", "--set", "OutputSize.Output3Size=LETTER"}, 1,
       "[1400] OutputSize.Output3Size=LETTER "},
      {"scaling out of range",
       {"Site", "--from", "Standard", "--set", "PageScaling.PageScalingValue=900"}, 1,
       "[1401] PageScaling.PageScalingValue=900 is out of range (the editor would store "},
      {"pen width out of range (the pen page's own check)",
       {"Site", "--from", "Standard", "--set", "HPGLPen.Pen2=99,ROUND,MITTER,BLACK"}, 1,
       "[355] The pen width must be a whole number from 1 to "},
      {"pen that cannot be read",
       {"Site", "--from", "Standard", "--set", "HPGLPen.Pen2=3,ROUND"}, 1, "[359] "},
      {"program number out of range",
       {"Site", "--from", "Standard", "--set", "Finisher.FolderProgramRange=99"}, 1,
       "[1401] Finisher.FolderProgramRange=99 is out of range (the editor would store OFF)"},
      {"stamp number out of range (the stamp page's own check)",
       {"Site", "--from", "Standard", "--set", "Stamp.StampNO=999"}, 1,
       "[441] The stamp number must be a whole number from 1 to "},
      {"numbering text with a double quote",
       {"Site", "--from", "Standard", "--set", "Stamp.StampNumberingString=REV\"C"}, 1,
       "[442] "},
      {"numbering text longer than the stamp takes",
       {"Site", "--from", "Standard", "--set", "Stamp.StampNumberingString=REVISION-B-OF-2026"}, 1,
       "[442] The numbering text can hold up to 16 characters"},
      {"automatic paper while a stamp is on",
       {"Site", "--from", "Standard", "--set", "PaperSize.Paper1Size=AUTO_ROLL1"}, 1, "[534] "},
      {"the printer's defaults by title",
       {"Printer default settings", "--from", "Standard"}, 1, "[542] "},
      {"default.org by path", {"PrinterSetting/default.org", "--from", "Standard"}, 1, "[542] "},
      {"not a .prn file", {"PrinterSetting/Site.txt", "--from", "Standard"}, 1, "[542] "},
      {"model description by path", {"PrinterSetting/PJLConfig.txt", "--from", "Standard"}, 1,
       "[542] "},
      {"a key no page stores", {"Site", "--from", "Standard", "--set", "Stamp.Colour=RED"}, 2,
       "[905] "},
      {"a finisher key the edition's form does not show",
       {"Site", "--from", "Standard", "--set", "Finisher.Stacker=MIX"}, 2,
       "[905] no settings page of edition TC edits Finisher.Stacker"},
      {"not SECTION.KEY=VALUE", {"Site", "--from", "Standard", "--set", "MediaType=PLAIN"}, 2,
       "[905] "},
      {"no --from", {"Site"}, 2, "[905] "},
      {"no such source", {"Site", "--from", "Nowhere"}, 1, ""},
  };
  // A single snapshot taken before the loop: no case may have written anything, so each is
  // compared with this one.
  const auto before = SettingsFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args{"settings", "save-as"};
    for (const std::string& a : c.args) {
      // Arguments beginning with "PrinterSetting/" are made into paths under the fixture's program
      // folder.
      args.push_back(a.rfind("PrinterSetting/", 0) == 0 ? program / a : a);
    }
    ProcessResult r = Qndv(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    EXPECT_EQ(SettingsFolder(), before);
  }
  // No case may leave its work folder behind in TMPDIR.
  EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

// Four keys are set on a copy of Standard; the rest must come through unchanged.
TEST_F(SettingsCommandTest, SaveAsWritesTheGivenValuesAndKeepsTheRest) {
  ProcessResult r = Qndv({"settings", "save-as", "Site", "--from", "Standard", "--set",
                          "HPGLPen.Pen2=12,SQUARE,BEVEL,RED", "--set",
                          "MediaType.MediaType=FILM", "--set", "PageScaling.PageScalingValue=50",
                          "--set", "OutputSize.Output3Size=A1"});
  ASSERT_EQ(r.status, 0) << r.err;
  // stdout gives the saved file's path and a newline.
  EXPECT_EQ(r.out, Settings("Site.prn") + "\n");
  // A title that ends in .prn is not given a second one.
  ProcessResult copy = Qndv({"settings", "save-as", "Copy.prn", "--from", "Standard"});
  // "Copy.prn" is saved as Copy.prn and not Copy.prn.prn.
  EXPECT_EQ(copy.out, Settings("Copy.prn") + "\n") << copy.err;
  // Removed so the list check below sees only Standard and Site.
  std::filesystem::remove(Settings("Copy.prn"));
  const std::string site = ReadFile(Settings("Site.prn"));
  // Keys are written without their section prefix: the three set values, Pen1 kept from Standard,
  // and the "RAVOV Version" line.
  for (const char* line : {"\nPen2=12,SQUARE,BEVEL,RED\n", "\nMediaType=FILM\n",
                           "\nOutput3Size=A1\n", "\nPen1=8,ROUND,MITTER,BLACK\n",
                           "\nRAVOV Version=1.0.0\n"}) {
    EXPECT_NE(site.find(line), std::string::npos) << line << site;
  }
  // The presets come in the order the folder lists them.
  const std::string list = Qndv({"settings", "list"}).out;
  // The printer's defaults still come first once a preset is added.
  EXPECT_EQ(list.rfind("Printer default settings\n", 0), 0u) << list;
  EXPECT_NE(list.find("\nSite\n"), std::string::npos) << list;
  // The length check rules out any entry besides the three expected lines.
  EXPECT_EQ(list.size(), std::string("Printer default settings\nStandard\nSite\n").size());

  // The new preset composes.
  ProcessResult composed =
      Qndv({"compose", "-o", temp / "job.pjl", "--settings-only", "-s", "Site"});
  EXPECT_EQ(composed.status, 0) << composed.err;
  EXPECT_NE(ReadFile(temp / "job.pjl").find("@PJL DEFAULT FINISHBIN = BIN2"), std::string::npos);
  std::filesystem::remove(temp / "job.pjl");

  // The saved file shows as it was saved, and saving it again unchanged changes nothing.
  ProcessResult again = Qndv({"settings", "save-as", "Site", "--from", "Site"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadFile(Settings("Site.prn")), site);

  // Stamps off and automatic paper on in one go: the stamp goes off first, as a user would.
  r = Qndv({"settings", "save-as", "Auto", "--from", "Site", "--set",
            "PaperSize.Paper1Size=AUTO_ROLL1", "--set", "Stamp.StampID=OFF"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string automatic = ReadFile(Settings("Auto.prn"));
  EXPECT_NE(automatic.find("\nStampID=OFF\n"), std::string::npos) << automatic;
  EXPECT_NE(automatic.find("\nPaper1Size=AUTO_ROLL1\n"), std::string::npos) << automatic;

  // The printer's defaults come with automatic paper on: a stamp cannot go on.
  r = Qndv({"settings", "save-as", "Stamped", "--from", "Printer default settings", "--set",
            "Stamp.StampID=ON"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("[535] ", 0), 0u) << r.err;
  EXPECT_FALSE(std::filesystem::exists(Settings("Stamped.prn")));
}

// Each edition a user can switch to has a finisher form with choices: a value its lists do
// not offer is refused (an empty list would keep it), and the shipped presets save and
// compose as they are.
TEST_F(SettingsCommandTest, EveryEditionsFinisherFormHasItsChoices) {
  struct Case {
    const char* edition;
    const char* listKey;  // a list only this edition's form shows
  };
  // Each edition paired with a list key that only its finisher form shows.
  const Case cases[] = {
      {"TC", "Finisher.FolderOutputBin"}, {"FR", "Finisher.FolderOutputBin"},
      {"GE", "Finisher.FolderOutputBin"}, {"SP", "Finisher.FolderOutputBin"},
      {"PO", "Finisher.FolderOutputBin"}, {"JP", "Finisher.StackBin"},
      {"AP", "Finisher.FolderProgram"},   {"CL", "Finisher.FolderProgram"},
      {"TC_DMO_EN", "Finisher.FolderProgram"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    // Res.ini holds only the edition name, which sets the edition for the commands that follow.
    WriteFile(program / "Res.ini", std::string("[Version]\nComments=") + c.edition + "\n");
    ASSERT_EQ(Qndv({"install-key"}).status, 0);  // the demo edition keeps its own key
    // FolderMargin=99 is used as given; a bare list key gets "=NOPE", a value no list offers.
    for (const char* set : {"Finisher.FolderMargin=99", c.listKey}) {
      // For example "Finisher.StackBin" becomes "Finisher.StackBin=NOPE".
      const std::string assignment = std::string(set).find('=') == std::string::npos
                                         ? std::string(set) + "=NOPE"
                                         : std::string(set);
      ProcessResult r =
          Qndv({"settings", "save-as", "Site", "--from", "Standard", "--set", assignment});
      EXPECT_EQ(r.status, 1) << assignment;
      // The prefix "[140" accepts either 1400 or 1401.
      EXPECT_EQ(r.err.rfind("[140", 0), 0u) << r.err;
    }
    // Both the Standard preset and the printer's defaults must save under each edition, then
    // compose; Site is overwritten on every pass.
    for (const char* from : {"Standard", "Printer default settings"}) {
      ProcessResult r = Qndv({"settings", "save-as", "Site", "--from", from});
      ASSERT_EQ(r.status, 0) << from << ": " << r.err;
      r = Qndv({"compose", "-o", temp / "job.pjl", "--settings-only", "-s", "Site"});
      EXPECT_EQ(r.status, 0) << from << ": " << r.err;
      std::filesystem::remove(temp / "job.pjl");
    }
  }
}

// A settings file that cannot be written is reported with the system's reason.
TEST_F(SettingsCommandTest, AFailedWriteIsReportedWithTheSystemsReason) {
  // A folder named Site.prn makes writing that file fail.
  std::filesystem::create_directory(Settings("Site.prn"));
  ProcessResult r = Qndv({"settings", "save-as", "Site", "--from", "Standard"});
  EXPECT_EQ(r.status, 1);
  // The message names the path, then ": " and the system's reason, which is not fixed here.
  EXPECT_EQ(r.err.rfind("[1300] The printer settings could not be saved in " +
                            Settings("Site.prn") + ": ",
                        0),
            0u)
      << r.err;
  // The failed write must leave the folder in place.
  EXPECT_TRUE(std::filesystem::is_directory(Settings("Site.prn")));

  // Without a work folder nothing is checked and nothing written.
  std::vector<std::string> env = Env();
  // Replaces TMPDIR, which Env lists last, with a folder that does not exist.
  env.back() = "TMPDIR=" + temp / "missing";
  r = RunProgram({QndvPath(), "settings", "save-as", "Other", "--from", "Standard"}, env);
  EXPECT_EQ(r.status, 1);
  // The whole of stderr is fixed here, including the system's reason and its newline.
  EXPECT_EQ(r.err, "[1402] The printer settings could not be checked: no work folder in " +
                       temp / "missing" + ": No such file or directory\n");
  // Without a work folder the preset is not written.
  EXPECT_FALSE(std::filesystem::exists(Settings("Other.prn")));
}

}  // namespace
}  // namespace qndv::test
