#include <gtest/gtest.h>

#include "cli/JsonText.h"

namespace qndv::cli {
namespace {

TEST(JsonString, EscapesWhatJsonCannotHoldAsItIs) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"Birch", "\"Birch\""},
      {"[::1]", "\"[::1]\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\r\n\x01\x1f", "\"\\u000d\\u000a\\u0001\\u001f\""},
      {"\x7f", "\"\x7f\""},
      {"Grüße €", "\"Grüße €\""},
      {"\xf0\x9f\x96\xa8", "\"\xf0\x9f\x96\xa8\""},
      // Not UTF-8: a character cut short, a stray continuation, an overlong form, a
      // surrogate, a byte that never occurs.
      {"1.0.\xc3", "\"1.0.\\ufffd\""},
      {"\x80x", "\"\\ufffdx\""},
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
      {"\xff", "\"\\ufffd\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JsonString(c.text), c.json);
  }
}

}  // namespace
}  // namespace qndv::cli
