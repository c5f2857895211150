/*
 * Tests drive FinisherPage through FinisherFixture. The fixture writes a [Finisher] section to a
 * temporary source file, builds a CPlotter from the shipped model description or from given text,
 * and creates the page for one edition. The edition picks a region form with its own edited keys,
 * while the page carries the remaining finisher keys through a save. Tests call Load, change
 * lists, boxes and typed numbers, then Save into a fresh profile and read single keys back. The
 * last suite saves every list entry and composes a DEFAULT block from the result, tying the page's
 * output to job composition.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "TestSupport.h"
#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/jobcompose/ComposeContext.h"
#include "core/jobcompose/DefaultSettings.h"
#include "core/jobcompose/JobFile.h"
#include "core/joblist/CPrintJob.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/FinisherPage.h"
#include "core/settingseditor/FinisherValues.h"
#include "core/settingseditor/SettingsEditor.h"
#include "core/settingseditor/SettingsSheetState.h"

namespace qndv::test {
namespace {

using Region = FinisherRegion;

// A finisher page of `edition` over the shipped model description (or `description`), on a
// [Finisher] section of the text given.
struct FinisherFixture {
  // An empty description means the shipped PJLConfig.txt for the edition is used. The members are
  // declared as dir, source, plotter, sheet, page, so dir already exists when the plotter and page
  // are built here. Load is not called, which lets a test save a page that was never shown.
  FinisherFixture(const std::string& edition, const std::string& finisher,
                  const std::string& description = "")
      : plotter(description.empty() ? Shipped(edition)
                                    : LoadedDescription(dir, description, edition)),
        page(sheet, plotter, edition) {
    // The section header is prepended, so callers pass only key lines; an empty string gives an
    // empty [Finisher] section.
    WriteFile(source, "[Finisher]\n" + finisher);
    // The sheet's current file is the source that an unloaded page copies its keys from when
    // saving.
    sheet.SetCurrentFile(source);
  }
  // LoadConfig runs before the plotter is returned, so the page is constructed over a plotter
  // whose configuration is already read.
  static CPlotter Shipped(const std::string& edition) {
    CPlotter p(ShippedSettings("PJLConfig.txt"), edition);
    p.LoadConfig();
    return p;
  }
  // Returns the fixture so a load can be chained; each call rereads the source file.
  FinisherFixture& Load() {
    page.Load(CProfile(source));
    return *this;
  }
  // Saves into a new file; the value of `key` there.
  std::string Saved(const std::string& key) {
    // Each call saves into Site.prn in the temp dir and reads one key back, so a test can call it
    // again after changing the page. "<absent>" marks a key the save did not write.
    CProfile target(dir / "Site.prn");
    EXPECT_TRUE(page.Save(target));
    return target.GetString("Finisher", key, "<absent>");
  }

  TempDir dir;
  std::string source = dir / "source.prn";
  CPlotter plotter;
  SettingsSheetState sheet;
  FinisherPage page;
};

// The lookup is exact: only upper-case JP, AP, TC_DMO_EN and CL pick their forms. Any other text,
// including lower-case "jp", a trailing space or the empty string, gives kTC.
TEST(FinisherPage, RegionByEdition) {
  const std::map<std::string, Region> cases = {
      {"JP", Region::kJP}, {"AP", Region::kAP}, {"TC_DMO_EN", Region::kAP}, {"CL", Region::kCL},
      {"TC", Region::kTC}, {"FR", Region::kTC}, {"EN", Region::kTC},        {"", Region::kTC},
      {"jp", Region::kTC}, {"AP ", Region::kTC}};
  for (const auto& [edition, region] : cases) {
    EXPECT_EQ(FinisherRegionOf(edition), region) << '"' << edition << '"';
  }
}

TEST(FinisherPage, EachFormEditsItsKeysAndCarriesTheOthers) {
  // Builds a fresh unloaded fixture per call and collects key names from EditedKeys or Keys,
  // checking that every key lies in the Finisher section.
  auto keys = [](const std::string& edition, bool edited) {
    FinisherFixture f(edition, "");
    std::vector<std::string> names;
    for (const SettingsKeyName& k : edited ? f.page.EditedKeys() : f.page.Keys()) {
      EXPECT_EQ(k.section, "Finisher");
      names.push_back(k.key);
    }
    return names;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(keys("AP", true), (V{"Folder", "FolderRotate", "FolderSize", "FolderMargin",
                                 "FolderCornerFold", "Stacker", "Baler", "FolderProgram"}));
  EXPECT_EQ(keys("CL", true), keys("AP", true));
  EXPECT_EQ(keys("JP", true), (V{"Folder", "FolderRotate", "FolderSize", "FolderMargin",
                                 "FolderCornerFold", "Stacker", "StackBin", "Baler"}));
  // The TC form, reached here through FR, edits four keys that differ from the other forms. Its
  // Keys list starts with those four and then the eight carried keys in a fixed order.
  EXPECT_EQ(keys("FR", true),
            (V{"FolderProgramRange", "FolderMargin", "FolderOutputBin", "FolderBinNoRange"}));
  EXPECT_EQ(keys("FR", false),
            (V{"FolderProgramRange", "FolderMargin", "FolderOutputBin", "FolderBinNoRange",
               "Folder", "FolderRotate", "FolderSize", "FolderCornerFold", "Stacker", "StackBin",
               "Baler", "FolderProgram"}));
  for (const char* edition : {"AP", "JP", "FR"}) EXPECT_EQ(keys(edition, false).size(), 12u);
}

// Every shipped settings file comes back as it was, for every form, carried keys included.
TEST(FinisherPage, SavesShippedFilesUnchanged) {
  // This is a round trip over seven editions and both shipped files. The sheet's current file is
  // set to the shipped file so carried keys come from it, and each key in Keys must save to the
  // same string it held, "<absent>" on both sides meaning absent.
  for (const char* edition : {"AP", "CL", "JP", "TC", "FR", "TC_DMO_EN", "EN"}) {
    for (const char* name : {"Standard.prn", "default.org"}) {
      SCOPED_TRACE(std::string(edition) + " " + name);
      const std::string file = ShippedSettings(name);
      FinisherFixture f(edition, "");
      f.sheet.SetCurrentFile(file);
      f.page.Load(CProfile(file));
      CProfile target(f.dir / "Site.prn");
      ASSERT_TRUE(f.page.Save(target));
      for (const SettingsKeyName& k : f.page.Keys()) {
        EXPECT_EQ(target.GetString(k.section, k.key, "<absent>"),
                  CProfile(file).GetString(k.section, k.key, "<absent>"))
            << k.key;
      }
    }
  }
}

// On the AP form (editions AP, CL and TC_DMO_EN), the program list is enabled only while the
// folder shows UNFOLD. The folder list is disabled only when UNFOLD is paired with a real program.
// With a fold and a program both stored, the fold wins: for example, FAN1 with program 3 gives
// folder list on, program list off, and saved program BYPASS.
TEST(FinisherPage, ApFolderAndProgramExcludeEachOther) {
  struct Case {
    const char* folder;
    const char* program;
    bool folderEnabled;
    bool programEnabled;
    const char* savedProgram;
  };
  for (const Case& c :
       {Case{"UNFOLD", "BYPASS", true, true, "BYPASS"}, Case{"UNFOLD", "3", false, true, "3"},
        Case{"FAN1", "BYPASS", true, false, "BYPASS"},
        // A fold with a program: the fold the page shows wins, the program is not sent.
        Case{"FAN1", "3", true, false, "BYPASS"}}) {
    for (const char* edition : {"AP", "CL", "TC_DMO_EN"}) {
      SCOPED_TRACE(std::string(edition) + " " + c.folder + " " + c.program);
      FinisherFixture f(edition,
                        std::string("Folder=") + c.folder + "\nFolderProgram=" + c.program + "\n");
      f.Load();
      EXPECT_EQ(f.page.FolderListEnabled(), c.folderEnabled);
      EXPECT_EQ(f.page.FolderProgramEnabled(), c.programEnabled);
      // The fold box, stack bin and program number belong to other forms and stay disabled here.
      EXPECT_FALSE(f.page.FoldBoxEnabled());
      EXPECT_FALSE(f.page.StackBinEnabled());
      EXPECT_FALSE(f.page.ProgramNumberEnabled());
      EXPECT_EQ(f.Saved("Folder"), c.folder);
      EXPECT_EQ(f.Saved("FolderProgram"), c.savedProgram);
    }
  }
  // Choosing a fold type takes the program list away; the folder is written either way.
  FinisherFixture f("AP", "Folder=UNFOLD\nFolderProgram=BYPASS\n");
  f.Load();
  ASSERT_TRUE(f.page.folder.SelectValue("CROSS1"));
  EXPECT_TRUE(f.page.FolderListEnabled());
  EXPECT_FALSE(f.page.FolderProgramEnabled());
  EXPECT_EQ(f.Saved("Folder"), "CROSS1");
  EXPECT_EQ(f.Saved("FolderProgram"), "BYPASS");
}

// On the JP form, a stored FOLD ticks the fold box and disables the folder list. A value missing
// from the list, even lower-case "fold", selects the first entry UNFOLD. The fold box is disabled
// once the list shows a real fold such as FAN1.
TEST(FinisherPage, JpFoldingFromTheStoredFolder) {
  struct Case {
    const char* stored;
    bool checked;
    bool listEnabled;
    bool boxEnabled;
    const char* saved;
  };
  for (const Case& c :
       {Case{"FOLD", true, false, true, "FOLD"}, Case{"UNFOLD", false, true, true, "UNFOLD"},
        Case{"FAN1", false, true, false, "FAN1"},
        // Not in the list: the first entry (no folding) shows and is saved.
        Case{"fold", false, true, true, "UNFOLD"}}) {
    SCOPED_TRACE(c.stored);
    FinisherFixture f("JP", std::string("Folder=") + c.stored + "\n");
    f.Load();
    EXPECT_EQ(f.page.fold, c.checked);
    EXPECT_EQ(f.page.FolderListEnabled(), c.listEnabled);
    EXPECT_EQ(f.page.FoldBoxEnabled(), c.boxEnabled);
    EXPECT_FALSE(f.page.FolderProgramEnabled());
    EXPECT_EQ(f.Saved("Folder"), c.saved);
  }
}

TEST(FinisherPage, JpFoldBoxAndFolderListFollowEachOther) {
  FinisherFixture f("JP", "Folder=UNFOLD\n");
  f.Load();
  // Setting the field directly stands in for a click. Enabling follows it, and Save writes FOLD in
  // place of the list's value.
  f.page.fold = true;  // the box clicked
  EXPECT_FALSE(f.page.FolderListEnabled());
  EXPECT_EQ(f.Saved("Folder"), "FOLD");
  f.page.fold = false;
  EXPECT_TRUE(f.page.FolderListEnabled());
  ASSERT_TRUE(f.page.folder.SelectValue("OTHER2"));
  EXPECT_FALSE(f.page.FoldBoxEnabled());
  EXPECT_EQ(f.Saved("Folder"), "OTHER2");
  ASSERT_TRUE(f.page.folder.SelectValue("UNFOLD"));
  EXPECT_TRUE(f.page.FoldBoxEnabled());
  EXPECT_EQ(f.Saved("Folder"), "UNFOLD");
}

// The stack bin is enabled for STACK and SORT only, yet its stored value "3" loads and saves
// unchanged with every stacker.
TEST(FinisherPage, JpStackBinOnlyForStackersThatUseIt) {
  for (const auto& [stacker, enabled] : std::map<std::string, bool>{
           {"STACK", true}, {"SORT", true}, {"MIX", false}, {"SIZE", false}}) {
    SCOPED_TRACE(stacker);
    FinisherFixture f("JP", "Stacker=" + stacker + "\nStackBin=3\n");
    f.Load();
    EXPECT_EQ(f.page.StackBinEnabled(), enabled);
    EXPECT_EQ(f.page.stackBin.Value(), "3");
    EXPECT_EQ(f.Saved("StackBin"), "3");
  }
  FinisherFixture ap("AP", "Stacker=STACK\n");
  ap.Load();
  EXPECT_FALSE(ap.page.StackBinEnabled());  // the AP form has no stack bin list
}

// The older way of stacking into a bin: Stacker "BIN1"/"BIN2". It loads as STACK with that
// bin chosen, and is saved that way, whatever StackBin held.
TEST(FinisherPage, LegacyStackerBinLoadsAsStackIntoThatBin) {
  // With the shipped lists, a stored BIN1 becomes StackBin "0" and BIN2 becomes "1", whatever
  // StackBin held. The AP and CL forms save that StackBin too, though only JP shows the list.
  struct Case {
    const char* edition;
    const char* stored;    // Stacker, StackBin
    const char* stackBin;  // the StackBin the page shows (JP) and saves
  };
  for (const Case& c :
       {Case{"JP", "Stacker=BIN2\nStackBin=TOPTRAY\n", "1"},
        Case{"JP", "Stacker=BIN1\nStackBin=4\n", "0"},
        Case{"AP", "Stacker=BIN2\nStackBin=TOPTRAY\n", "1"}, Case{"CL", "Stacker=BIN1\n", "0"}}) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.stored);
    FinisherFixture f(c.edition, c.stored);
    f.Load();
    EXPECT_EQ(f.page.stacker.Value(), "STACK");
    // Only the JP form has a stack bin list to inspect.
    if (f.page.Region() == Region::kJP) {
      EXPECT_EQ(f.page.stackBin.Value(), c.stackBin);
    }
    EXPECT_EQ(f.Saved("Stacker"), "STACK");
    EXPECT_EQ(f.Saved("StackBin"), c.stackBin);
  }
}

TEST(FinisherPage, LegacyStackerPrefersAStackBinOfTheSameName) {
  // When the description's StackBin list holds BIN2 as a value, a legacy BIN2 selects that entry
  // ("Second") before the entry whose value is the digit "1".
  const std::string description =
      "[Finisher]\nStacker=Stack;STACK,Sort;SORT\n"
      "StackBin=Top;TOPTRAY,First;BIN1,Second;BIN2,Bin 2 by digit;1\n";
  FinisherFixture f("JP", "Stacker=BIN2\nStackBin=TOPTRAY\n", description);
  f.Load();
  EXPECT_EQ(f.page.stacker.Value(), "STACK");
  EXPECT_EQ(f.page.stackBin.Label(), "Second");
  // Without that bin or its digit: the list's second entry.
  FinisherFixture g("JP", "Stacker=BIN2\n",
                    "[Finisher]\nStacker=Stack;STACK\nStackBin=Top;TOPTRAY,Near;N,Far;F\n");
  g.Load();
  EXPECT_EQ(g.page.stackBin.Label(), "Near");
  // A Stacker the list lacks that is not the older form leaves StackBin as stored.
  FinisherFixture h("JP", "Stacker=FANCY\nStackBin=4\n");
  h.Load();
  EXPECT_EQ(h.page.stacker.Value(), "STACK");  // the list's first entry
  EXPECT_EQ(h.page.stackBin.Value(), "4");
}

// Checkbox words are case-sensitive: only "ON" sets a box and only "FOLD" sets the fold. Any other
// text, such as "on", "1" or "yes", loads unchecked and saves as OFF.
TEST(FinisherPage, CheckBoxesLoadOnlyTheirExactWords) {
  const std::map<std::string, bool> onOff = {
      {"ON", true}, {"on", false}, {"OFF", false}, {"1", false}, {"", false}};
  for (const auto& [stored, on] : onOff) {
    EXPECT_EQ(LoadOnOff(stored), on) << stored;
  }
  EXPECT_TRUE(LoadFold("FOLD"));
  EXPECT_FALSE(LoadFold("Fold"));
  EXPECT_FALSE(LoadFold("UNFOLD"));

  FinisherFixture f("AP", "FolderRotate=on\nFolderCornerFold=ON\nBaler=yes\n");
  f.Load();
  EXPECT_FALSE(f.page.folderRotate);
  EXPECT_TRUE(f.page.folderCornerFold);
  EXPECT_FALSE(f.page.baler);
  EXPECT_EQ(f.Saved("FolderRotate"), "OFF");
  EXPECT_EQ(f.Saved("FolderCornerFold"), "ON");
  EXPECT_EQ(f.Saved("Baler"), "OFF");
}

// The programmable finisher (shipped ranges: programs 1 to 20, bins 1 to 12).
TEST(FinisherPage, TcProgramNumberLoads) {
  // FolderProgramRange loads only plain digits within 1 to 20. Anything else (0, 21, lower-case
  // "off", "5x", a negative or empty) sets noProgram, shows the range start "1" and saves OFF. A
  // missing key behaves the same.
  struct Case {
    const char* stored;
    bool noProgram;
    const char* shown;
    const char* saved;
  };
  for (const Case& c :
       {Case{"OFF", true, "1", "OFF"}, Case{"7", false, "7", "7"}, Case{"20", false, "20", "20"},
        Case{"21", true, "1", "OFF"}, Case{"0", true, "1", "OFF"}, Case{"", true, "1", "OFF"},
        Case{"off", true, "1", "OFF"}, Case{"5x", true, "1", "OFF"},
        Case{"-3", true, "1", "OFF"}}) {
    SCOPED_TRACE(std::string("\"") + c.stored + '"');
    FinisherFixture f("FR", std::string("FolderProgramRange=") + c.stored + "\n");
    f.Load();
    EXPECT_EQ(f.page.noProgram, c.noProgram);
    EXPECT_EQ(f.page.programNumber.Text(), c.shown);
    EXPECT_EQ(f.Saved("FolderProgramRange"), c.saved);
  }
  FinisherFixture absent("FR", "");
  absent.Load();
  EXPECT_TRUE(absent.page.noProgram);
  EXPECT_EQ(absent.Saved("FolderProgramRange"), "OFF");
}

TEST(FinisherPage, TcBinNumberLoadsWithinItsRange) {
  // Bin numbers outside 1 to 12, or not numeric at all, show and save the range start "1"; numbers
  // in range round-trip unchanged.
  for (const auto& [stored, shown] : std::map<std::string, std::string>{
           {"2", "2"}, {"12", "12"}, {"13", "1"}, {"0", "1"}, {"", "1"}, {"BIN2", "1"}}) {
    SCOPED_TRACE(stored);
    FinisherFixture f("FR", "FolderBinNoRange=" + stored + "\n");
    f.Load();
    EXPECT_EQ(f.page.binNumber.Text(), shown);
    EXPECT_EQ(f.Saved("FolderBinNoRange"), shown);
  }
}

TEST(FinisherPage, TcEnablingFollowsTheNoProgramBoxAndTheOutputBin) {
  struct Case {
    const char* stored;
    bool program;  // program number, margin and output bin
    bool bin;
  };
  // Program number, margin and output bin follow the no-program box. The bin number additionally
  // needs FolderOutputBin to be SELECTBIN.
  for (const Case& c :
       {Case{"FolderProgramRange=3\nFolderOutputBin=SELECTBIN\n", true, true},
        Case{"FolderProgramRange=3\nFolderOutputBin=TOPTRAY\n", true, false},
        Case{"FolderProgramRange=3\nFolderOutputBin=BYPASS\n", true, false},
        Case{"FolderProgramRange=OFF\nFolderOutputBin=SELECTBIN\n", false, false}}) {
    SCOPED_TRACE(c.stored);
    FinisherFixture f("FR", c.stored);
    f.Load();
    EXPECT_EQ(f.page.ProgramNumberEnabled(), c.program);
    EXPECT_EQ(f.page.FolderMarginEnabled(), c.program);
    EXPECT_EQ(f.page.OutputBinEnabled(), c.program);
    EXPECT_EQ(f.page.BinNumberEnabled(), c.bin);
    EXPECT_FALSE(f.page.FolderListEnabled());
    EXPECT_FALSE(f.page.FolderProgramEnabled());
  }
  FinisherFixture f("FR", "FolderProgramRange=OFF\nFolderOutputBin=TOPTRAY\n");
  f.Load();
  // Clearing the box picks the range's first program, so FolderProgramRange saves "1" even though
  // the file held OFF.
  f.page.noProgram = false;  // the box cleared: the range's first program
  ASSERT_TRUE(f.page.folderOutputBin.SelectValue("SELECTBIN"));
  EXPECT_TRUE(f.page.BinNumberEnabled());
  EXPECT_EQ(f.Saved("FolderProgramRange"), "1");
  EXPECT_EQ(f.Saved("FolderOutputBin"), "SELECTBIN");
}

// Commits take only decimal digits: leading zeros pass ("07" becomes 7), but signs, spaces, a
// point or too many digits are refused. A refused program leaves the held number at 5. Bins use 1
// to 12, so "13" is taken as a program but refused as a bin. Validate still returns 0 because
// refused text is never stored.
TEST(FinisherPage, TypedNumbersAreTakenOnlyWithinTheRange) {
  struct Case {
    const char* typed;
    int program;  // 0 or the refusal
    int bin;
    const char* stored;  // the program number held afterwards (it starts at 5)
  };
  const int p = res::kFolderProgramNumberOutOfRange;
  const int b = res::kFolderBinNumberOutOfRange;
  for (const Case& c :
       {Case{"7", 0, 0, "7"}, Case{"07", 0, 0, "7"}, Case{"12", 0, 0, "12"}, Case{"13", 0, b, "13"},
        Case{"20", 0, b, "20"}, Case{"21", p, b, "5"}, Case{"0", p, b, "5"}, Case{"", p, b, "5"},
        Case{" 7", p, b, "5"}, Case{"7 ", p, b, "5"}, Case{"+7", p, b, "5"}, Case{"-1", p, b, "5"},
        Case{"7.0", p, b, "5"}, Case{"99999999999", p, b, "5"}}) {
    SCOPED_TRACE(std::string("\"") + c.typed + '"');
    FinisherFixture f("FR", "FolderProgramRange=5\nFolderBinNoRange=3\n");
    f.Load();
    EXPECT_EQ(f.page.CommitProgramNumber(c.typed), c.program);
    EXPECT_EQ(f.page.CommitBinNumber(c.typed), c.bin);
    EXPECT_EQ(f.page.programNumber.Text(), c.stored);
    EXPECT_EQ(f.page.Validate(), 0);
    EXPECT_EQ(f.Saved("FolderProgramRange"), c.stored);  // never empty, never refused text
  }
  FinisherFixture f("FR", "FolderProgramRange=5\n");
  f.Load();
  // The range ends are offered as inserts, and MaxLength 2 matches the digit count of the largest
  // program, 20.
  EXPECT_EQ(f.page.programNumber.RangeInserts(), (std::vector<std::string>{"1", "20"}));
  EXPECT_EQ(f.page.programNumber.MaxLength(), 2u);
  EXPECT_EQ(f.page.binNumber.RangeInserts(), (std::vector<std::string>{"1", "12"}));
  // SetValue clamps rather than refuses: 50 becomes 20, -4 becomes 1, and both calls report true.
  EXPECT_TRUE(f.page.programNumber.SetValue(50));  // the spin buttons stop at the ends
  EXPECT_EQ(f.page.programNumber.Text(), "20");
  EXPECT_TRUE(f.page.programNumber.SetValue(-4));
  EXPECT_EQ(f.page.programNumber.Text(), "1");
}

// An edition whose model description gives no program ranges or output bins: the page
// keeps the stored numbers and bin as they were, and an empty program still becomes "OFF".
TEST(FinisherPage, TcWithoutRangesKeepsTheStoredValues) {
  // For EN the program number is not offered and every commit is refused. The stored SELECTBIN and
  // bin 30 save unchanged, although 30 lies outside the 1 to 12 range the FR edition uses.
  struct Case {
    const char* program;
    bool noProgram;
    const char* saved;
  };
  for (const Case& c : {Case{"OFF", true, "OFF"}, Case{"5", false, "5"}, Case{"", true, "OFF"},
                        Case{"PROGRAM", true, "OFF"}}) {
    SCOPED_TRACE(c.program);
    FinisherFixture f("EN", std::string("FolderProgramRange=") + c.program +
                                "\nFolderOutputBin=SELECTBIN\nFolderBinNoRange=30\n");
    f.Load();
    EXPECT_FALSE(f.page.programNumber.Offered());
    EXPECT_EQ(f.page.noProgram, c.noProgram);
    EXPECT_EQ(f.page.CommitProgramNumber("5"), res::kFolderProgramNumberOutOfRange);
    EXPECT_EQ(f.page.Validate(), 0);
    EXPECT_EQ(f.Saved("FolderProgramRange"), c.saved);
    EXPECT_EQ(f.Saved("FolderOutputBin"), "SELECTBIN");
    EXPECT_EQ(f.Saved("FolderBinNoRange"), "30");
    EXPECT_FALSE(f.page.ProgramNumberEnabled());  // no range to hold a typed number in
    EXPECT_FALSE(f.page.BinNumberEnabled());
    // With no program stored, clearing the box still saves OFF because there is no range to take a
    // first program from; a stored 5 stays 5.
    f.page.noProgram = false;  // the box cleared: still no empty program
    EXPECT_EQ(f.Saved("FolderProgramRange"), c.noProgram ? "OFF" : c.saved);
  }
}

// A page never shown copies the finisher keys from the current file (absent ones as the
// sentinel); a shown page writes its own and carries the others.
TEST(FinisherPage, NeverShownCopiesAndShownCarriesTheOtherKeys) {
  // FolderBinNoRange is missing from the file, so the unshown save writes the kNothing sentinel
  // for it. After Load, the TC form writes its own bin "1", while the other forms carry
  // FolderProgramRange and FolderOutputBin as stored.
  const std::string stored =
      "Folder=FAN2\nFolderRotate=ON\nFolderSize=A4BIND\nFolderMargin=25\nFolderCornerFold=ON\n"
      "Stacker=MIX\nStackBin=5\nBaler=ON\nFolderProgram=4\nFolderOutputBin=TOPTRAY\n"
      "FolderProgramRange=9\n";  // no FolderBinNoRange
  for (const char* edition : {"AP", "JP", "FR"}) {
    SCOPED_TRACE(edition);
    FinisherFixture f(edition, stored);
    EXPECT_EQ(f.Saved("Folder"), "FAN2");
    EXPECT_EQ(f.Saved("FolderProgramRange"), "9");
    EXPECT_EQ(f.Saved("FolderBinNoRange"), kNothing);
    f.Load();
    if (f.page.Region() == Region::kTC) {
      ASSERT_TRUE(f.page.folderMargin.SelectValue("30"));
      EXPECT_EQ(f.Saved("Folder"), "FAN2");  // carried
      EXPECT_EQ(f.Saved("FolderMargin"), "30");
      EXPECT_EQ(f.Saved("FolderBinNoRange"), "1");
    } else {
      ASSERT_TRUE(f.page.folderMargin.SelectValue("30"));
      EXPECT_EQ(f.Saved("FolderMargin"), "30");
      EXPECT_EQ(f.Saved("FolderProgramRange"), "9");  // carried
      EXPECT_EQ(f.Saved("FolderOutputBin"), "TOPTRAY");
    }
  }
}

// The editor picks the finisher form from its edition string, as the standalone page does. Open
// and Show come before fold is set, and the saved Folder FOLD then comes from the page's box.
TEST(FinisherPage, TheEditorBuildsTheFormOfItsEdition) {
  CPlotter plotter(ShippedSettings("PJLConfig.txt"), "JP");
  plotter.LoadConfig();
  SettingsEditor editor(plotter, "JP");
  ASSERT_NE(editor.Page(SettingsEditor::kFinisher), nullptr);
  EXPECT_EQ(editor.Finisher().Region(), Region::kJP);
  TempDir dir;
  WriteFile(dir / "Current.prn", ReadFile(ShippedSettings("Standard.prn")));
  editor.Open(dir / "Current.prn");
  editor.Show(SettingsEditor::kFinisher);
  editor.Finisher().fold = true;
  ASSERT_TRUE(editor.Save(dir / "Site.prn", false).Saved());
  EXPECT_EQ(CProfile(dir / "Site.prn").GetString("Finisher", "Folder", "<absent>"), "FOLD");
  // TC_DMO_EN maps to the AP form through the editor as well.
  EXPECT_EQ(SettingsEditor(plotter, "TC_DMO_EN").Finisher().Region(), Region::kAP);
}

// What the page saves, job composition takes: the DEFAULT block of the older and of the
// newer models composes from a file whose [Finisher] section the page alone wrote, for every
// entry of every list of each form.
class FinisherComposes : public ::testing::TestWithParam<const char*> {
 protected:
  // The DEFAULT block's result for the settings file `path`.
  static int Compose(const std::string& path, const std::string& edition, bool newer) {
    // Composes into a block file in its own temp dir. Model code "Cedar" selects
    // WriteDefaultSettingsNew and anything else WriteDefaultSettings. The file is closed before
    // the result is returned, and the tests expect 1 from it.
    TempDir dir;
    FakeUserInterface ui;
    ComposeContext ctx;
    ctx.ui = &ui;
    ctx.edition = edition;
    ctx.modelCode = newer ? "Cedar" : "Others";
    CPrintJob job;
    const std::string block = dir / "block";
    JobFile file(::open(block.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), block);
    const int result = newer ? WriteDefaultSettingsNew(job, file, path, ctx)
                             : WriteDefaultSettings(job, file, path, ctx);
    file.Close();
    return result;
  }
};

// Each edition loads the shipped Standard.prn, then saves the page over a copy whose [Finisher]
// section was deleted, so only the page's keys reach composition. It composes the loaded state,
// every entry of each list, all boxes on then off, and, for TC, the range tops 20 and 12.
TEST_P(FinisherComposes, EveryValueThePageStores) {
  const std::string edition = GetParam();
  FinisherFixture f(edition, "");
  WriteFile(f.source, ReadFile(ShippedSettings("Standard.prn")));
  f.Load();
  const std::string base = f.dir / "base.prn";
  WriteFile(base, ReadFile(ShippedSettings("Standard.prn")));
  // A nonzero return confirms the section existed and was removed from the copy.
  ASSERT_NE(CProfile(base).DeleteSection("Finisher"), 0);

  auto composes = [&](const std::string& what) {
    SCOPED_TRACE(what);
    const std::string target = f.dir / "Saved.prn";
    // Each check restarts from the base copy, so no key written by an earlier selection survives
    // into the next.
    WriteFile(target, ReadFile(base));
    CProfile profile(target);
    ASSERT_TRUE(f.page.Save(profile));
    EXPECT_EQ(Compose(target, edition, false), 1);
    const std::string stackBin = profile.GetString("Finisher", "StackBin", "");
    const std::string stacker = profile.GetString("Finisher", "Stacker", "");
    // The newer finisher has no fan-fold tray: its block refuses that bin.
    if (stackBin == "FANFOLD" && (stacker == "STACK" || stacker == "SORT")) return;
    EXPECT_EQ(Compose(target, edition, true), 1);
  };
  composes("as loaded");
  FinisherPage& page = f.page;
  std::vector<ListChoice*> lists = {&page.folderMargin};
  if (page.Region() == Region::kTC) {
    lists.push_back(&page.folderOutputBin);
  } else {
    lists.insert(lists.end(), {&page.folder, &page.folderSize, &page.stacker});
    lists.push_back(page.Region() == Region::kJP ? &page.stackBin : &page.folderProgram);
  }
  for (ListChoice* list : lists) {
    // Each list is put back on its loaded entry after being walked, so the next list is tried
    // against the loaded values of the others.
    const int was = list->Selected();
    ASSERT_FALSE(list->Values().empty());
    for (int i = 0; i < static_cast<int>(list->Values().size()); ++i) {
      ASSERT_TRUE(list->Select(i));
      composes(list->Value());
    }
    list->Select(was);
  }
  for (bool on : {true, false}) {
    page.fold = on;
    // noProgram toggles together with the other boxes, so "boxes on" also means no program on the
    // TC form.
    page.noProgram = on;
    page.folderRotate = page.folderCornerFold = page.baler = on;
    composes(on ? "boxes on" : "boxes off");
  }
  if (page.Region() == Region::kTC) {
    page.noProgram = false;
    // Both commits at the top of their ranges must succeed before the largest program into the
    // largest bin is composed.
    ASSERT_EQ(page.CommitProgramNumber("20"), 0);
    ASSERT_EQ(page.CommitBinNumber("12"), 0);
    ASSERT_TRUE(page.folderOutputBin.SelectValue("SELECTBIN"));
    composes("program 20 into bin 12");
  }
}

// The six editions reach all four region forms; the AP and TC forms are each reached through two
// editions.
INSTANTIATE_TEST_SUITE_P(Editions, FinisherComposes,
                         ::testing::Values("AP", "CL", "TC_DMO_EN", "JP", "TC", "FR"));

}  // namespace
}  // namespace qndv::test
