/*
 * Tests the helpers that read FTP control replies, along with the port lookup. IsWholeReply
 * decides whether the text received so far makes a complete reply, and HasReplyCode whether a
 * reply starts with a given code. DefaultFtpPort reads the port from QNDV_FTP_PORT.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/transport/FtpPort.h"
#include "core/transport/FtpReply.h"

namespace qndv::test {
namespace {

TEST(FtpReply, AReplyIsWholeAtTheLineEndOfItsLastLine) {
  struct Case {
    const char* text;
    bool whole;
  };
  // A multi-line reply opened by 220- is whole only once a line of the same code followed by a
  // space ends with a line end. A 230 line does not close it, and the lines in between may be
  // indented or have no code. A line without any code counts as a one-line reply.
  const Case cases[] = {
      {"", false},
      {"220 Ready", false},
      {"220 Ready\r\n", true},
      {"Welcome\n", true},  // no code: one line all the same
      {"220-Welcome\r\n", false},
      {"220-Welcome\r\n  to the printer\r\n", false},
      {"220-Welcome\r\n220-still\r\n", false},
      {"220-Welcome\r\n220 Ready", false},
      {"220-Welcome\r\n230 Other\r\n", false},
      {"220-Welcome\r\n  to the printer\r\n220 Ready\r\n", true},
      {"211-Status\r\nModel : X\r\n211 Concluded\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsWholeReply(c.text), c.whole);
  }
}

// The code must be followed by a space, a hyphen or the end of the text. So 5001, a 500 later in
// the line and the shorter text 50 do not match.
TEST(FtpReply, TheReplyCodeIsTheLeadingNumber) {
  EXPECT_TRUE(HasReplyCode("500 'SITE OP': command not understood.\r\n", "500"));
  EXPECT_TRUE(HasReplyCode("500-more\r\n", "500"));
  EXPECT_TRUE(HasReplyCode("500", "500"));
  EXPECT_FALSE(HasReplyCode("5001 pages\r\n", "500"));
  EXPECT_FALSE(HasReplyCode("211-Sheets : 500\r\n", "500"));
  EXPECT_FALSE(HasReplyCode("50", "500"));
}

TEST(FtpPort, TheEnvironmentMayNameAnotherPort) {
  struct Case {
    const char* value;  // nullptr: not set
    int port;
  };
  // An unset or empty variable gives 21. A plain decimal number from 0 to 65535 is used as it is.
  // Anything else, including a sign, trailing letters or 65536, gives 0, the same as an explicit
  // 0.
  const Case cases[] = {
      {nullptr, 21}, {"2121", 2121}, {"65535", 65535}, {"0", 0},   {"65536", 0},
      {"21x", 0},    {"", 21},       {"-5", 0},        {"+21", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(not set)");
    // setenv changes the environment of the whole test process, so the variable is unset after the
    // loop and later tests see the default.
    if (c.value) {
      ::setenv("QNDV_FTP_PORT", c.value, 1);
    } else {
      ::unsetenv("QNDV_FTP_PORT");
    }
    EXPECT_EQ(DefaultFtpPort(), c.port);
  }
  ::unsetenv("QNDV_FTP_PORT");
}

}  // namespace
}  // namespace qndv::test
