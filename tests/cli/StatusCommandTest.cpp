/*
 * Tests the status command against a fake printer that plays back a fixed list of replies, one per
 * step of the conversation. PrinterSaying builds the usual script: greeting, password prompt,
 * login, the status block and the options block. Status puts the program path and command in front
 * of the arguments and points the program at the fake's port through QNDV_FTP_PORT. The tests
 * compare exit status, exact stdout and how stderr begins. Where the program must refuse before
 * talking to the printer, Accepted() shows that the fake took no connection. One test passes a
 * callback that receives the child's pid, so it can signal the running program.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "FakePrinter.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

using Reply = FakePrinter::Reply;

// A printer that logs us in and answers "SS" with `status` and "site OP" with security
// print off.
std::vector<Reply> PrinterSaying(const std::string& statusLines) {
  // The replies are used in order. The status block is wrapped between a "211-" line and "211
  // Concluded", so each line in statusLines must already end in CRLF.
  return {FakePrinter::Text("220 Printer ready\r\n"), FakePrinter::Text("331 Password\r\n"),
          FakePrinter::Text("230 Logged in\r\n"),
          FakePrinter::Text("211-Printer status\r\n" + statusLines + "211 Concluded\r\n"),
          FakePrinter::Text("211-Options\r\nSecurityPrint : OFF\r\n211 Concluded\r\n")};
}

// args and env are taken by value, so putting the program path and "status" in front and adding
// the port variable leave the caller's vectors alone. whileRunning is empty by default.
ProcessResult Status(const FakePrinter& printer, std::vector<std::string> args,
                     std::vector<std::string> env = {},
                     const std::function<void(int)>& whileRunning = {}) {
  args.insert(args.begin(), {QndvPath(), "status"});
  env.push_back("QNDV_FTP_PORT=" + std::to_string(printer.Port()));
  return RunProgram(args, env, whileRunning);
}

TEST(StatusCommand, JsonTellsWhatThePrinterSaid) {
  // The script has no firmware line, and the expected JSON has an empty firmwareVersion.
  FakePrinter printer(PrinterSaying("Model : FenmarkR630\r\nOption : PS/PDF STAMP\r\n"));
  ProcessResult r = Status(printer, {"127.0.0.1", "--json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\"ok\": true, \"address\": \"127.0.0.1\", \"modelCode\": \"Birch\", "
            "\"firmwareVersion\": \"\", \"pdfCapable\": true, \"pdfVersion\": \"1.7\", "
            "\"securityPrint\": false, \"stampCapable\": true, \"resolutionDpi\": 400}\n");
  EXPECT_EQ(r.err, "");
}

TEST(StatusCommand, LinesTellWhatThePrinterSaid) {
  // The fake listens on the IPv6 loopback here, and the line output shows that address in
  // brackets.
  FakePrinter printer(PrinterSaying("Model : FenmarkR410\r\nOption : PS/PDF\r\n"), "::1");
  ProcessResult r = Status(printer, {"::1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Address: [::1]\nModel: Cedar\nPostScript/PDF option: yes (PDF 1.6)\n"
            "Stamp option: no\nSecurity print: on\nResolution: 600 dpi\n");
}

// Both cases end with exit status 1 and still print a full JSON object with ok false. A printer
// that hangs up at once leaves the model code empty. A printer that logs in but answers the status
// command with 500 gives "Others".
TEST(StatusCommand, APrinterThatDoesNotAnswerFails) {
  struct Case {
    const char* what;
    std::vector<Reply> script;
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"hangs up",
       {FakePrinter::Close()},
       "{\"ok\": false, \"address\": \"127.0.0.1\", \"modelCode\": \"\", "
       "\"firmwareVersion\": \"\", \"pdfCapable\": false, \"pdfVersion\": \"\", "
       "\"securityPrint\": false, \"stampCapable\": false, \"resolutionDpi\": 600}\n",
       "[528] "},
      {"not of the family",
       {FakePrinter::Text("220 Ready\r\n"), FakePrinter::Text("331 Password\r\n"),
        FakePrinter::Text("230 Logged in\r\n"), FakePrinter::Text("500 Unknown command\r\n")},
       "{\"ok\": false, \"address\": \"127.0.0.1\", \"modelCode\": \"Others\", "
       "\"firmwareVersion\": \"\", \"pdfCapable\": false, \"pdfVersion\": \"\", "
       "\"securityPrint\": false, \"stampCapable\": false, \"resolutionDpi\": 600}\n",
       "[1053] "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePrinter printer(c.script);
    ProcessResult r = Status(printer, {"127.0.0.1", "--json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.json);
    // rfind(prefix, 0) can only match at index 0, so it returns 0 exactly when stderr begins with
    // the expected message.
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
  }
}

// What the user typed wrong is named before anything is sent.
TEST(StatusCommand, AGluedPortOrAWrongPortVariableIsNamed) {
  // The fake gets an empty script only so that Accepted() can show afterwards that neither case
  // connected.
  FakePrinter printer({});
  struct Case {
    const char* host;
    const char* port;
    const char* message;
  };
  const Case cases[] = {
      {"127.0.0.1:2199", "2199",
       "[1055] \"127.0.0.1:2199\" has a port number attached. Give "
       "the printer as 127.0.0.1, and the port as QNDV_FTP_PORT=2199.\n"},
      {"127.0.0.1", "21x",
       "[1054] QNDV_FTP_PORT is \"21x\", which is not a port number (1 to "
       "65535).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    // RunProgram is called directly instead of Status, so QNDV_FTP_PORT comes from the case and
    // not from the fake.
    ProcessResult r =
        RunProgram({QndvPath(), "status", c.host}, {std::string("QNDV_FTP_PORT=") + c.port});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message);
  }
  EXPECT_EQ(printer.Accepted(), 0);
}

// SIGTERM and SIGHUP end a query that waits for a silent printer as Ctrl-C does.
TEST(StatusCommand, AStopSignalEndsTheQuery) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    FakePrinter printer({FakePrinter::Silence()});
    ProcessResult r = Status(printer, {"127.0.0.1"}, {}, [&](int pid) {
      // The callback polls every 10 ms, up to 500 times (about 5 seconds), until the fake has
      // accepted a connection. The signal then arrives while the program waits on the silent
      // printer, not before it connects. If the time runs out, the signal is sent anyway.
      for (int i = 0; i < 500 && printer.Accepted() == 0; ++i) ::usleep(10000);
      ::kill(pid, signal);
    });
    // The expected exit status is 128 plus the signal number, for example 143 for SIGTERM (15).
    EXPECT_EQ(r.status, 128 + signal);
    EXPECT_EQ(r.err, "[1058] Asking the printer was cancelled.\n");
  }
}

TEST(StatusCommand, TheExtensionFileSetsGenerationAndFirmwareMode) {
  struct Case {
    const char* ini;
    const char* status;
    const char* expected;  // part of the JSON
  };
  const Case cases[] = {
      {"[Version]\n2nd=3\n", "Model : FenmarkR4\r\nS/W Version    : 2.1.0\r\n",
       "\"modelCode\": \"Others\""},
      {"[Version]\n2nd=2\n", "Model : FenmarkR4\r\nS/W Version    : 2.1.0\r\n",
       "\"modelCode\": \"Firth2nd\""},
      {"[FWInst]\nFWInstMODE=1\n", "Model : FenmarkR630\r\nF/W : 2.3.4.5678\r\n",
       "\"firmwareVersion\": \"2.3.4.567\""},
      {"[FWInst]\nFWInstMODE=0\n", "Model : FenmarkR630\r\nF/W : 2.3.4.5678\r\n",
       "\"firmwareVersion\": \"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    // A program folder of its own, installed as the install step does it.
    TempDir home;
    std::vector<std::string> env = {"QNDV_HOME=" + home.Path()};
    // Each case installs into a program folder of its own before writing the extension file there.
    // ASSERT ends the case if installing fails, since everything after it needs the installed
    // folder.
    ASSERT_EQ(RunProgram({QndvPath(), "install-key"}, env).status, 0);
    WriteFile(home / "QNDVExtensionFile.ini", c.ini);
    FakePrinter printer(PrinterSaying(c.status));
    ProcessResult r = Status(printer, {"127.0.0.1", "--json"}, env);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
  }
}

TEST(StatusCommand, PrinterRepliesReachTheTerminalEscaped) {
  TempDir home;
  std::vector<std::string> env = {"QNDV_HOME=" + home.Path()};
  ASSERT_EQ(RunProgram({QndvPath(), "install-key"}, env).status, 0);
  // Firmware mode is turned on so that the firmware line is shown at all.
  WriteFile(home / "QNDVExtensionFile.ini", "[FWInst]\nFWInstMODE=1\n");
  // A firmware version that would set the terminal's title and clear its screen.
  FakePrinter printer(PrinterSaying("Model : FenmarkR630\r\nF/W : 2.3.\x1b]0;x\x07\x1b[2J\r\n"));
  ProcessResult r = Status(printer, {"127.0.0.1"}, env);
  EXPECT_EQ(r.status, 0) << r.err;
  // The version is cut to nine characters before escaping, as in the test above. What remains is
  // "2.3.", the ESC, and "]0;x"; the BEL and the screen-clearing sequence are gone, and the ESC is
  // shown as the text \x1b.
  EXPECT_NE(r.out.find("Firmware version: 2.3.\\x1b]0;x\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
}

TEST(StatusCommand, WrongUsageIsRefused) {
  FakePrinter printer({});
  // The three usages are: no host, two hosts, and an unknown option. Each exits with 2 and the
  // [905] prefix without connecting.
  for (std::vector<std::string> args :
       {std::vector<std::string>{}, {"127.0.0.1", "::1"}, {"--xml", "127.0.0.1"}}) {
    ProcessResult r = Status(printer, args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("[905] ", 0), 0u) << r.err;
  }
  EXPECT_EQ(printer.Accepted(), 0);
}

}  // namespace
}  // namespace qndv::test
