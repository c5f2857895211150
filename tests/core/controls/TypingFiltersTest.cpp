/*
 * Tests for filters applied to each typed character. LimitEditAccepts works by mode and takes the
 * point character as an argument. EditWithSpinAccepts serves a digits-only field.
 * CFormatEdit::Accepts also looks at the text the character would join.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/controls/CFormatEdit.h"
#include "core/controls/EditWithSpinFilter.h"
#include "core/controls/LimitEditFilter.h"

namespace qndv::test {
namespace {

struct LimitCase {
  int mode;
  char32_t c;
  bool accepted;
};

TEST(TypingFiltersTest, LimitEditByMode) {
  const LimitCase cases[] = {
      {0, U'.', true},    {0, U'\u00e9', true}, {0, U'\x7f', true},    {1, U'a', true},
      {1, U'\x7f', true}, {1, U'\x80', false},  {1, U'\u00e9', false}, {1, U'\U0001F600', false},
      {2, U'.', false},   {2, U'a', true},      {2, U'\u00e9', true},  {2, U'\b', true},
      {3, U'.', true},
  };
  for (const LimitCase& c : cases) {
    // Mode 0 takes everything and mode 1 only code points below 0x80. Mode 2 refuses '.', the
    // point passed here, but takes letters, accented letters and backspace, and mode 3 takes the
    // point.
    EXPECT_EQ(LimitEditAccepts(c.mode, c.c, U'.'), c.accepted)
        << "mode " << c.mode << " char " << static_cast<unsigned>(c.c);
  }
}

TEST(TypingFiltersTest, EditWithSpinTakesDigitsAndControlCharactersOnly) {
  // ASCII digits and control characters below 0x20 pass. DEL, signs, separators, space and digits
  // from other scripts are refused.
  for (char32_t c : std::u32string(U"0123456789\b\t\x1f")) EXPECT_TRUE(EditWithSpinAccepts(c));
  for (char32_t c : std::u32string(U"-+.,a \x7f\u0660\uff11")) {
    EXPECT_FALSE(EditWithSpinAccepts(c)) << static_cast<unsigned>(c);
  }
}

struct FormatCase {
  bool allowDecimal;
  const char* text;  // the field's text the character joins
  char32_t c;
  bool accepted;
};

TEST(TypingFiltersTest, FormatEditTakesDigitsAndOnePoint) {
  const FormatCase cases[] = {
      {true, "12", U'.', true},  {true, "12.5", U'.', false}, {false, "12", U'.', false},
      {true, "", U'7', true},    {true, "1", U'\b', true},    {true, "1", U'\x7f', true},
      {true, "1", U'-', false},  {true, "1", U'x', false},    {true, "1", U' ', false},
      {true, "1", U'\t', false}, {true, "1", U',', false},    {true, "x.", U'.', false},
  };
  for (const FormatCase& c : cases) {
    CFormatEdit edit;
    edit.SetAllowDecimal(c.allowDecimal);
    // A point passes only with decimals on and no point in the text yet, even when the text is not
    // a number. Backspace and DEL pass, but tab, space, sign and comma do not.
    EXPECT_EQ(edit.Accepts(c.c, c.text), c.accepted)
        << c.text << " + " << static_cast<unsigned>(c.c) << " decimal " << c.allowDecimal;
  }
}

}  // namespace
}  // namespace qndv::test
