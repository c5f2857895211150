/*
 * Tests how settings choices are listed and resolved to files under a private home folder. The
 * fixture points QNDV_HOME at a temporary folder and fills its PrinterSetting folder with .org and
 * .prn files, most carrying a QNDV version key and one without it. The cases cover listing titles
 * by extension without regard to case, the fixed entries placed before the file titles, resolving
 * a choice or a path onto a CPrintJob's file path and kind, and adding the second stamp keys to an
 * old file only once.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>

#include "TestSupport.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/joblist/CPrintJob.h"
#include "core/config/CProfile.h"
#include "core/model/SettingsFiles.h"

namespace qndv::test {
namespace {

// A program folder of its own, with a few settings files.
class SettingsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs after the members are built, so QNDV_HOME already points at home_ here.
    folder = home_ / "PrinterSetting";
    ::mkdir(folder.c_str(), 0755);
    const std::string valid = "[QNDV]\nRAVOV Version=1.0.0\n";
    WriteFile(folder + "/default.org", valid);
    WriteFile(folder + "/FWInstall.org", valid);
    WriteFile(folder + "/Plot.PRN", valid);
    // Plot.prn.bak ends in .bak, so listing by ".prn" must not pick it up.
    WriteFile(folder + "/Plot.prn.bak", valid);
    WriteFile(folder + "/default.prn", "[QNDV]\nRAVOV Version=2.0\n");
    WriteFile(folder + "/Firmware installation.prn", valid);
    WriteFile(folder + "/NoVersion.prn", "[MediaSource]\nMediaSource=AUTO\n");
  }

  TempDir home_;
  // Declared after home_ because its initialiser reads home_.Path().
  ScopedEnv homeEnv{"QNDV_HOME", home_.Path()};
  std::string folder;
};

TEST_F(SettingsFilesTest, ListsTitlesByExtensionWithoutRegardToCase) {
  std::vector<std::string> titles;
  ListFilesByExtension(folder, ".prn", titles);
  // The listing gives titles without their extension in no set order, so they are sorted before
  // comparing.
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Firmware installation", "NoVersion", "Plot", "default"}));
}

TEST_F(SettingsFilesTest, ChoicesStartWithTheFixedEntries) {
  const std::string def = Resources().Get(res::kDefaultSettingsName);
  const std::string fw = Resources().Get(res::kFirmwareSettingsName);
  // Five entries are the default name plus the four .prn titles. Firmware mode adds the firmware
  // name in front, giving six.
  std::vector<std::string> off = SettingsChoices(false);
  ASSERT_EQ(off.size(), 5u);
  EXPECT_EQ(off[0], def);
  std::vector<std::string> on = SettingsChoices(true);
  ASSERT_EQ(on.size(), 6u);
  EXPECT_EQ(on[0], fw);
  EXPECT_EQ(on[1], def);
}

TEST_F(SettingsFilesTest, ResolvesChoicesToFilesAndKinds) {
  const std::string def = Resources().Get(res::kDefaultSettingsName);
  const std::string fw = Resources().Get(res::kFirmwareSettingsName);
  struct Case {
    std::string choice;
    bool firmwareMode;
    bool ok;
    std::string file;
    int kind;
  };
  // Kind 1 goes with the .org files and kind 0 with the .prn files. The firmware name resolves to
  // FWInstall.org only in firmware mode and otherwise to its .prn title. A failure keeps the old
  // path but still sets the kind to 0, replacing the 7.
  const Case cases[] = {
      {def, false, true, "default.org", 1},
      {fw, true, true, "FWInstall.org", 1},
      {fw, false, true, "Firmware installation.prn", 0},
      {"default", false, true, "default.prn", 0},  // any version text is accepted
      {"Plot", false, false, "", 0},               // Plot.prn: the file is named Plot.PRN
      {"NoVersion", false, false, "", 0},
      {"Absent", false, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    CPrintJob job;
    job.SetSettingsKind(7);
    job.SetSettingsFilePath("before");
    EXPECT_EQ(ResolveSettingsFile(c.choice, job, c.firmwareMode), c.ok);
    EXPECT_EQ(job.GetSettingsFilePath(), c.ok ? folder + "/" + c.file : "before");
    EXPECT_EQ(job.GetSettingsKind(), c.kind);
  }
}

TEST_F(SettingsFilesTest, ResolvesPathsByName) {
  CPrintJob job;
  // The kind follows the file named by the path, and a rejected path leaves the previously
  // resolved path in place.
  EXPECT_TRUE(ResolveSettingsPath(folder + "/default.org", job));
  EXPECT_EQ(job.GetSettingsKind(), 1);
  EXPECT_TRUE(ResolveSettingsPath(folder + "/default.prn", job));
  EXPECT_EQ(job.GetSettingsKind(), 0);
  EXPECT_FALSE(ResolveSettingsPath(folder + "/NoVersion.prn", job));
  EXPECT_EQ(job.GetSettingsFilePath(), folder + "/default.prn");
}

TEST(SecondStampTest, AddsTheKeysOnce) {
  TempDir dir;
  std::string path = dir / "old.prn";
  // An old file with only StampID in Stamp, and a Finisher section that must stay untouched.
  WriteFile(path, "[Stamp]\nStampID=OFF\n[Finisher]\nFolder=UNFOLD\n");
  CProfile p(path);
  EnsureSecondStampKeys(p);
  std::vector<std::string> keys;
  p.GetKeys("Stamp", keys);
  // StampID plus 21 new Stamp2 keys placed directly after it, ending with the fifteenth position
  // key.
  ASSERT_EQ(keys.size(), 22u);
  EXPECT_EQ(keys[1], "Stamp2ID");
  EXPECT_EQ(keys[6], "Stamp2NumberingString");
  EXPECT_EQ(keys[21], "Stamp2PositionXYRotate15");
  EXPECT_EQ(p.GetString("Stamp", "Stamp2NO", ""), "1");
  EXPECT_EQ(p.GetString("Finisher", "Folder", ""), "UNFOLD");
  // A second call must leave the file byte for byte as the first call wrote it.
  std::string once = ReadFile(path);
  EnsureSecondStampKeys(p);
  EXPECT_EQ(ReadFile(path), once);
}

}  // namespace
}  // namespace qndv::test
