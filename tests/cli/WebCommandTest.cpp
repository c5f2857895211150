#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrinterSim.h"
#include "TestSupport.h"
#include "XdgOpenStandIn.h"
#include "core/config/ConfigValues.h"

namespace qndv::test {
namespace {

// qndv web against the simulated printer, with a configuration and a temporary folder of
// its own. PATH holds only the stand-in's folder, so no browser ever opens.
class WebCommandTest : public ::testing::Test {
 protected:
  // args is taken by value, so the insertion at its front leaves the caller's vector alone.
  ProcessResult Web(std::vector<std::string> args, int port) {
    args.insert(args.begin(), {QndvPath(), "web"});
    return RunProgram(args, {"TMPDIR=" + tmp.Path(), "XDG_CONFIG_HOME=" + config.Path(),
                             "QNDV_FTP_PORT=" + std::to_string(port), "PATH=" + opener.Folder()});
  }

  TempDir tmp;
  TempDir config;
  XdgOpenStandIn opener;
};

TEST_F(WebCommandTest, PrintsThePageOfThePrintersModel) {
  struct Case {
    const char* host;
    std::vector<std::string> printer;  // simulator options
    std::vector<std::string> args;
    const char* url;
  };
  // The same page name maps to different paths depending on the model. For example, "stamp" gives
  // /web/stamp/register.html for FenmarkR420 but /stamp/register.html for FenmarkR150. IPv6 hosts
  // appear in brackets.
  const Case cases[] = {
      {"127.0.0.1", {"--model", "FenmarkR630"}, {}, "http://127.0.0.1/web/home.html\n"},
      {"::1", {"--model", "FenmarkR630"}, {"--page", "third"}, "http://[::1]/web/jobs.html\n"},
      {"127.0.0.1",
       {"--model", "FenmarkR2"},
       {"--page", "second"},
       "http://127.0.0.1/status.html\n"},
      {"127.0.0.1",
       {"--model", "FenmarkR420", "--stamp"},
       {"--page", "stamp"},
       "http://127.0.0.1/web/stamp/register.html\n"},
      {"::1",
       {"--model", "FenmarkR150", "--stamp"},
       {"--page", "stamp"},
       "http://[::1]/stamp/register.html\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    PrinterSim printer(c.host, c.printer);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--print-url", c.host});
    ProcessResult r = Web(args, printer.Port());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.url);
    EXPECT_EQ(r.err, "");
  }
  // With --print-url the opener runs in no case.
  EXPECT_FALSE(opener.Ran());
}

TEST_F(WebCommandTest, SaysWhyThereIsNoPage) {
  struct Case {
    std::vector<std::string> printer;
    const char* page;
    const char* message;  // how stderr begins
  };
  // Each case pairs simulator options with a page, and the stderr prefix says why no address
  // exists. The reasons are: a model without that page, a simulator started with --no-status, or a
  // model whose stamp page is not offered.
  const Case cases[] = {
      {{"--model", "FenmarkK50"}, "home", "[722] "},
      {{"--no-status"}, "second", "[527] "},
      {{"--no-status"}, "stamp", "[661] "},
      {{"--model", "FenmarkR630"}, "stamp", "[662] "},
      // The button would do nothing; the command tells the model.
      {{"--model", "FenmarkR220", "--stamp"}, "stamp", "[981] The printer model Alder "},
  };
  for (const Case& c : cases) {
    // The trace joins the page and the first simulator option so failing cases can be told apart.
    SCOPED_TRACE(std::string(c.page) + " " + c.printer[0]);
    PrinterSim printer("127.0.0.1", c.printer);
    ProcessResult r = Web({"--page", c.page, "--print-url", "127.0.0.1"}, printer.Port());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
  }
}

TEST_F(WebCommandTest, WithoutHostTheKeptPrinterIsAsked) {
  // Nothing kept yet.
  EXPECT_EQ(Web({"--print-url"}, 1).err.rfind("[164] ", 0), 0u);
  EXPECT_EQ(Web({"--page", "stamp", "--print-url"}, 1).err.rfind("[664] ", 0), 0u);

  {
    // XDG_CONFIG_HOME is set in the test process only inside this block, while WriteText stores
    // the kept printer name. The child sees the same folder through Web().
    ScopedEnv home("XDG_CONFIG_HOME", config.Path());
    // The kept name carries the private-print marker " *", and the expected URL below uses the
    // host without it.
    ASSERT_TRUE(WriteText(ConfigId::PrinterName, "127.0.0.1 *"));
  }
  PrinterSim printer("127.0.0.1", {"--model", "FenmarkR220"});
  ProcessResult r = Web({"--page", "second", "--print-url"}, printer.Port());
  EXPECT_EQ(r.status, 0) << r.err;
  // For FenmarkR220 the "second" page is /web/status.html, while for FenmarkR2 above it was
  // /status.html.
  EXPECT_EQ(r.out, "http://127.0.0.1/web/status.html\n");
}

TEST_F(WebCommandTest, OpensThePageWithTheDesktopsHandler) {
  PrinterSim printer("127.0.0.1", {"--model", "FenmarkR630"});
  // With no --print-url and no opener on PATH yet, the command fails with the [980] prefix.
  ProcessResult none = Web({"127.0.0.1"}, printer.Port());
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err.rfind("[980] ", 0), 0u) << none.err;

  opener.Install();
  ProcessResult r = Web({"127.0.0.1"}, printer.Port());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(opener.Opened(), "1\nhttp://127.0.0.1/web/home.html\n");
}

TEST_F(WebCommandTest, WrongUsageIsRefused) {
  // The four usages are: --page without a value, an unknown page name, two hosts, and --json,
  // which this command does not take. Each exits with 2 and the [905] prefix.
  for (std::vector<std::string> args : {std::vector<std::string>{"--page"},
                                        {"--page", "fourth"},
                                        {"127.0.0.1", "::1"},
                                        {"--json"}}) {
    ProcessResult r = Web(args, 1);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("[905] ", 0), 0u) << r.err;
  }
}

}  // namespace
}  // namespace qndv::test
