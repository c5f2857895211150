/*
 * Tests the text helpers that read description values. They cover fields picked out of comma lists
 * by a 1-based index with a fallback, in plain and quoted form, and an atoi-like integer reader.
 * They also cover splitting items into label/value pairs and plain lists that end at the
 * HP-PJL_NOTHING sentinel.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/model/ListFields.h"
#include "core/model/PairList.h"

namespace qndv::test {
namespace {

TEST(ListFieldsTest, FieldsAreCommaTerminatedPieces) {
  struct Case {
    const char* list;
    int n;
    const char* expected;
  };
  // Fields count from 1. An index of 0 or less, or past the last field, gives the default. A
  // trailing comma adds one empty field, and an empty list has exactly one empty field.
  const Case cases[] = {
      {"a,b,c", 1, "a"},   {"a,b,c", 3, "c"},  {"a,b,c", 4, "DEF"},   {"a,,b", 2, ""},
      {"a,", 2, ""},       {"a,", 3, "DEF"},   {"", 1, ""},           {"", 2, "DEF"},
      {"a,b", 0, "DEF"},   {"a,b", -1, "DEF"}, {"\"a,b\"", 1, "\"a"},  // no quote rule
      {" a , b", 2, " b"},                                             // blanks are kept
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetField(c.list, c.n, "DEF"), c.expected) << c.list << " #" << c.n;
  }
}

TEST(ListFieldsTest, QuotedFieldsRunAcrossCommas) {
  struct Case {
    const char* list;
    int n;
    const char* expected;
  };
  // A quote opens a field only at its start and runs until the next quote, commas included. An
  // unclosed quote ends the list, so no field after it is reachable.
  const Case cases[] = {
      {"\"/;/\",\",;,\"", 1, "/;/"},
      {"\"/;/\",\",;,\"", 2, ",;,"},
      {"\"/;/\",\",;,\"", 3, "DEF"},
      {"a,\"b,c\",d", 2, "b,c"},
      {"a,\"b,c\",d", 3, "d"},  // the quoted field counts once
      {"\"\",x", 1, ""},        // two quotes close at once
      {"\",x\",y", 1, ",x"},    // a lone quote does not close itself
      {"\"a\"b,c\",d", 1, "a\"b,c"},
      {"a,\"open,b", 1, "a"},
      {"a,\"open,b", 2, "DEF"},  // never closed: the list ends here
      {"a,\"open,b", 3, "DEF"},
      {"x\"y,z", 1, "x\"y"},  // only a leading quote counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetQuotedField(c.list, c.n, "DEF"), c.expected) << c.list << " #" << c.n;
  }
}

TEST(ListFieldsTest, FieldToIntReadsAsAtoi) {
  struct Case {
    const char* text;
    int expected;
  };
  // Reading stops at the first non-digit, and the sign must touch the digits. Values beyond int
  // clamp to INT_MAX or INT_MIN instead of wrapping.
  const Case cases[] = {
      {"42", 42},
      {"  -7", -7},
      {"+3", 3},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"HP-PJL_NOTHING", 0},
      {"- 4", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldToInt(c.text), c.expected) << c.text;
}

TEST(ListFieldsTest, PairItemsSplitIntoLabelAndValue) {
  struct Case {
    const char* text;
    bool quoted;
    std::vector<std::string> labels;
    std::vector<std::string> values;
  };
  // Only the first semicolon splits an item, and anything after a second one is dropped. The
  // sentinel ends the list, and duplicates stay. Reading quoted text as unquoted splits on every
  // raw comma, giving four broken items.
  const Case cases[] = {
      {"Plain;PLAIN,Tracing;TRACING", false, {"Plain", "Tracing"}, {"PLAIN", "TRACING"}},
      {"Top", false, {"Top"}, {""}},
      {"a,,b", false, {"a", "", "b"}, {"", "", ""}},
      {"L;V;ignored", false, {"L"}, {"V"}},
      {"a;A,a;A", false, {"a", "a"}, {"A", "A"}},  // duplicates are kept
      {"a;A,HP-PJL_NOTHING,b;B", false, {"a"}, {"A"}},
      {"HP-PJL_NOTHING", false, {}, {}},
      {"\"/;/\",\",;,\"", true, {"/", ","}, {"/", ","}},
      {"\"/;/\",\",;,\"", false, {"\"/", "\"", "", "\""}, {"/\"", "", "", ""}},
      {"/;/,\"open;x,y;Y", true, {"/"}, {"/"}},
  };
  for (const Case& c : cases) {
    PairList list;
    AppendPairItems(c.text, c.quoted, list);
    EXPECT_EQ(list.labels, c.labels) << c.text;
    EXPECT_EQ(list.values, c.values) << c.text;
  }
}

TEST(ListFieldsTest, PlainListsKeepWholeItemsUpToTheSentinel) {
  // Plain items are kept whole, semicolons and empty items included.
  EXPECT_EQ(SplitPlainList("A0,A1;x,,B2"), (std::vector<std::string>{"A0", "A1;x", "", "B2"}));
  EXPECT_TRUE(SplitPlainList("HP-PJL_NOTHING").empty());
}

}  // namespace
}  // namespace qndv::test
