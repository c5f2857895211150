#include <gtest/gtest.h>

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
    EXPECT_EQ(LimitEditAccepts(c.mode, c.c, U'.'), c.accepted)
        << "mode " << c.mode << " char " << static_cast<unsigned>(c.c);
  }
}

}  // namespace
}  // namespace qndv::test
