/*
 * Tests the list editing behind the options pages and how those lists reach the user ini file in
 * the program folder. Each edit returns a ListChange: messageId names the refusal (0 when there is
 * none), and changed says whether the list was altered. Adding or editing a printer writes to the
 * file at once, and the list changes only when that write succeeds. Whole-list saves write the
 * file through a rename. A failed save reports the system's reason text, which WriteFailureInserts
 * turns into message inserts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "core/config/OptionLists.h"
#include "core/config/ResourceIds.h"

namespace qndv::test {
namespace {

using Names = std::vector<std::string>;

TEST(OptionsPagesTest, TheDemoEditionHasNoPdfConversionPage) {
  const std::vector<OptionsPage> all{OptionsPage::FormatExtensions, OptionsPage::OwnerNames,
                                     OptionsPage::PrinterNames, OptionsPage::PdfConversion};
  // Only the exact edition string drops the last page, PdfConversion. The lower-case form and the
  // one with a trailing space get all four pages, so the match is sensitive to case and spaces.
  EXPECT_EQ(OptionsPages("TC_DMO_EN"), std::vector<OptionsPage>(all.begin(), all.end() - 1));
  for (const char* edition : {"", "EN", "JP", "TC", "tc_dmo_en", "TC_DMO_EN "}) {
    EXPECT_EQ(OptionsPages(edition), all) << edition;
  }
}

// Index 0 is HPGL, 1 is HPGL2 and 2 is TIFF6. Each call builds a new table, so edits never leak
// from one case to the next.
ExtensionTable Formats() {
  return ExtensionTable({{"HPGL", {"hpgl", "gl"}}, {"HPGL2", {"plt", "hpg"}}, {"TIFF6", {"tif"}}});
}

TEST(OptionListsTest, AnExtensionBelongsToOneFormatWithoutRegardToCase) {
  struct Case {
    size_t format, index;
    const char* text;
    int id;
    bool changed;
  };
  // "PLT" on TIFF6 is refused because HPGL2 lists plt, so the duplicate check ignores case and
  // spans every format. "TIF" over "tif" counts as a change, because the entry being edited is
  // left out of the check. Text that is only blanks, or that is unchanged, gives no change and no
  // message.
  const Case cases[] = {
      {2, 0, "PLT", res::kExtensionAlreadyListed, false},  // HPGL2 lists plt
      {0, 1, "hpg", res::kExtensionAlreadyListed, false},
      {2, 0, "TIF", 0, true},  // its own extension in another case
      {2, 0, "tiff", 0, true},
      {2, 0, "tif", 0, false},  // unchanged
      {2, 0, "  ", 0, false},   // empty
      {2, 0, "ti.f", res::kExtensionRefusedCharacter, false},
      {2, 0, "ti]f", res::kExtensionRefusedCharacter, false},
      {2, 0, "#tif", res::kNameNotStorable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExtensionTable table = Formats();
    ListChange change = EditExtension(table, c.format, c.index, c.text);
    EXPECT_EQ(change.messageId, c.id);
    EXPECT_EQ(change.changed, c.changed);
    // A refused or empty edit must leave that format's extension list exactly as it was built.
    if (!c.changed) {
      EXPECT_EQ(table.Formats()[c.format].extensions, Formats().Formats()[c.format].extensions);
    }
  }
  ExtensionTable table = Formats();
  ASSERT_TRUE(EditExtension(table, 1, 1, "hp2").changed);
  // An edit replaces the entry where it stands. Removing index 0 shifts hp2 down, and an index
  // past the end returns false.
  EXPECT_EQ(table.Formats()[1].extensions, (Names{"plt", "hp2"}));  // in its place
  ASSERT_TRUE(RemoveExtension(table, 1, 0));
  EXPECT_EQ(table.Formats()[1].extensions, (Names{"hp2"}));
  EXPECT_FALSE(RemoveExtension(table, 1, 5));
}

TEST(OptionListsTest, OwnerAndPrinterListsRefuseDuplicatesButNotTheEditedEntryItself) {
  Names owners{"Ann", "Bob"};
  // The owner duplicate check ignores case, and a double quote is a refused character. Surrounding
  // blanks are trimmed, and the new name is appended at the end.
  EXPECT_EQ(AddOwnerToList(owners, "ann").messageId, res::kOwnerAlreadyListed);
  EXPECT_EQ(AddOwnerToList(owners, "Ann \"A\"").messageId, res::kNameRefusedCharacter);
  EXPECT_FALSE(AddOwnerToList(owners, " ").changed);
  EXPECT_TRUE(AddOwnerToList(owners, " Cy ").changed);
  EXPECT_EQ(owners, (Names{"Ann", "Bob", "Cy"}));
  // "cy" at index 1 clashes with entry 2. "BOB" over "Bob" matches only the entry itself, so it is
  // accepted.
  EXPECT_EQ(EditOwnerInList(owners, 1, "cy").messageId, res::kOwnerAlreadyListed);
  EXPECT_TRUE(EditOwnerInList(owners, 1, "BOB").changed);
  EXPECT_EQ(owners, (Names{"Ann", "BOB", "Cy"}));
  // For a refused character, the inserts are the offending character in quotes and then the whole
  // refused set.
  EXPECT_EQ(ListMessageInserts(res::kNameRefusedCharacter, EntryKind::OwnerName, "a;b"),
            (Names{"';'", "[ ] ; = \""}));
}

// A program folder of the test's own for the writes.
class OptionFilesTest : public ::testing::Test {
 protected:
  std::string UserConfig() { return program / "QNDVUserConfig.ini"; }

  TempDir program;
  TempDir config;
  ScopedEnv programHome{"QNDV_HOME", program.Path()};
  ScopedEnv configHome{"XDG_CONFIG_HOME", config.Path()};
};

TEST_F(OptionFilesTest, APrinterEntryIsWrittenAtOnceWithItsMarkerValue) {
  // The file starts with one printer entry followed by another section, so the test can see where
  // new lines land.
  WriteFile(UserConfig(), "[Printer Name]\nold=0\n\n[Owner Name]\n");
  Names list{"old"};
  // Passing true appends " *" to the name and writes the entry with value 1. The list puts the
  // newest entry first, while the file adds it at the end of its section.
  ListChange change = AddPrinterToList(list, "10.0.0.7", true);
  EXPECT_TRUE(change.changed);
  EXPECT_EQ(list, (Names{"10.0.0.7 *", "old"}));  // newest first
  EXPECT_EQ(ReadFile(UserConfig()), "[Printer Name]\nold=0\n10.0.0.7 *=1\n\n[Owner Name]\n");
  // A duplicate is written too, then refused.
  change = AddPrinterToList(list, "OLD", false);
  EXPECT_EQ(change.messageId, res::kPrinterAlreadyListed);
  // The duplicate reached the file but not the list, which stays at two entries.
  EXPECT_EQ(list.size(), 2u);
  // Editing: a clear box takes the marker off, a checked one puts it on.
  EXPECT_TRUE(EditPrinterInList(list, 0, "10.0.0.7 *", false).changed);
  EXPECT_EQ(list[0], "10.0.0.7");
  EXPECT_TRUE(EditPrinterInList(list, 1, "old", true).changed);
  EXPECT_EQ(list, (Names{"10.0.0.7", "old *"}));
  // Each edit appends a line for the new form and keeps the earlier lines. Only SavePrinterEntries
  // replaces the section with the list as it stands.
  EXPECT_EQ(ReadFile(UserConfig()),
            "[Printer Name]\nold=0\n10.0.0.7 *=1\n10.0.0.7=0\nold *=1\n\n[Owner Name]\n");
  // Apply writes the list as it stands.
  ASSERT_TRUE(SavePrinterEntries(list));
  EXPECT_EQ(ReadFile(UserConfig()), "[Printer Name]\n10.0.0.7=0\nold *=1\n\n[Owner Name]\n");
}

TEST_F(OptionFilesTest, PdfConversionChoiceIsWrittenAsNumbers) {
  // With no file yet, the conversion condition reads as 0.
  EXPECT_EQ(ReadPdfConversionChoice().convertCondition, 0);
  ASSERT_TRUE(SavePdfConversionChoice({1, 0}));
  EXPECT_EQ(ReadFile(UserConfig()), "[Convert Print]\nConvertCondition=1\nErrorCondition=0\n");
  PdfConversionChoice read = ReadPdfConversionChoice();
  EXPECT_EQ(read.convertCondition, 1);
  EXPECT_EQ(read.errorCondition, 0);
}

TEST_F(OptionFilesTest, AFailedWriteSaysWhyAndKeepsTheFile) {
  WriteFile(UserConfig(), "[Owner Name]\nAnn=\n");
  // With the program home pointing at a missing folder, every write fails with the system text for
  // a missing directory.
  ScopedEnv gone("QNDV_HOME", program / "gone");  // the program folder is no more
  WriteOutcome outcome = SaveOwnerNames({"Bob"});
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.reason, "No such file or directory");
  Names list;
  ListChange change = AddPrinterToList(list, "host", false);
  // When the write fails, the addition reports write false and changed false, and the list stays
  // empty.
  EXPECT_FALSE(change.write);
  EXPECT_FALSE(change.changed);  // not listed when it could not be written
  EXPECT_TRUE(list.empty());
  // A file in the way of the atomic rename.
  std::filesystem::create_directory(program / "gone");
  // A directory with the extension file's name makes the final rename fail with "Is a directory".
  // The owner file in the first program folder keeps its old content.
  std::filesystem::create_directory(program / "gone/QNDVExtensionFile.ini");
  outcome = SaveExtensionTable(Formats());
  EXPECT_EQ(outcome.reason, "Is a directory");
  // The inserts are the given file name followed by the reason.
  EXPECT_EQ(WriteFailureInserts("f.ini", outcome), (Names{"f.ini", "Is a directory"}));
  EXPECT_EQ(ReadFile(UserConfig()), "[Owner Name]\nAnn=\n");
}

}  // namespace
}  // namespace qndv::test
