/*
 * Tests for the spin-button helpers. FormatSpinInt and FormatSpinDouble write a value into a
 * printf-like format, and ReadSpinText reads a value back out of the shown text. CSpinButtonCtrlEx
 * holds an int position to its range and to ±32767. CSpinButtonCtrlExDbl holds a double to a
 * finite range, moves it by steps on Click and writes it through its format; a click starts from
 * typed text, but text equal to what the control last showed is not read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/controls/CSpinButtonCtrlEx.h"
#include "core/controls/CSpinButtonCtrlExDbl.h"
#include "core/controls/SpinFormat.h"

namespace qndv::test {
namespace {

TEST(SpinFormatTest, WholeNumbers) {
  struct Case {
    const char* format;
    int value;
    const char* text;
  };
  const Case cases[] = {
      {"%d", 5, "5"},        {"%d mm", -3, "-3 mm"},
      {"%03d", 7, "007"},    {"%03d", -7, "-07"},
      {"%-4d|", 7, "7   |"}, {"%+d", 7, "+7"},
      {"", 12, "12"},        {"100%% %d", 5, "100% 5"},
      {"%s", 5, "5"},        {"%d %d", 1, "1 %d"},
      {"%", 4, "4"},         {"%d", INT_MIN, "-2147483648"},
  };
  // Only the first conversion is filled ("%d %d" keeps the second as text), "%%" gives one percent
  // sign, and an empty format, a lone "%" or "%s" still yield the plain number.
  for (const Case& c : cases) EXPECT_EQ(FormatSpinInt(c.format, c.value), c.text) << c.format;
}

TEST(SpinFormatTest, Fractions) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"%#.1f", 25.0, "25.0"}, {"%.2f mm", 1.5, "1.50 mm"}, {"%f", 1, "1.000000"},
      {"%#.0f", 3.0, "3."},    {"%.0f", 3.0, "3"},          {"%6.1f", -2.5, "  -2.5"},
      {"", 0.75, "0.8"},       {"%.1e", 1500, "1.5e+03"},   {"%g", 0.5, "0.5"},
  };
  for (const Case& c : cases) {
    // The third argument gives the places used for an empty format: "" with 1 writes 0.75 as
    // "0.8".
    EXPECT_EQ(FormatSpinDouble(c.format, c.value, 1), c.text) << c.format;
  }
}

TEST(SpinFormatTest, ReadsWhatTheFieldShows) {
  struct Case {
    const char* format;
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"%.1f mm", "12.5 mm", 12.5}, {"W %d", "W 12", 12}, {"W %d", "W12", 12},
      {"W %d", "12", 12},           {"%d", "abc", {}},    {"%d", "", {}},
      {"%.1f", "-.5", -0.5},        {"%.1f", " 7", 7},    {"%.1f", "-", {}},
  };
  for (const Case& c : cases) {
    // Leading literal text may be missing or unspaced, so "W 12", "W12" and "12" all read 12; text
    // with no digits, such as "-", gives no value.
    EXPECT_EQ(ReadSpinText(c.format, c.text), c.value) << c.format << " / " << c.text;
  }
}

TEST(CSpinButtonCtrlExTest, SetPositionClampsToTheControlsLimitsAndRange) {
  struct Case {
    int lower, upper, n, position;
  };
  const Case cases[] = {
      {-32767, 32767, 40000, 32767},
      {-32767, 32767, -40000, -32767},
      {-32767, 32767, 5, 5},
      {0, 100, 150, 100},
      {100, 0, 150, 100},
      {100, 0, -3, 0},
      {-50000, 50000, 40000, 32767},
  };
  // The position is held to both ±32767 and the range, and a range given high to low still bounds
  // it: with 100,0, the value 150 gives 100 and -3 gives 0.
  for (const Case& c : cases) {
    CSpinButtonCtrlEx spin;
    spin.SetRange(c.lower, c.upper);
    EXPECT_EQ(spin.SetPosition(c.n), c.position) << c.n;
    EXPECT_EQ(spin.GetPosition(), c.position);
  }
}

TEST(CSpinButtonCtrlExTest, WritesTheSignedPositionWithItsFormat) {
  CSpinButtonCtrlEx spin;
  spin.SetFormat("%d mm");
  spin.SetPosition(-5);
  EXPECT_EQ(spin.BuddyText(), "-5 mm");  // not its low 16 bits read unsigned (65531)
  spin.SetPosition(40000);
  EXPECT_EQ(spin.BuddyText(), "32767 mm");
}

TEST(CSpinButtonCtrlExTest, IsInRangeIncludesBothEnds) {
  CSpinButtonCtrlEx spin;
  spin.SetRange(10, 1);
  for (int n : {1, 5, 10}) EXPECT_TRUE(spin.IsInRange(n)) << n;
  for (int n : {0, 11, 40000}) EXPECT_FALSE(spin.IsInRange(n)) << n;
}

// Range 0..2, steps of 0.5, one place shown, starting at the given value.
CSpinButtonCtrlExDbl HalfSteps(double value) {
  CSpinButtonCtrlExDbl spin;
  spin.SetFormat("%.1f");
  spin.SetStep(0.5);
  spin.SetRange(0, 2);
  spin.SetValue(value);
  return spin;
}

TEST(CSpinButtonCtrlExDblTest, ClicksStopAtTheRange) {
  struct Case {
    double value;
    int steps;
    double result;
    const char* text;
  };
  const Case cases[] = {
      {1.8, 1, 2.0, "2.0"}, {1.8, 3, 2.0, "2.0"},  {0.2, -1, 0.0, "0.0"},
      {1.0, 1, 1.5, "1.5"}, {1.0, -2, 0.0, "0.0"}, {2.0, -1, 1.5, "1.5"},
  };
  // Each result is held to the range: 1.8 up three steps stops at 2.0, and 0.2 down one stops at
  // 0.0. The returned text is the new value in the format.
  for (const Case& c : cases) {
    CSpinButtonCtrlExDbl spin = HalfSteps(c.value);
    EXPECT_EQ(spin.Click(c.steps, spin.BuddyText()), c.text) << c.value << " " << c.steps;
    EXPECT_DOUBLE_EQ(spin.GetValue(), c.result);
  }
}

TEST(CSpinButtonCtrlExDblTest, AClickStartsFromWhatTheUserTyped) {
  struct Case {
    const char* typed;
    int steps;
    double result;
  };
  const Case cases[] = {
      {"1.2", 1, 1.7}, {"5", 1, 2.0},    {"-3", 1, 0.5},
      {"abc", 1, 1.5}, {"0.3", -1, 0.0}, {"", -1, 0.5},
  };
  // Typed text is clamped before stepping, so "-3" becomes 0 and then 0.5, and "5" ends at 2.0.
  // "abc" and "" keep the stored 1.0, giving 1.5 and 0.5.
  for (const Case& c : cases) {
    CSpinButtonCtrlExDbl spin = HalfSteps(1.0);
    spin.Click(c.steps, c.typed);
    EXPECT_DOUBLE_EQ(spin.GetValue(), c.result) << c.typed;
  }
}

TEST(CSpinButtonCtrlExDblTest, AnUntouchedFieldIsNotReadBack) {
  // "%.0f" shows 1.8 as "2": reading that back would lose the fraction.
  CSpinButtonCtrlExDbl spin = HalfSteps(1.8);
  spin.SetFormat("%.0f");
  const std::string shown = spin.SetValue(1.8);
  EXPECT_EQ(shown, "2");
  // The click gets the same "2" the control showed, so it steps from the stored 1.8 to 1.3.
  spin.Click(-1, shown);
  EXPECT_DOUBLE_EQ(spin.GetValue(), 1.3);
}

TEST(CSpinButtonCtrlExDblTest, TakeShownTextClampsTypedValues) {
  CSpinButtonCtrlExDbl spin;
  spin.SetFormat("%#.1f");
  spin.SetStep(0.1);
  spin.SetRange(25.0, 400.0);
  spin.SetValue(100);
  // "1000" is held to 400 and "12.34" to 25. The unreadable "x" keeps the current value, by then
  // 25.
  EXPECT_EQ(spin.TakeShownText("1000"), "400.0");
  EXPECT_EQ(spin.TakeShownText("12.34"), "25.0");
  EXPECT_EQ(spin.TakeShownText("x"), "25.0");
  EXPECT_DOUBLE_EQ(spin.GetValue(), 25.0);
}

TEST(CSpinButtonCtrlExDblTest, OnlyFiniteBoundsAndValuesAreTaken) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  CSpinButtonCtrlExDbl spin;
  double low = 0, high = 0;
  // Without SetRange the bounds span every finite double. A non-finite bound is ignored while the
  // other is taken: (NaN, 5) gives lowest..5, then (-1, inf) gives -1..5. SetValue clamps 9 to 5
  // and ignores NaN.
  spin.GetRange(low, high);
  EXPECT_EQ(low, std::numeric_limits<double>::lowest());
  EXPECT_EQ(high, std::numeric_limits<double>::max());
  spin.SetRange(kNaN, 5);
  spin.GetRange(low, high);
  EXPECT_EQ(low, std::numeric_limits<double>::lowest());
  EXPECT_EQ(high, 5);
  spin.SetRange(-1, kInf);
  spin.GetRange(low, high);
  EXPECT_EQ(low, -1);
  EXPECT_EQ(high, 5);
  spin.SetValue(9);
  EXPECT_EQ(spin.GetValue(), 5);
  spin.SetValue(kNaN);
  EXPECT_EQ(spin.GetValue(), 5);
  EXPECT_TRUE(spin.IsInRange(-1));
  EXPECT_TRUE(spin.IsInRange(5));
  EXPECT_FALSE(spin.IsInRange(5.0001));
  EXPECT_FALSE(spin.IsInRange(kNaN));
}

TEST(CSpinButtonCtrlExDblTest, DecimalPlacesFollowTheStep) {
  struct Case {
    double step;
    int places;
  };
  const Case cases[] = {{0.1, 1}, {0.01, 2}, {0.25, 1},  {0.5, 1},
                        {1, 1},   {0.05, 2}, {0.001, 3}, {1e-300, 17}};
  for (const Case& c : cases) {
    CSpinButtonCtrlExDbl spin;
    // 1 and 0.25 give one place, 0.05 gives two, and 1e-300 gives 17.
    ASSERT_TRUE(spin.SetStep(c.step));
    EXPECT_EQ(spin.DecimalPlaces(), c.places) << c.step;
  }
  CSpinButtonCtrlExDbl spin;
  // Zero, negative and infinite steps are refused and leave the default 0.1.
  for (double refused : {0.0, -0.5, std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(spin.SetStep(refused));
  }
  EXPECT_EQ(spin.GetStep(), 0.1);
}

}  // namespace
}  // namespace qndv::test
