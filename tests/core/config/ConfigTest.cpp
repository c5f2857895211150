/*
 * Tests ResourceStrings, which gives message texts by number and lets a Res.ini replace them, and
 * FormatInserts, which fills %1-style inserts. It also tests ExtensionTable, which maps file
 * extensions listed in the [Data Format] section to format names.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"

namespace qndv::test {
namespace {

TEST(ResourceStringsTest, ResIniReplacesBuiltInTexts) {
  TempDir dir;
  WriteFile(dir / "Res.ini",
            "[Version]\nComments=JP\n[Strings]\n145=Werkseinstellungen\n9999=New %2 and %1\n"
            "abc=ignored\n");
  // The edition comes from Comments in [Version], and [Strings] entries replace texts by number.
  // Non-numeric keys are ignored, ids without an entry keep their built-in text, and an unknown id
  // gives "".
  ResourceStrings strings(dir / "Res.ini");
  EXPECT_EQ(strings.Edition(), "JP");
  EXPECT_EQ(strings.Get(res::kDefaultSettingsName), "Werkseinstellungen");
  EXPECT_EQ(strings.Get(res::kNoTempFile), ResourceStrings().Get(res::kNoTempFile));
  // Inserts may appear in any order: %2 takes the second argument, wherever it stands.
  EXPECT_EQ(strings.Format(9999, {"one", "two"}), "New two and one");
  EXPECT_EQ(strings.Get(12345), "");

  ResourceStrings builtIn(dir / "absent.ini");
  EXPECT_EQ(builtIn.Edition(), "");
  EXPECT_FALSE(builtIn.Get(res::kDefaultSettingsName).empty());
}

TEST(ResourceStringsTest, EveryIdTheProgramShowsHasAText) {
  ResourceStrings strings;
  for (int id :
       {res::kUnknownFormat, res::kDefaultSettingsName, res::kInvalidSettingsFile,
        res::kSettingsBlockFailed, res::kNoTempDirectory, res::kNoTempFile, res::kJobFileError,
        res::kPrivatePrintCancelled, res::kFirmwareSettingsName, res::kControlCharacterInValue,
        res::kTicketUnreadable, res::kOutputNotSaved, res::kCompositionCancelled, res::kUsageError,
        res::kSettingsNotFound, res::kSecurityPinNotEncoded}) {
    EXPECT_FALSE(strings.Get(id).empty()) << id;
  }
}

TEST(FormatInsertsTest, ReplacesNumberedInserts) {
  // %3 has no argument and becomes empty, and a "%" with no digit after it stays as it is. So
  // "%1-%2-%1 %3 100%" with a and b gives "a-b-a  100%".
  EXPECT_EQ(FormatInserts("%1-%2-%1 %3 100%", {"a", "b"}), "a-b-a  100%");
}

TEST(ExtensionTableTest, ReadsFormatsInFileOrder) {
  TempDir dir;
  WriteFile(dir / "ext.ini",
            "[Data Format]\nHPGL2=plt.HPG\nMGL(0.01 mm/unit)=mgh\nTIFF6=tif..tiff\nCALS=\n"
            "[FWInst]\nFWInstMODE=1\n");
  // Extensions are split on dots, and an empty piece from "tif..tiff" is dropped. Lookup ignores
  // case and uses only the last suffix, so "c.tar.tiff" is TIFF6. A name with no dot, such as
  // "plt", matches nothing, and "CALS=" gives a format with no extensions.
  ExtensionTable t = ExtensionTable::Load(dir / "ext.ini");
  ASSERT_EQ(t.Formats().size(), 4u);
  EXPECT_EQ(t.Formats()[2].extensions, (std::vector<std::string>{"tif", "tiff"}));
  EXPECT_EQ(t.FormatOf("a.hpg"), "HPGL2");
  EXPECT_EQ(t.FormatOf("b.MGH"), "MGL(0.01 mm/unit)");
  EXPECT_EQ(t.FormatOf("c.tar.tiff"), "TIFF6");
  EXPECT_EQ(t.FormatOf("plt"), "");
  EXPECT_EQ(t.FormatOf("d.cal"), "");
  EXPECT_TRUE(ExtensionTable::Load(dir / "absent.ini").Formats().empty());
}

}  // namespace
}  // namespace qndv::test
