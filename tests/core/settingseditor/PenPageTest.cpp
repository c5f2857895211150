#include <gtest/gtest.h>

#include "PageFixture.h"
#include "TestSupport.h"
#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/PenPage.h"
#include "core/settingseditor/SettingsSheetState.h"

namespace qndv::test {
namespace {

const std::string kUnreadablePens =
    std::string(QNDV_TEST_DATA) + "/settingseditor/unreadable-pens.prn";

std::string Pen(const std::string& file, int n) {
  return CProfile(file).GetString("HPGLPen", PenPage::PenKey(n), kNothing);
}

// A page on `source`, with a description whose pen widths run from 1 to 15.
struct PenFixture {
  explicit PenFixture(const std::string& source, bool load = true) {
    sheet.SetCurrentFile(source);
    if (load) page.Load(CProfile(source));
  }
  TempDir dir;
  CPlotter plotter = LoadedDescription(dir, "[HPGLPen]\nPenWidthRange=1,15\n", "EN");
  SettingsSheetState sheet;
  PenPage page{sheet, plotter};
  std::string target = dir / "Site.prn";
};

// Saved unchanged, shown or never shown, every pen key comes back as the file held it.
TEST(PenPage, SavesShippedFilesUnchanged) {
  for (const char* name : {"Standard.prn", "default.org"}) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(std::string(name) + (shown ? " shown" : " never shown"));
      PenFixture f(ShippedSettings(name), shown);
      CProfile target(f.target);
      ASSERT_TRUE(f.page.Save(target));
      for (const SettingsKeyName& k : f.page.Keys()) {
        EXPECT_EQ(target.GetString(k.section, k.key, "absent"),
                  CProfile(ShippedSettings(name)).GetString(k.section, k.key, "absent"))
            << k.key;
      }
    }
  }
}

// One unreadable pen no longer stops the page: every readable pen and the switch load,
// 359 is reported once, and the pens it could not read are written back as they were
// instead of being replaced.
TEST(PenPage, UnreadablePenKeepsTheOthers) {
  PenFixture f(kUnreadablePens);
  EXPECT_EQ(f.page.LoadMessage(), res::kPenValueUnreadable);
  EXPECT_EQ(f.page.UnreadPens(), (std::vector<int>{2, 6}));
  EXPECT_TRUE(f.page.WidthChange());
  EXPECT_EQ(f.page.Pen(5).width, "7");
  EXPECT_EQ(f.page.Pen(5).end, "EXTEND");
  EXPECT_EQ(f.page.Pen(32).joint, "UNJOINT");
  EXPECT_FALSE(f.page.Pen(4).held);
  EXPECT_EQ(f.page.Validate(), 0);

  WriteFile(f.target, "[HPGLPen]\nPen2=1,SQUARE,BEVEL,BLACK\nPen4=2,SQUARE,BEVEL,BLACK\n");
  CProfile target(f.target);
  ASSERT_TRUE(f.page.Save(target));
  EXPECT_EQ(Pen(f.target, 1), "3,ROUND,MITTER,RED");
  EXPECT_EQ(Pen(f.target, 2), "3,ROUND");
  EXPECT_EQ(Pen(f.target, 4), kNothing);
  EXPECT_EQ(Pen(f.target, 5), "7,EXTEND,ROUND,WHITE");
  EXPECT_EQ(Pen(f.target, 6), "");
  EXPECT_EQ(Pen(f.target, 32), "9,TRIANGLE,UNJOINT,BLACK");
  EXPECT_EQ(target.GetString("HPGLPen", "PenWidthChange", ""), "ON");
}

TEST(PenPage, WidthCommitTakesDigitsWithinRange) {
  struct Case {
    const char* text;
    bool taken;
  };
  const Case cases[] = {{"1", true},   {"15", true},   {"0", false},          {"16", false},
                        {"1a", false}, {"", false},    {"-3", false},         {" 5", false},
                        {"+5", false}, {"5.0", false}, {"99999999999", false}};
  PenFixture f(kUnreadablePens);
  std::string width = f.page.Pen(1).width;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(f.page.CommitWidth(1, c.text), c.taken ? 0 : res::kPenWidthOutOfRange);
    if (c.taken) width = c.text;
    EXPECT_EQ(f.page.Pen(1).width, width);
  }
  EXPECT_EQ(f.page.WidthRangeInserts(), (std::vector<std::string>{"1", "15"}));
}

TEST(PenPage, EditedPensAreWritten) {
  PenFixture f(kUnreadablePens);
  EXPECT_EQ(f.page.CommitWidth(1, "12"), 0);
  EXPECT_TRUE(f.page.CommitEnd(1, 3));
  EXPECT_TRUE(f.page.CommitJoint(3, 3));
  EXPECT_TRUE(f.page.CommitColor(5, 1));
  EXPECT_FALSE(f.page.CommitEnd(1, 4));
  EXPECT_FALSE(f.page.CommitColor(1, 3));
  f.page.SetWidthChange(false);
  // An absent pen given a width starts from the first styles and black.
  EXPECT_EQ(f.page.CommitWidth(4, "2"), 0);
  // An unreadable pen that is edited is written whole, the other fields still to be set.
  EXPECT_TRUE(f.page.CommitColor(2, 2));
  EXPECT_EQ(f.page.Validate(), res::kPenWidthOutOfRange);
  EXPECT_EQ(f.page.RefusedPen(), 2);
  CProfile target(f.target);
  EXPECT_FALSE(f.page.Save(target));
  EXPECT_FALSE(FileExists(f.target));
  EXPECT_EQ(f.page.CommitWidth(2, "6"), 0);

  ASSERT_TRUE(f.page.Save(target));
  EXPECT_EQ(Pen(f.target, 1), "12,TRIANGLE,MITTER,RED");
  EXPECT_EQ(Pen(f.target, 2), "6,SQUARE,UNJOINT,RED");
  EXPECT_EQ(Pen(f.target, 3), "5,SQUARE,ROUND,BLACK");
  EXPECT_EQ(Pen(f.target, 4), "2,SQUARE,UNJOINT,BLACK");
  EXPECT_EQ(Pen(f.target, 5), "7,EXTEND,ROUND,BLACK");
  EXPECT_EQ(target.GetString("HPGLPen", "PenWidthChange", ""), "OFF");
}

// A width the file held outside the range is refused again at save, and nothing is
// written; a colour word the list lacks is written as black.
TEST(PenPage, SaveChecksLoadedWidthsAgain) {
  PenFixture f(kUnreadablePens, false);
  const std::string source = f.dir / "wide.prn";
  WriteFile(source, "[HPGLPen]\nPen1=3,ROUND,MITTER,GREEN\nPen7=16,ROUND,MITTER,RED\n");
  f.page.Load(CProfile(source));
  EXPECT_EQ(f.page.LoadMessage(), 0);
  EXPECT_EQ(f.page.ColorPosition(1), std::string::npos);
  EXPECT_EQ(f.page.Validate(), res::kPenWidthOutOfRange);
  EXPECT_EQ(f.page.RefusedPen(), 7);
  CProfile target(f.target);
  EXPECT_FALSE(f.page.Save(target));
  EXPECT_FALSE(FileExists(f.target));
  EXPECT_EQ(f.page.CommitWidth(7, "15"), 0);
  ASSERT_TRUE(f.page.Save(target));
  EXPECT_EQ(Pen(f.target, 1), "3,ROUND,MITTER,BLACK");
  EXPECT_EQ(Pen(f.target, 7), "15,ROUND,MITTER,RED");
}

}  // namespace
}  // namespace qndv::test
