/*
 * Tests for CFormatEdit, a pattern of %d number slots and literal text. SetPattern splits the
 * pattern into tokens, Validate checks a text against them, and GetNumber and GetNumberInt read
 * the first number out of a text. The cases show three rules: spacing around literals is loose, a
 * text may stop early in the pattern, and a number may carry a sign and, unless
 * SetAllowDecimal(false) is called, one point.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/controls/CFormatEdit.h"

namespace qndv::test {
namespace {

TEST(CFormatEditTest, SetPatternKeepsNumberTokens) {
  struct Case {
    const char* pattern;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"%d x %d mm", {"%d", " x ", "%d", " mm"}},
      {"W %d", {"W ", "%d"}},
      {"%d%d", {"%d", "%d"}},
      {"mm", {"mm"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    CFormatEdit edit;
    // An older pattern is set first to show that SetPattern replaces the tokens rather than adding
    // to them; the empty pattern leaves none.
    edit.SetPattern("old %d");
    edit.SetPattern(c.pattern);
    EXPECT_EQ(edit.Tokens(), c.tokens) << c.pattern;
  }
}

struct ValidateCase {
  const char* text;
  bool valid;
};

TEST(CFormatEditTest, ValidateAgainstSizePattern) {
  const ValidateCase cases[] = {
      {"210 x 297 mm", true},
      {"210 x 297", true},
      {"210x297mm", true},
      {"2-10 x 297 mm", false},
      {"210 x 297 mm 5", false},
      {"", true},
      {"210", true},
      {"-210 x +297 mm", true},
      {"210.5 x 297 mm", true},
      {"210.5.1 x 297", false},
      {"210 y 297", false},
      {"x 210", false},
      {"210 x 297 mm ", true},
      {"210  x  297", true},
      {"- x 297", false},
      {". x 297", false},
      {"210 x x", false},
      {"210 x 297 cm", false},
  };
  CFormatEdit edit;
  edit.SetPattern("%d x %d mm");
  // "210x297mm" passes, so spaces are optional, and "210" and "" pass as unfinished prefixes. A
  // wrong literal such as "cm", a sign or point standing alone, and an extra number all fail.
  for (const ValidateCase& c : cases) EXPECT_EQ(edit.Validate(c.text), c.valid) << c.text;
}

TEST(CFormatEditTest, WithoutDecimalsAPointIsLiteralText) {
  CFormatEdit edit;
  edit.SetAllowDecimal(false);
  edit.SetPattern("%d x %d mm");
  EXPECT_TRUE(edit.Validate("210 x 297 mm"));
  // With decimals off, "." is not part of a number, so after "210" the ".5" stands where " x " is
  // due.
  EXPECT_FALSE(edit.Validate("210.5 x 297 mm"));
}

TEST(CFormatEditTest, WithoutTokensOnlyTheEmptyTextIsValid) {
  CFormatEdit edit;
  EXPECT_TRUE(edit.Validate(""));
  EXPECT_FALSE(edit.Validate("5"));
  EXPECT_FALSE(edit.Validate(" "));
}

TEST(CFormatEditTest, GetNumberReadsTheFirstNumber) {
  struct Case {
    const char* text;
    bool found;
    double value;
    int whole;
  };
  const Case cases[] = {
      {"210 x 297 mm", true, 210, 210},
      {"x -12.5 mm", true, -12.5, -12},
      {"+7", true, 7, 7},
      {"mm", false, 0, 0},
      {"1.2.3 x 4", false, 0, 0},
      {"", false, 0, 0},
      {"-", false, 0, 0},
      {"99999999999", true, 99999999999.0, INT_MAX},
      {"-99999999999", true, -99999999999.0, INT_MIN},
  };
  CFormatEdit edit;
  edit.SetPattern("%d x %d mm");
  for (const Case& c : cases) {
    double value = -1;
    int whole = -1;
    // "1.2.3 x 4" finds nothing even though 4 follows, so a malformed first number is not skipped.
    // Past the int range, GetNumberInt gives INT_MAX or INT_MIN while GetNumber keeps the full
    // value, and -12.5 gives -12.
    EXPECT_EQ(edit.GetNumber(c.text, value), c.found) << c.text;
    EXPECT_EQ(edit.GetNumberInt(c.text, whole), c.found) << c.text;
    if (c.found) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
      EXPECT_EQ(whole, c.whole) << c.text;
    }
  }
}

}  // namespace
}  // namespace qndv::test
