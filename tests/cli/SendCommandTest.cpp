/*
 * Runs the qndv program's send and send-settings commands against a PrinterSim simulated printer
 * and checks what the printer stores and what the program reports on stderr. The fixture's Qndv
 * helper puts the program path in front of the arguments and passes TMPDIR, XDG_CONFIG_HOME and
 * QNDV_FTP_PORT. These point at the fixture's own folders and at the simulator's port, so each
 * test starts with an empty configuration and a private temporary folder. Stored reads what the
 * simulator kept under storage. ExpectNoJobFileLeft looks in tmp for job files that were left
 * behind. Most tests start one simulator per case, and NothingSentSaysWhy shares one simulator
 * across all of its cases.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PrinterSim.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

// Base folder of the CLI test inputs; paths such as "../jobcompose/full.prn" climb from it into a
// sibling data folder.
const std::string kData = std::string(QNDV_TEST_DATA) + "/cli/";

// qndv send against the simulated printer, with a configuration and a temporary
// folder of its own.
class SendCommandTest : public ::testing::Test {
 protected:
  ProcessResult Qndv(const std::vector<std::string>& args, int port) {
    std::vector<std::string> argv{QndvPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, {"TMPDIR=" + tmp.Path(), "XDG_CONFIG_HOME=" + config.Path(),
                             "QNDV_FTP_PORT=" + std::to_string(port)});
  }
  // The name is relative to storage as queue folder then job file, for example
  // "plt03p/plan.plt.pjl": the input's file name with ".pjl" added.
  std::string Stored(const std::string& name) { return ReadFile(storage / name); }
  // Any file in TMPDIR starting with "KWT" after a run means a job file outlived the command that
  // made it.
  void ExpectNoJobFileLeft() { EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty()); }

  // Given as TMPDIR, so ExpectNoJobFileLeft looks in this folder.
  TempDir tmp;
  // Given as XDG_CONFIG_HOME and kept for the whole test, so values saved by one run are read by
  // the next.
  TempDir config;
  // The simulator's storage; its queue folders such as plt03p are where uploaded jobs land.
  TempDir storage;
  // Scratch output of the test itself, such as the composed job.pjl.
  TempDir work;
};

// The upload must be byte for byte what compose writes, over both IPv4 and IPv6 loopback.
TEST_F(SendCommandTest, PrinterGetsExactlyTheComposedJob) {
  struct Case {
    const char* host;
    const char* model;      // as the printer names itself
    const char* modelCode;  // what the program makes of it
  };
  // Alder uploads in passive mode, every other model in active mode.
  const Case cases[] = {{"127.0.0.1", "FenmarkR630", "Birch"},
                        {"::1", "FenmarkR630", "Birch"},
                        {"127.0.0.1", "FenmarkR220", "Alder"},
                        {"::1", "FenmarkR220", "Alder"}};
  // All cases share storage, so each round overwrites the stored job and compares only its own
  // upload.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " " + c.model);
    PrinterSim printer(c.host, {"--model", c.model, "--storage", storage.Path()});
    ProcessResult sent =
        Qndv({"send", "--ticket", kData + "older.ini", "-P", c.host}, printer.Port());
    ASSERT_EQ(sent.status, 0) << sent.err;
    // compose is passed the port like every Qndv call, although it only writes a file.
    ProcessResult composed = Qndv({"compose", "--ticket", kData + "older.ini", "--model",
                                   c.modelCode, "-o", work / "job.pjl"},
                                  printer.Port());
    ASSERT_EQ(composed.status, 0) << composed.err;
    // Both runs use the same ticket, so the stored job and job.pjl must match exactly.
    EXPECT_EQ(Stored("plt03p/plan.plt.pjl"), ReadFile(work / "job.pjl"));
    ExpectNoJobFileLeft();
  }
}

// The first send sets host, -q 7, owner and settings file; the second gives only a file, so its
// job must carry the kept values: queue folder plt07p (as -q 3 gives plt03p elsewhere), owner
// Drafting and full.prn's rear tray.
TEST_F(SendCommandTest, LaterSendsTakeTheKeptValues) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path()});
  ProcessResult first = Qndv({"send", "-P", "127.0.0.1", "-q", "7", "-u", "Drafting", "-s",
                              kData + "../jobcompose/full.prn", kData + "plan.plt"},
                             printer.Port());
  ASSERT_EQ(first.status, 0) << first.err;
  // No -P here either, so the host also has to come from the kept configuration.
  ProcessResult second = Qndv({"send", kData + "part.mgl"}, printer.Port());
  ASSERT_EQ(second.status, 0) << second.err;
  std::string job = Stored("plt07p/part.mgl.pjl");
  EXPECT_NE(job.find("@PJL DEFAULT OWNER = \"Drafting\"\n"), std::string::npos);
  EXPECT_NE(job.find("@PJL DEFAULT OUTPUTTRAY = REAR\n"), std::string::npos);  // full.prn
}

// With --yes, send-settings uploads a job of settings only, named SetupPrint.pjl, into the queue
// folder of -q 3.
TEST_F(SendCommandTest, SettingsOnlyJobAsksThePrinterToPrintItsSettings) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--model", "FenmarkR410"});
  ProcessResult r = Qndv({"send-settings", "--yes", "-P", "127.0.0.1", "-q", "3", "-u", "Admin",
                          "-s", kData + "../jobcompose/full.prn"},
                         printer.Port());
  ASSERT_EQ(r.status, 0) << r.err;
  std::string job = Stored("plt03p/SetupPrint.pjl");
  EXPECT_NE(job.find("@PJL DEFAULT MEDIASOURCE = AUTO\n"), std::string::npos);
  // The inquiry must come directly before EOJ, so the printer prints its current settings as the
  // job's last step.
  EXPECT_NE(job.find("@PJL INQUIRE LPARM : PS/PDF IPARM : PRINT CURRENT\n@PJL EOJ"),
            std::string::npos);
  ExpectNoJobFileLeft();

  // Not confirmed: nothing is sent.
  ProcessResult no = Qndv({"send-settings"}, printer.Port());
  // Without --yes and with no terminal to answer at, the run ends with status 1 and message 638.
  EXPECT_EQ(no.status, 1);
  EXPECT_NE(no.err.find("[638] "), std::string::npos);
}

// Each failure kind must end with status 1, its own message number on stderr and no job file left
// in tmp.
TEST_F(SendCommandTest, FailuresAreReportedAndLeaveNoJobFile) {
  struct Case {
    const char* what;
    std::vector<std::string> printerOptions;
    bool printerRuns;
    std::string message;  // what stderr holds
  };
  // "--queues 5" gives a printer without plt03p, which -q 3 asks for; "--drop-after 1000" cuts the
  // connection during the transfer; the last case expects the host and port in its text.
  const Case cases[] = {
      {"refused login", {"--refuse-login"}, true, "[531] "},
      {"missing queue folder",
       {"--queues", "5"},
       true,
       "[1060] The printer has no queue folder plt03p. "},
      {"dropped connection", {"--drop-after", "1000"}, true, "[1061] "},
      {"unsupported model", {"--model", "FenmarkK50"}, true, "[722] "},
      {"no printer", {}, false, "[1051] 127.0.0.1 refused the connection on port 1. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh storage per case keeps one case's queue folders out of the next.
    TempDir caseStorage;  // queue folders of this printer only
    std::vector<std::string> options = c.printerOptions;
    options.insert(options.end(), {"--storage", caseStorage.Path()});
    // The simulator starts in every case; for "no printer" only the port the program is told
    // changes.
    PrinterSim printer("127.0.0.1", options);
    int port = printer.Port();
    if (!c.printerRuns) port = 1;  // nothing listens there
    ProcessResult r = Qndv({"send", "-P", "127.0.0.1", "-q", "3", "-u", "Drafting", "-s",
                            kData + "../jobcompose/full.prn", kData + "plan.plt"},
                           port);
    // The stderr text is streamed on failure so a mismatch shows what the program actually said.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_FALSE(r.err.empty());
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    ExpectNoJobFileLeft();
  }
}

// The report ends with the byte count of what the printer stored; for example, a 2048-byte job
// must read "2048 bytes.".
TEST_F(SendCommandTest, ASentJobIsReported) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path()});
  ProcessResult r = Qndv({"send", "-P", "127.0.0.1", "-q", "3", "-u", "Drafting", "-s",
                          kData + "../jobcompose/full.prn", kData + "plan.plt"},
                         printer.Port());
  ASSERT_EQ(r.status, 0) << r.err;
  std::string sent = Stored("plt03p/plan.plt.pjl");
  EXPECT_NE(r.err.find("[1005] Sent plan.plt.pjl to 127.0.0.1, queue folder plt03p: " +
                       std::to_string(sent.size()) + " bytes.\n"),
            std::string::npos)
      << r.err;
}

// Every send that ends without the printer having a job says why, with a message.
TEST_F(SendCommandTest, NothingSentSaysWhy) {
  // Inputs of the PDF tests, such as no-catalog.pdf.
  const std::string pdfData = std::string(QNDV_TEST_DATA) + "/pdf/";
  ::mkdir((work / "Documents").c_str(), 0755);  // the PDF work folder goes below it
  // The page tree has empty Kids and Count -3, so the file parses but yields no page.
  WriteFile(work / "negative.pdf",
            "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n"
            "<< /Type /Pages /Kids [] /Count -3 >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n");
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> messages;  // in this order on stderr
  };
  // Each messages list must appear on stderr in the order given.
  const Case cases[] = {
      // A PDF whose page tree counts no page cannot be converted: the only file is left out.
      {{"send", "--yes", work / "negative.pdf"}, {"[683] ", "[1001] "}},
      {{"send", "--yes", pdfData + "no-catalog.pdf"}, {"[683] ", "[1001] "}},
      // No terminal to answer at: the answer is no.
      {{"send", work / "negative.pdf", kData + "plan.plt"}, {"[683] ", "[1000] "}},
      {{"send-settings", "-s", kData + "../jobcompose/full.prn"}, {"[638] ", "[1000] "}},
      // Private print asked at print time, with no terminal to ask at and no values given.
      {{"send", "-P", "127.0.0.1 *", kData + "plan.plt"}, {"[1004] ", "[631] "}},
      {{"send", work / "absent.plt"}, {"[1002] "}},
      {{"send", work.Path()}, {"[1003] "}},
  };
  // One simulator for every case: because none may store anything, the shared plt03p stays empty
  // throughout.
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--model", "FenmarkR630"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> args = c.args;
    // The common options go right after the command word, ahead of the case's own arguments.
    args.insert(args.begin() + 1, {"-P", "127.0.0.1", "-q", "3", "-u", "Drafting"});
    std::vector<std::string> argv{QndvPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    // HOME is work, so the PDF work folder falls under work/Documents; the run has no terminal.
    ProcessResult r = RunProgram(
        argv, {"HOME=" + work.Path(), "TMPDIR=" + tmp.Path(), "XDG_CONFIG_HOME=" + config.Path(),
               "QNDV_FTP_PORT=" + std::to_string(printer.Port())});
    EXPECT_EQ(r.status, 1) << r.err;
    // at moves forward with each find, so each message must follow the one before it; once one is
    // missing, at is npos and every later find fails too.
    size_t at = 0;
    for (const std::string& m : c.messages) {
      at = r.err.find(m, at);
      EXPECT_NE(at, std::string::npos) << m << " in " << r.err;
    }
    // An empty prefix matches every file, so this checks that plt03p holds nothing at all.
    EXPECT_TRUE(FilesStartingWith(storage / "plt03p", "").empty());
    ExpectNoJobFileLeft();
  }
}

// Port 21 is passed with no simulator running: --help must succeed without any upload, and its
// text must name QNDV_FTP_PORT.
TEST_F(SendCommandTest, HelpExplainsTheCommands) {
  for (const char* command : {"send", "send-settings"}) {
    ProcessResult r = Qndv({command, "--help"}, 21);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("QNDV_FTP_PORT"), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace qndv::test
