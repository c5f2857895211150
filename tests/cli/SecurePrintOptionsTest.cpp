/*
 * Runs qndv compose on tickets that ask for private or security print, and checks how the
 * print-time values are obtained. They come from options and stdin, or from a terminal dialogue,
 * or they are refused. TMPDIR points at the fixture's tmp folder, so ExpectNothingLeft can check
 * that a refused run leaves neither the output file nor a temporary file starting with KWT.
 * Expected job lines hold the password as EncryptAndEncode produces it, so they match the
 * program's own encoding.
 */
#include <gtest/gtest.h>

#include "ProgramRuns.h"
#include "TestSupport.h"
#include "core/secureprint/SecureEncoding.h"

namespace qndv::test {
namespace {

const std::string kData = std::string(QNDV_TEST_DATA) + "/cli/";

// qndv compose with a private print job whose values are asked at print time (no
// stored record: the first use asks), in folders of its own.
class SecurePrintOptionsTest : public ::testing::Test {
 protected:
  // The default ticket asks for private print but has no [PrivatePrint] section, so every value
  // must be asked at print time.
  SecurePrintOptionsTest() { WriteFile(ticket, Text("Owner=Drafting\nPrivatePrint=1\n")); }
  // A ticket with `job` in its [Job] section.
  static std::string Text(const std::string& job) {
    // job must end with a newline, since the [Entry1] section follows it directly.
    return "[Job]\nModel=Birch\nLoginName=jdoe\nJobId=00112233445566778899AABBCCDDEEFF\n" + job +
           "[Entry1]\nPath=" + kData + "plan.plt\n";
  }
  std::vector<std::string> Env() const {
    return {"TMPDIR=" + tmp.Path(), "XDG_CONFIG_HOME=" + config.Path()};
  }
  std::vector<std::string> Argv(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{QndvPath(), "compose", "-o", out};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
  }
  std::string Ticket(const std::string& job, const std::string& more) const {
    // Every call writes the same more.ini, so each case replaces the previous ticket.
    std::string path = dir / "more.ini";
    WriteFile(path, Text(job) + more);
    return path;
  }
  static std::string Encoded(const std::string& password) {
    std::string key;
    EncryptAndEncode(password, key);
    return key;
  }
  void ExpectNothingLeft() {
    EXPECT_FALSE(FileExists(out));
    EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());
  }

  TempDir dir, tmp, config;
  // dir is declared before these members, so it already exists when they are built.
  std::string ticket = dir / "job.ini";
  std::string out = dir / "job.pjl";
};

TEST_F(SecurePrintOptionsTest, AskedAtPrintTimeWithoutTerminalOrValuesIsRefused) {
  // An empty input file, no terminal and no value options: the run fails with 1004 and 631.
  ProcessResult r = RunWithInput(Argv({"--ticket", ticket}), Env(), "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("[1004] "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("[631] "), std::string::npos) << r.err;
  ExpectNothingLeft();
}

TEST_F(SecurePrintOptionsTest, OptionsAnswerThePrintTimeQuestion) {
  // --private-password-stdin takes the password from the input line. The job then holds the user,
  // the encoded password and the identifier, in that order.
  ProcessResult r = RunWithInput(Argv({"--ticket", ticket, "--private-user", "alice",
                                       "--private-id", "D7", "--private-password-stdin"}),
                                 Env(), "secret12\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string job = ReadFile(out);
  EXPECT_NE(job.find("@PJL SET JOBATTR = \"@JOAU=alice\"\n@PJL SET JOBATTR = \"@JOEP=" +
                     Encoded("secret12") + "\"\n@PJL SET JOBATTR = \"@DAID=D7\"\n"),
            std::string::npos)
      << job;
}

TEST_F(SecurePrintOptionsTest, TerminalAsksLikeTheDialogAndHidesThePassword) {
  // A password the dialog refuses is asked for again, with its message.
  ProcessResult r = RunOnTerminal(Argv({"--ticket", ticket}), Env(),
                                  {{"owner", "2"},
                                   {"user name", "alice"},
                                   {"password", "abc"},
                                   {"identifier", ""},
                                   {"owner", "2"},
                                   {"user name", "alice"},
                                   {"password", "secret12"},
                                   {"identifier", "D7"}});
  // The first password, "abc", is refused with 635, and the questions start again from the owner.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("[635] "), std::string::npos) << r.err;
  // Neither typed password appears in what the terminal showed, so the password is not echoed.
  EXPECT_EQ(r.err.find("secret12"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("abc"), std::string::npos) << r.err;
  std::string job = ReadFile(out);
  EXPECT_NE(job.find("@JOAU=alice\"\n@PJL SET JOBATTR = \"@JOEP=" + Encoded("secret12") +
                     "\"\n@PJL SET JOBATTR = \"@DAID=D7\"\n"),
            std::string::npos);
}

TEST_F(SecurePrintOptionsTest, TerminalEndOfInputOrCtrlCCancels) {
  // "\x04" is Ctrl-D at the owner prompt: the end of input cancels the job with 631 and exit
  // status 1.
  ProcessResult end = RunOnTerminal(Argv({"--ticket", ticket}), Env(), {{"owner", "\x04"}});
  EXPECT_EQ(end.status, 1);
  EXPECT_NE(end.err.find("[631] "), std::string::npos) << end.err;
  ExpectNothingLeft();
  // Ctrl-C at the hidden password ends the wait at once.
  ProcessResult interrupted = RunOnTerminal(Argv({"--ticket", ticket}), Env(),
                                            {{"owner", "1"}, {"password", "\x03"}});
  // "\x03" is Ctrl-C at the password prompt. The status 130 is 128 plus SIGINT's number 2.
  EXPECT_EQ(interrupted.status, 130);
  EXPECT_NE(interrupted.err.find("[631] "), std::string::npos) << interrupted.err;
  ExpectNothingLeft();
}

TEST_F(SecurePrintOptionsTest, GivenValuesFollowTheDialogsRules) {
  const std::string priv = "Owner=Drafting\nPrivatePrint=1\n";
  const std::string secure = "Owner=Drafting\nSecurityPrint=1\n";
  struct Case {
    std::string job;   // the [Job] keys
    std::string more;  // further sections
    std::vector<std::string> options;
    std::string message;
  };
  // The failing values are: a 26-character password (635), a 33-character user name (632), a blank
  // user name (627), a DEL in the identifier (633), and a quote in the user option (632).
  // UserNameSource=2 and Timing=1175 give 902. Security print fails without a user name, with a
  // space in it, without a PIN, or with a non-digit or three-digit PIN. A quote in the owner, from
  // the option or from the ticket, gives 544.
  const Case cases[] = {
      {priv, "[PrivatePrint]\nPassword=" + std::string(26, 'p') + "\n", {}, "[635] "},
      {priv,
       "[PrivatePrint]\nUserNameSource=1\nEnteredUserName=" + std::string(33, 'u') + "\n",
       {},
       "[632] "},
      {priv, "[PrivatePrint]\nUserNameSource=1\nEnteredUserName=   \n", {}, "[627] "},
      {priv, "[PrivatePrint]\nDaid=D\x7f\n", {}, "[633] "},
      {priv, "", {"--private-user", "a\"b"}, "[632] "},
      {priv, "[PrivatePrint]\nUserNameSource=2\n", {}, "[902] "},
      {priv, "[PrivatePrint]\nTiming=1175\n", {}, "[902] "},
      {secure, "[SecurityPrint]\nPin=1234\n", {}, "[566] "},
      {secure, "[SecurityPrint]\nUserName=al ice\nPin=1234\n", {}, "[567] "},
      {secure, "[SecurityPrint]\nUserName=alice\n", {}, "[568] "},
      {secure, "[SecurityPrint]\nUserName=alice\nPin=12a4\n", {}, "[628] "},
      {secure, "[SecurityPrint]\nUserName=alice\nPin=123\n", {}, "[628] "},
      {"Owner=ok\n", "", {"-u", "say \"hi\""}, "[544] "},
      {"Owner=Draft \"A\"\n", "", {}, "[544] "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + c.job + c.more);
    std::vector<std::string> args{"--ticket", Ticket(c.job, c.more)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ProcessResult r = RunWithInput(Argv(args), Env(), "");
    EXPECT_EQ(r.status, 1);
    // Only the start of stderr is compared, to the length of the expected message.
    EXPECT_EQ(r.err.substr(0, c.message.size()), c.message) << r.err;
    ExpectNothingLeft();
  }
}

TEST_F(SecurePrintOptionsTest, OptionsThatDoNothingAloneAreUsageErrors) {
  // --security-user and --pin-stdin given alone, and --password-stdin together with --no-password,
  // must exit 2 with 905 although stdin holds a line.
  const std::vector<std::vector<std::string>> cases = {
      {"send", "--security-user", "alice", kData + "plan.plt"},
      {"send", "--pin-stdin", kData + "plan.plt"},
      {"private-print", "set", "--password-stdin", "--no-password"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[1]);
    std::vector<std::string> argv{QndvPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessResult r = RunWithInput(argv, Env(), "1234\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("[905] ", 0), 0u) << r.err;
  }
  // Nothing was stored by the refused setting.
  ProcessResult shown = RunWithInput({QndvPath(), "private-print", "show"}, Env(), "");
  // "never set" shows that the refused private-print setting stored nothing.
  EXPECT_NE(shown.out.find("never set"), std::string::npos) << shown.out;
}

}  // namespace
}  // namespace qndv::test
