/*
 * Checks the four values kept between runs and the start-up installation check against a real
 * registry file and ini file. Each test gets fresh temporary folders for the program and the user
 * configuration, set through the environment, so every read and write stays inside them. Values go
 * in through SaveKeptValues and come out through LoadKeptValues. A CRegistry then reads the stored
 * strings directly to show how they are stored.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/config/CRegistry.h"
#include "core/config/ConfigValues.h"
#include "core/config/Installation.h"
#include "core/config/KeptValues.h"
#include "core/config/NameLists.h"
#include "core/config/ResourceIds.h"
#include "core/config/SettingsKey.h"

namespace qndv::test {
namespace {

// A fresh program folder and user configuration folder for each test.
class StartValuesTest : public ::testing::Test {
 protected:
  TempDir program;
  TempDir config;
  // Declared after the TempDir members, so the paths exist when these are built and these are
  // destroyed before the folders.
  ScopedEnv programHome{"QNDV_HOME", program.Path()};
  ScopedEnv configHome{"XDG_CONFIG_HOME", config.Path()};
};

TEST_F(StartValuesTest, KeptValuesAreTheFourRegistryValues) {
  // With nothing stored yet, every field loads as empty or zero.
  KeptValues nothing = LoadKeptValues();
  EXPECT_EQ(nothing.printerName, "");
  EXPECT_EQ(nothing.ownerName, "");
  EXPECT_EQ(nothing.printerNo, 0);
  EXPECT_EQ(nothing.printerSetting, "");

  // All four are stored as strings under the settings key, so 42 is stored as the text "42".
  // Spaces and '*' in names come back unchanged.
  ASSERT_TRUE(SaveKeptValues({"plotter-3 *", "Drawing office", 42, "/srv/prn/A0 rolls.prn"}));
  const std::string key = GetSettingsKeyPath();
  CRegistry r;
  EXPECT_EQ(r.GetString(RegistryRoot::CurrentUser, key, "PrinterName"), "plotter-3 *");
  EXPECT_EQ(r.GetString(RegistryRoot::CurrentUser, key, "OwnerName"), "Drawing office");
  EXPECT_EQ(r.GetString(RegistryRoot::CurrentUser, key, "PrinterNo"), "42");
  EXPECT_EQ(r.GetString(RegistryRoot::CurrentUser, key, "PrinterSetting"), "/srv/prn/A0 rolls.prn");
  KeptValues back = LoadKeptValues();
  EXPECT_EQ(back.printerName, "plotter-3 *");
  EXPECT_EQ(back.ownerName, "Drawing office");
  EXPECT_EQ(back.printerNo, 42);
  EXPECT_EQ(back.printerSetting, "/srv/prn/A0 rolls.prn");

  // A queue number edited by hand reads as its leading number, empty as 0.
  ASSERT_TRUE(r.SetString(RegistryRoot::CurrentUser, key, "PrinterNo", "7 "));
  EXPECT_EQ(LoadKeptValues().printerNo, 7);
  ASSERT_TRUE(r.SetString(RegistryRoot::CurrentUser, key, "PrinterNo", ""));
  EXPECT_EQ(LoadKeptValues().printerNo, 0);
}

TEST_F(StartValuesTest, WithoutAKeptPrinterTheFirstOfTheListIsUsed) {
  ASSERT_TRUE(WritePrinterEntries({"plotter-2", WithPrivatePrintMarker("plotter-9")}));
  // With no kept printer name, the first printer-list entry is used. The entry with the
  // private-print marker is second, so it is not chosen.
  EXPECT_EQ(LoadKeptValues().printerName, "plotter-2");
  ASSERT_TRUE(SaveKeptValues({WithPrivatePrintMarker("plotter-9"), "", 0, ""}));
  EXPECT_EQ(LoadKeptValues().printerName, WithPrivatePrintMarker("plotter-9"));
  // A kept printer that is not (or no longer) listed is still the one kept.
  ASSERT_TRUE(SaveKeptValues({"10.1.1.4", "", 0, ""}));
  EXPECT_EQ(LoadKeptValues().printerName, "10.1.1.4");
  // With both the list and the kept name cleared, nothing is left to fall back on, so the name
  // loads empty.
  ASSERT_TRUE(WritePrinterEntries({}));
  ASSERT_TRUE(SaveKeptValues({"", "", 0, ""}));
  EXPECT_EQ(LoadKeptValues().printerName, "");
}

TEST_F(StartValuesTest, StartUpRefusesWithoutTheInstallationKeyAndRecordsThePathWithIt) {
  FakeUserInterface ui;
  // Without the installation key, the check fails and shows exactly one message. Its inserts are
  // the settings key path and the machine-root file path, so the message says where the key was
  // looked for. No install path is recorded.
  EXPECT_FALSE(CheckInstallation(ui));
  ASSERT_EQ(ui.Ids(), std::vector<int>{res::kNotInstalled});
  EXPECT_EQ(ui.shown[0].inserts,
            (std::vector<std::string>{GetSettingsKeyPath(),
                                      CRegistry::FilePath(RegistryRoot::LocalMachine)}));
  EXPECT_FALSE(ReadStoredText(ConfigId::InstallPath));

  // Once the key exists, the check passes with no message and stores the program folder, with a
  // trailing slash, as InstallPath.
  ASSERT_TRUE(CreateInstallationKey());
  FakeUserInterface quiet;
  EXPECT_TRUE(CheckInstallation(quiet));
  EXPECT_TRUE(quiet.shown.empty());
  EXPECT_EQ(ReadStoredText(ConfigId::InstallPath), program.Path() + "/");
}

}  // namespace
}  // namespace qndv::test
