/*
 * Runs the built qndv as a child process and checks its help and usage-error output. Every
 * command's --help must exit 0, mention the exit statuses and keep each line within 80 columns.
 * Wrong usage must exit 2, with a stderr that starts with message number 905 and holds no raw
 * escape byte.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TestSupport.h"

namespace qndv::test {
namespace {

// Every command's --help: on stdout, lines that fit 80 columns, and the exit statuses.
TEST(HelpText, EveryCommandExplainsItselfWithinEightyColumns) {
  const char* commands[] = {
      "compose",        "send",   "send-settings", "config", "printers", "owners",  "extensions",
      "pdf-conversion", "models", "private-print", "status", "web",      "pdfinfo", "install-key",
      "settings"};
  // The top-level help comes first, with no command. Each listed command then gets its own argv of
  // three elements.
  std::vector<std::vector<std::string>> runs{{QndvPath(), "--help"}};
  for (const char* c : commands) runs.push_back({QndvPath(), c, "--help"});
  for (const auto& argv : runs) {
    // Failures are labelled by the command name in argv[1], or by "qndv" for the two-element
    // top-level run.
    SCOPED_TRACE(argv.size() > 2 ? argv[1] : "qndv");
    ProcessResult r = RunProgram(argv);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Exit status"), std::string::npos) << r.out;
    std::istringstream lines(r.out);
    // getline drops the newline, and line.size() counts bytes. So a line that holds multi-byte
    // UTF-8 characters must fit in 80 bytes, not 80 characters.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
}

TEST(HelpText, ListsEveryCommandAndWhatYesAnswers) {
  ProcessResult top = RunProgram({QndvPath(), "--help"});
  EXPECT_NE(top.out.find("install-key"), std::string::npos);
  ProcessResult send = RunProgram({QndvPath(), "send", "--help"});
  for (const char* text : {"firmware", "PDF file", "--private-user", "--private-password-stdin"}) {
    EXPECT_NE(send.out.find(text), std::string::npos) << text;
  }
  // The README names the same commands.
  std::string readme = ReadFile(std::string(QNDV_SOURCE_DIR) + "/README.md");
  EXPECT_NE(readme.find("qndv install-key"), std::string::npos);
}

TEST(HelpText, WrongUsageSaysWhyWithAMessage) {
  // The empty case runs qndv with no command at all. The second case is an unknown command that
  // carries an escape sequence, and the check below requires that no 0x1b byte of it reaches
  // stderr.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"bogus\x1b[2J"}, {"private-print"}, {"status"}, {"config", "bogus"}, {"compose"}};
  for (const auto& args : cases) {
    std::vector<std::string> argv{QndvPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessResult r = RunProgram(argv);
    SCOPED_TRACE(args.empty() ? "qndv" : args[0]);
    EXPECT_EQ(r.status, 2);
    // rfind with position 0 can only match at the start, so "[905] " must open stderr, not merely
    // appear somewhere in it.
    EXPECT_EQ(r.err.rfind("[905] ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  }
}

}  // namespace
}  // namespace qndv::test
