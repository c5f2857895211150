/*
 * Tests the configuration layer. One part covers the settings key path built from edition and
 * version. Another covers the table that names each configuration value's store, section, name and
 * default. Further parts cover reads and writes through CRegistry and the ini files, the
 * installation key, and the rules and lists for printer and owner entries. ConfigTest gives each
 * test fresh folders through QNDV_HOME and XDG_CONFIG_HOME, and the user configuration and
 * extension ini files live in the program folder. A value with nothing stored reads as its
 * default, and an empty stored value counts as nothing stored.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>

#include "ProductVersion.h"
#include "TestSupport.h"
#include "core/config/CRegistry.h"
#include "core/config/ConfigValues.h"
#include "core/config/ExtensionFile.h"
#include "core/config/Installation.h"
#include "core/config/NameLists.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/config/SettingsKey.h"

namespace qndv::test {
namespace {

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  // stat failing gives 0. Comparing inodes before and after a write shows whether the file was
  // replaced by a new one.
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// ---- Settings key ----

TEST(SettingsKeyTest, RootFollowsTheEditionByteForByte) {
  EXPECT_EQ(SettingsKeyPathFor("TC_DMO_EN", 1, 0),
            "Software\\Tavrin Corporation\\QN-Dravelle\\1.0");
  // Only the exact edition string picks the first root. A different case, a trailing blank, an
  // empty string or any other edition all give the second root.
  for (const char* other : {"", "EN", "JP", "AP", "CL", "TC", "tc_dmo_en", "TC_DMO_EN "}) {
    EXPECT_EQ(SettingsKeyPathFor(other, 1, 0), "Software\\Merrow Tavrin\\QN-Dravelle\\1.0")
        << other;
  }
}

TEST(SettingsKeyTest, VersionSubkeyIsTheFirstTwoNumbers) {
  // The version subkey joins major and minor with a dot, so 12 and 10 give "12.10" and not a
  // decimal number.
  EXPECT_EQ(SettingsKeyPathFor("JP", 3, 9), "Software\\Merrow Tavrin\\QN-Dravelle\\3.9");
  EXPECT_EQ(SettingsKeyPathFor("TC_DMO_EN", 12, 10),
            "Software\\Tavrin Corporation\\QN-Dravelle\\12.10");
}

TEST(SettingsKeyTest, ThisProgramsKeyUsesItsOwnVersionAndEdition) {
  // The program's own key takes its edition from the resource strings and its version from the
  // ProductVersion.h constants.
  EXPECT_EQ(GetEditionKey(), Resources().Edition());
  EXPECT_EQ(GetSettingsKeyPath(),
            SettingsKeyPathFor(GetEditionKey(), kVersionMajor, kVersionMinor));
  EXPECT_NE(GetSettingsKeyPath().find("\\" + std::to_string(kVersionMajor) + "." +
                                      std::to_string(kVersionMinor)),
            std::string::npos);
}

// ---- The table ----

// A fresh program folder and user configuration folder for each test.
class ConfigTest : public ::testing::Test {
 protected:
  std::string UserConfig() { return program / "QNDVUserConfig.ini"; }
  std::string ExtensionIni() { return program / "QNDVExtensionFile.ini"; }

  TempDir program;
  TempDir config;
  // The ScopedEnv members follow the TempDirs because members are initialised in declaration
  // order, and these read program.Path() and config.Path().
  ScopedEnv programHome{"QNDV_HOME", program.Path()};
  ScopedEnv configHome{"XDG_CONFIG_HOME", config.Path()};
  // The key path is computed once per test, so the tests can look values up directly through
  // CRegistry.
  const std::string key = GetSettingsKeyPath();
};

TEST_F(ConfigTest, TableHoldsEveryValueOfPart91WithItsPlaceAndDefault) {
  struct Row {
    ConfigId id;
    ConfigStore store;
    const char* section;
    const char* name;
    const char* def;
  };
  const Row rows[] = {
      {ConfigId::FtpUserName, ConfigStore::MachineRegistry, nullptr, "FtpUserName", "Dravelle"},
      {ConfigId::FtpPassword, ConfigStore::MachineRegistry, nullptr, "FtpPassword", "QZ"},
      {ConfigId::PrinterName, ConfigStore::UserRegistry, nullptr, "PrinterName", ""},
      {ConfigId::OwnerName, ConfigStore::UserRegistry, nullptr, "OwnerName", ""},
      {ConfigId::PrinterNo, ConfigStore::UserRegistry, nullptr, "PrinterNo", "0"},
      {ConfigId::PrinterSetting, ConfigStore::UserRegistry, nullptr, "PrinterSetting", ""},
      {ConfigId::DocumentMonitor, ConfigStore::UserRegistry, nullptr, "DocumentMonitor", ""},
      {ConfigId::UserSettingInfo, ConfigStore::UserRegistry, nullptr, "UserSettingInfo", ""},
      {ConfigId::PrinterNames, ConfigStore::UserConfigFile, "Printer Name", nullptr, ""},
      {ConfigId::OwnerNames, ConfigStore::UserConfigFile, "Owner Name", nullptr, ""},
      {ConfigId::ConvertCondition, ConfigStore::UserConfigFile, "Convert Print", "ConvertCondition",
       "0"},
      {ConfigId::ErrorCondition, ConfigStore::UserConfigFile, "Convert Print", "ErrorCondition",
       "0"},
      {ConfigId::DataFormats, ConfigStore::ExtensionFile, "Data Format", nullptr, ""},
      {ConfigId::FirmwareInstallMode, ConfigStore::ExtensionFile, "FWInst", "FWInstMODE", "0"},
      {ConfigId::SecondGeneration, ConfigStore::ExtensionFile, "Version", "2nd", "0"},
      {ConfigId::DebugMode, ConfigStore::ExtensionFile, "Debug", "DebugMODE", "0"},
  };
  for (const Row& r : rows) {
    const ConfigValue& v = Describe(r.id);
    SCOPED_TRACE(r.name ? r.name : r.section);
    EXPECT_EQ(v.id, r.id);
    EXPECT_EQ(v.store, r.store);
    // A null section or name is compared as "-", so a null field and a text can be compared either
    // way.
    EXPECT_EQ(v.section ? std::string(v.section) : "-", r.section ? r.section : "-");
    EXPECT_EQ(v.name ? std::string(v.name) : "-", r.name ? r.name : "-");
    EXPECT_EQ(DefaultText(r.id), r.def);
  }
  // InstallPath's default depends on QNDV_HOME, namely the program folder plus a trailing slash,
  // so it is checked apart from the rows.
  EXPECT_EQ(DefaultText(ConfigId::InstallPath), program.Path() + "/");
  EXPECT_EQ(ConfigTable().size(), std::size(rows) + 1);  // + InstallPath
  // Only the private print record is secret.
  for (const ConfigValue& v : ConfigTable()) {
    // Every value must also carry a non-empty meaning text.
    EXPECT_EQ(v.secret, v.id == ConfigId::UserSettingInfo);
    EXPECT_NE(std::string(v.meaning), "");
  }
}

TEST_F(ConfigTest, MissingFilesReadAsTheDefaults) {
  EXPECT_EQ(ReadText(ConfigId::FtpUserName), "Dravelle");
  EXPECT_EQ(ReadText(ConfigId::FtpPassword), "QZ");
  EXPECT_EQ(ReadNumber(ConfigId::PrinterNo), 0);
  EXPECT_FALSE(ReadSwitch(ConfigId::DocumentMonitor));
  EXPECT_FALSE(ReadBinary(ConfigId::UserSettingInfo));
  EXPECT_EQ(ReadNumber(ConfigId::ConvertCondition), 0);
  EXPECT_EQ(ReadNumber(ConfigId::ErrorCondition), 0);
  EXPECT_EQ(ReadNumber(ConfigId::SecondGeneration), 0);
  EXPECT_EQ(ReadNumber(ConfigId::DebugMode), 0);
  EXPECT_FALSE(IsFirmwareInstallMode());
  EXPECT_TRUE(ReadKeyList(ConfigId::PrinterNames).empty());
  // ReadStoredText gives nothing for any value here, while the reads above still give their
  // defaults.
  for (const ConfigValue& v : ConfigTable()) EXPECT_FALSE(ReadStoredText(v.id)) << int(v.id);
}

TEST_F(ConfigTest, RegistryValuesLiveInTheSettingsKeyOfTheirRoot) {
  // The printer values go under the user root and FtpUserName under the machine root, all with the
  // same key path.
  ASSERT_TRUE(WriteText(ConfigId::PrinterName, "plotter-3 *"));
  ASSERT_TRUE(WriteNumber(ConfigId::PrinterNo, 7));
  ASSERT_TRUE(WriteText(ConfigId::FtpUserName, "service"));
  CRegistry r;
  EXPECT_EQ(r.GetString(RegistryRoot::CurrentUser, key, "PrinterName"), "plotter-3 *");
  // The number is stored as its decimal text.
  EXPECT_EQ(r.GetString(RegistryRoot::CurrentUser, key, "PrinterNo"), "7");
  EXPECT_EQ(r.GetString(RegistryRoot::LocalMachine, key, "FtpUserName"), "service");
  EXPECT_EQ(ReadText(ConfigId::PrinterName), "plotter-3 *");
  EXPECT_EQ(ReadNumber(ConfigId::PrinterNo), 7);
  EXPECT_EQ(ReadText(ConfigId::FtpUserName), "service");

  // Empty counts as missing: the default holds.
  ASSERT_TRUE(r.SetString(RegistryRoot::LocalMachine, key, "FtpPassword", ""));
  EXPECT_EQ(ReadText(ConfigId::FtpPassword), "QZ");
  ASSERT_TRUE(r.SetString(RegistryRoot::CurrentUser, key, "PrinterNo", ""));
  EXPECT_EQ(ReadNumber(ConfigId::PrinterNo), 0);
  // Only "TRUE" switches the document monitor on.
  ASSERT_TRUE(r.SetString(RegistryRoot::CurrentUser, key, "DocumentMonitor", "true"));
  EXPECT_FALSE(ReadSwitch(ConfigId::DocumentMonitor));
  ASSERT_TRUE(r.SetString(RegistryRoot::CurrentUser, key, "DocumentMonitor", "TRUE"));
  EXPECT_TRUE(ReadSwitch(ConfigId::DocumentMonitor));

  // A 99-byte record is written and read back unchanged, and text writes to the same value are
  // refused.
  std::vector<std::uint8_t> record(99, 0x41);
  ASSERT_TRUE(WriteBinary(ConfigId::UserSettingInfo, record));
  EXPECT_EQ(r.GetBinary(RegistryRoot::CurrentUser, key, "UserSettingInfo"), record);
  EXPECT_FALSE(WriteText(ConfigId::UserSettingInfo, "text"));  // binary only
}

TEST_F(ConfigTest, IniValuesLiveInTheirSectionsAndReadLikeTheIniFunctions) {
  // A FWInstMODE of 2 also turns firmware install mode on. " 3 " reads as 3 after trimming, and
  // "abc" reads as the number 0, though its stored text is kept.
  WriteFile(ExtensionIni(), "[FWInst]\nFWInstMODE=2\n[Version]\n2nd= 3 \n[Debug]\nDebugMODE=abc\n");
  EXPECT_TRUE(IsFirmwareInstallMode());
  EXPECT_EQ(ReadNumber(ConfigId::SecondGeneration), 3);
  EXPECT_EQ(ReadNumber(ConfigId::DebugMode), 0);  // not a number
  EXPECT_EQ(ReadStoredText(ConfigId::DebugMode), "abc");

  ASSERT_TRUE(WriteNumber(ConfigId::ConvertCondition, 1));
  ASSERT_TRUE(WriteNumber(ConfigId::ErrorCondition, 1));
  // The user configuration file is created holding its section and the keys in the order they were
  // written.
  EXPECT_EQ(ReadFile(UserConfig()), "[Convert Print]\nConvertCondition=1\nErrorCondition=1\n");
  EXPECT_EQ(ReadNumber(ConfigId::ConvertCondition), 1);
  EXPECT_EQ(ExtensionFilePath(), ExtensionIni());
}

TEST_F(ConfigTest, KeyListsReplaceTheirSectionInPlace) {
  WriteFile(UserConfig(),
            "; lists\n\n[Printer Name]\nold=0\n\n[Owner Name]\nAnn=\n\n[Convert Print]\n"
            "ConvertCondition=1\n");
  // Only the lines of [Printer Name] are replaced, in the order given. The comment, the blank
  // lines and the other sections stay where they were.
  ASSERT_TRUE(WriteKeyList(ConfigId::PrinterNames, {{"b *", "1"}, {"a", "0"}}));
  EXPECT_EQ(ReadFile(UserConfig()),
            "; lists\n\n[Printer Name]\nb *=1\na=0\n\n[Owner Name]\nAnn=\n\n[Convert Print]\n"
            "ConvertCondition=1\n");
  EXPECT_EQ(ReadKeyList(ConfigId::PrinterNames),
            (std::vector<std::pair<std::string, std::string>>{{"b *", "1"}, {"a", "0"}}));
  ASSERT_TRUE(WriteKeyList(ConfigId::PrinterNames, {}));
  // An empty list leaves the section header and the blank line before the next section.
  EXPECT_NE(ReadFile(UserConfig()).find("[Printer Name]\n\n[Owner Name]"), std::string::npos);
  // A key holding a line break is refused and the stored owner list stays at its one entry. A
  // value that is not a list is refused too.
  EXPECT_FALSE(WriteKeyList(ConfigId::OwnerNames, {{"bad\nname", ""}}));
  EXPECT_EQ(ReadKeyList(ConfigId::OwnerNames).size(), 1u);
  EXPECT_FALSE(WriteKeyList(ConfigId::ConvertCondition, {}));  // not a list
}

TEST_F(ConfigTest, ExtensionTableSavesWhatItLoads) {
  // The "tiff" on its own line has no "=", so Load sees only "tif" for TIFF6. The test adds
  // "tiff", and Save joins the extensions with dots while leaving [FWInst] as it was.
  WriteFile(ExtensionIni(),
            "[Data Format]\nHPGL2=plt.hpg\nTIFF6=tif\ntiff\n[FWInst]\nFWInstMODE=0\n");
  ExtensionTable t = ExtensionTable::Load(ExtensionIni());
  std::vector<ExtensionTable::Format> formats = t.Formats();
  formats[1].extensions.push_back("tiff");
  ASSERT_TRUE(ExtensionTable(formats).Save(ExtensionIni()));
  EXPECT_EQ(ReadFile(ExtensionIni()),
            "[Data Format]\nHPGL2=plt.hpg\nTIFF6=tif.tiff\n[FWInst]\nFWInstMODE=0\n");
  EXPECT_EQ(ExtensionTable::Load(ExtensionIni()).FormatOf("x.TIFF"), "TIFF6");
}

// ---- Installation ----

TEST_F(ConfigTest, InstallationKeyIsCreatedWithItsDefaultsAndKeepsWhatIsThere) {
  // Creating the key writes the defaults under the machine root. A second call keeps a value that
  // is already there instead of resetting it.
  EXPECT_FALSE(IsInstalled());
  ASSERT_TRUE(CreateInstallationKey());
  EXPECT_TRUE(IsInstalled());
  CRegistry r;
  EXPECT_EQ(r.GetString(RegistryRoot::LocalMachine, key, "FtpUserName"), "Dravelle");
  EXPECT_EQ(r.GetString(RegistryRoot::LocalMachine, key, "FtpPassword"), "QZ");
  ASSERT_TRUE(r.SetString(RegistryRoot::LocalMachine, key, "FtpUserName", "site-user"));
  ASSERT_TRUE(CreateInstallationKey());
  EXPECT_EQ(r.GetString(RegistryRoot::LocalMachine, key, "FtpUserName"), "site-user");
  // The user's own files are not touched by the install step.
  EXPECT_FALSE(FileExists(CRegistry::FilePath(RegistryRoot::CurrentUser)));
}

TEST_F(ConfigTest, InstallPathIsWrittenOnlyWhenItChanges) {
  // InstallPath is written under the user root as the program folder with a trailing slash. The
  // unchanged inode after the second call shows the file was not rewritten. After QNDV_HOME moves,
  // the new folder is recorded.
  RecordInstallPath();
  std::string path = CRegistry::FilePath(RegistryRoot::CurrentUser);
  EXPECT_EQ(CRegistry().GetString(RegistryRoot::CurrentUser, key, "InstallPath"),
            program.Path() + "/");
  ino_t before = InodeOf(path);
  RecordInstallPath();
  EXPECT_EQ(InodeOf(path), before);  // not rewritten
  TempDir moved;
  ScopedEnv home("QNDV_HOME", moved.Path());
  RecordInstallPath();
  EXPECT_EQ(ReadText(ConfigId::InstallPath), moved.Path() + "/");
}

// ---- The registration rules and lists ----

TEST(EntryRulesTest, RefusedCharactersFollowTheDialogMode) {
  struct Case {
    EntryKind kind;
    const char* text;
    int id;
    const char* refused;
  };
  // Extensions refuse "." and "=". Owner names refuse the double quote, brackets, ";" and "=", but
  // allow "." and blanks. Printer names allow a double quote but refuse ";" and brackets. A
  // leading "#" or a tab gives the not-storable id and names no character.
  const Case cases[] = {
      {EntryKind::Extension, "plt", 0, ""},
      {EntryKind::Extension, "p.lt", res::kExtensionRefusedCharacter, "."},
      {EntryKind::Extension, "a=b", res::kExtensionRefusedCharacter, "="},
      {EntryKind::OwnerName, "Ann Lee", 0, ""},
      {EntryKind::OwnerName, "Ann \"A\" Lee", res::kNameRefusedCharacter, "\""},
      {EntryKind::OwnerName, "a[b", res::kNameRefusedCharacter, "["},
      {EntryKind::OwnerName, "a]b", res::kNameRefusedCharacter, "]"},
      {EntryKind::OwnerName, "a;b", res::kNameRefusedCharacter, ";"},
      {EntryKind::OwnerName, "a=b", res::kNameRefusedCharacter, "="},
      {EntryKind::OwnerName, "a.b", 0, ""},
      {EntryKind::PrinterName, "plotter\"1\"", 0, ""},  // a double quote is fine here
      {EntryKind::PrinterName, "10.0.0.7", 0, ""},
      {EntryKind::PrinterName, "host;2", res::kNameRefusedCharacter, ";"},
      {EntryKind::PrinterName, "[host]", res::kNameRefusedCharacter, "["},
      {EntryKind::PrinterName, "#host", res::kNameNotStorable, ""},
      {EntryKind::OwnerName, "tab\there", res::kNameNotStorable, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string refused;
    // The offending character, if any, is written into refused.
    EXPECT_EQ(CheckEntryText(c.kind, c.text, &refused), c.id);
    EXPECT_EQ(refused, c.refused);
  }
}

TEST(EntryRulesTest, MarkerIsResourceString653) {
  // The marker needs the blank before the star. Adding it to a marked name does not double it, and
  // removing it from an unmarked name changes nothing.
  EXPECT_EQ(PrivatePrintMarker(), Resources().Get(res::kPrivatePrintMarker));
  EXPECT_EQ(PrivatePrintMarker(), " *");
  EXPECT_TRUE(HasPrivatePrintMarker("host *"));
  EXPECT_FALSE(HasPrivatePrintMarker("host*"));
  EXPECT_EQ(WithPrivatePrintMarker("host"), "host *");
  EXPECT_EQ(WithPrivatePrintMarker("host *"), "host *");
  EXPECT_EQ(WithoutPrivatePrintMarker("host *"), "host");
  EXPECT_EQ(WithoutPrivatePrintMarker("host"), "host");
}

TEST_F(ConfigTest, PrinterEntriesWithTheMarkerAreStoredWithValueOne) {
  // Marked entries are stored with value 1 and others with 0. The key keeps the marker text, and
  // reading gives the entries back in stored order.
  ASSERT_TRUE(WritePrinterEntries({"plotter-2 *", "plotter-1"}));
  EXPECT_EQ(ReadFile(UserConfig()), "[Printer Name]\nplotter-2 *=1\nplotter-1=0\n");
  EXPECT_EQ(ReadPrinterEntries(), (std::vector<std::string>{"plotter-2 *", "plotter-1"}));
  // Deleting every printer leaves the section, empty.
  ASSERT_TRUE(WritePrinterEntries({}));
  EXPECT_EQ(ReadFile(UserConfig()), "[Printer Name]\n");
  EXPECT_TRUE(ReadPrinterEntries().empty());
}

TEST_F(ConfigTest, PrintersAreAddedNewestFirstAndDuplicatesRefused) {
  WriteFile(UserConfig(), "[Printer Name]\n\n[Owner Name]\n");
  // New entries go first, blanks around the name are trimmed, and true adds the marker. A marked
  // and an unmarked entry of one host are different entries.
  EXPECT_EQ(AddPrinterEntry("plotter-1", false), 0);
  EXPECT_EQ(AddPrinterEntry("  plotter-2  ", true), 0);
  EXPECT_EQ(AddPrinterEntry("plotter-1", true), 0);  // the private entry is another entry
  EXPECT_EQ(ReadPrinterEntries(),
            (std::vector<std::string>{"plotter-1 *", "plotter-2 *", "plotter-1"}));
  // Duplicates are found without regard to case and including the marker, so "PLOTTER-2 *" matches
  // "plotter-2 *". An empty name returns 0 and adds nothing.
  EXPECT_EQ(AddPrinterEntry("plotter-1", false), res::kPrinterAlreadyListed);
  EXPECT_EQ(AddPrinterEntry("PLOTTER-2 *", false), res::kPrinterAlreadyListed);
  EXPECT_EQ(AddPrinterEntry("a=b", false), res::kNameRefusedCharacter);
  EXPECT_EQ(AddPrinterEntry("", false), 0);  // an empty text does nothing
  EXPECT_EQ(ReadPrinterEntries().size(), 3u);
  EXPECT_EQ(ReadFile(UserConfig()),
            "[Printer Name]\nplotter-1 *=1\nplotter-2 *=1\nplotter-1=0\n\n[Owner Name]\n");

  // A marked name removes only that entry, while "plotter-2" removes every entry of that host,
  // marked or not. A host with no entry gives the not-listed id.
  EXPECT_EQ(RemovePrinterEntry("plotter-1 *"), 0);  // just that entry
  EXPECT_EQ(ReadPrinterEntries(), (std::vector<std::string>{"plotter-2 *", "plotter-1"}));
  EXPECT_EQ(RemovePrinterEntry("plotter-2"), 0);  // the host's entries
  EXPECT_EQ(ReadPrinterEntries(), (std::vector<std::string>{"plotter-1"}));
  EXPECT_EQ(RemovePrinterEntry("plotter-9"), res::kPrinterNotListed);
}

TEST_F(ConfigTest, OwnersAreAddedAtTheEndAndDuplicatesRefused) {
  // Owners are appended at the end and stored with empty values.
  EXPECT_EQ(AddOwnerName("Ann"), 0);
  EXPECT_EQ(AddOwnerName("Bob Lee"), 0);
  EXPECT_EQ(ReadOwnerNames(), (std::vector<std::string>{"Ann", "Bob Lee"}));
  EXPECT_EQ(AddOwnerName("Ann"), res::kOwnerAlreadyListed);
  // The duplicate test ignores case because "Ann" and "ann" would be the same key in the ini file.
  EXPECT_EQ(AddOwnerName("ann"), res::kOwnerAlreadyListed);  // one ini key for both
  EXPECT_EQ(AddOwnerName("Ann \"A\""), res::kNameRefusedCharacter);
  EXPECT_EQ(ReadFile(UserConfig()), "[Owner Name]\nAnn=\nBob Lee=\n");
  EXPECT_EQ(RemoveOwnerName("Ann"), 0);
  // Removing a name a second time gives the not-listed id.
  EXPECT_EQ(RemoveOwnerName("Ann"), res::kOwnerNotListed);
  EXPECT_EQ(RemoveOwnerName("Bob Lee"), 0);
  // Removing every owner leaves only the section header.
  EXPECT_EQ(ReadFile(UserConfig()), "[Owner Name]\n");
}

TEST(ResourceStringsTest, RegistryAndConfigurationMessagesHaveTexts) {
  ResourceStrings strings;
  for (int id :
       {res::kPrinterAlreadyListed, res::kOwnerAlreadyListed, res::kExtensionRefusedCharacter,
        res::kNotInstalled, res::kNameRefusedCharacter, res::kPrivatePrintMarker,
        res::kPrinterNotListed, res::kOwnerNotListed, res::kNameNotStorable,
        res::kNameListNotWritten, res::kInstallationKeyNotWritten, res::kInstallationKeyWritten}) {
    EXPECT_FALSE(strings.Get(id).empty()) << id;
  }
}

}  // namespace
}  // namespace qndv::test
