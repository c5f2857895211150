/*
 * Checks that cli::TerminalSafe turns every byte that is not printable text into a \xNN escape.
 * Printable ASCII and whole, well-formed UTF-8 characters are kept. A second test checks that the
 * compose command's error message runs a file name through the same escaping.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "cli/TerminalText.h"

namespace qndv::test {
namespace {

TEST(TerminalSafe, EscapesWhatIsNotPrintableText) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // Tab, CR and LF are escaped like every other control. A UTF-8 sequence that is cut short or
  // overlong is escaped byte by byte rather than kept.
  const Case cases[] = {
      {"Model : FenmarkR630", "Model : FenmarkR630"},
      {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"a\x7f"
       "b",
       "a\\x7fb"},
      {"\xff\xfe", "\\xff\\xfe"},
      {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
      {"Z\xc3\xbcrich \xe5\x9b\xb3", "Z\xc3\xbcrich \xe5\x9b\xb3"},  // whole UTF-8 characters stay
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},  // the 8-bit CSI is a control too
      {"cut \xe5\x9b", "cut \\xe5\\x9b"},
      {"\xc0\xaf", "\\xc0\\xaf"},  // an overlong form
  };
  for (const Case& c : cases) EXPECT_EQ(cli::TerminalSafe(c.text), c.shown);
}

TEST(TerminalSafe, FileNamesInMessagesReachTheTerminalEscaped) {
  TempDir dir;
  std::string name = dir / "plan\x1b[2J.plt";
  ProcessResult r = RunProgram({QndvPath(), "compose", "-o", dir / "job.pjl", name});
  EXPECT_EQ(r.status, 1);
  // Only the ESC in the file name becomes the text \x1b; the rest of the path and the message stay
  // as they are.
  EXPECT_EQ(r.err.rfind("[1002] " + dir / "plan\\x1b[2J.plt cannot be read: ", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace qndv::test
