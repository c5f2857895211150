/*
 * Runs qndv send against a printer simulator on a local port and checks which send values are kept
 * in the user configuration, read back with LoadKeptValues. The fixture gives the child a program
 * folder and a config folder of its own. Its ScopedEnv members set the same QNDV_HOME and
 * XDG_CONFIG_HOME in this process, so LoadKeptValues reads the files the child wrote. A send that
 * reached the printer updates the kept values, and each refused send must leave them as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PrinterSim.h"
#include "TestSupport.h"
#include "core/config/KeptValues.h"

namespace qndv::test {
namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(QNDV_TEST_DATA) + "/cli/";

// qndv send with a program folder of its own (so its printer list is the test's) and
// a user configuration of its own; the kept values are read back as the program reads them.
class KeptSendValuesTest : public ::testing::Test {
 protected:
  // Copies the installed program files into the temporary home so the child sees a full program
  // folder. The copy is recursive so that a folder among these names comes with its contents.
  KeptSendValuesTest() {
    for (const char* name : {"PrinterSetting", "QNDVExtensionFile.ini", "Res.ini", "machine.reg"}) {
      fs::copy(fs::path(QNDV_PROGRAM_DIR) / name, fs::path(home.Path()) / name,
               fs::copy_options::recursive);
    }
    // Each test starts with an empty printer list and adds the printers it needs.
    Printers("");
  }

  void Printers(const std::string& entries) {
    WriteFile(home / "QNDVUserConfig.ini", "[Printer Name]\n" + entries + "[Owner Name]\n");
  }

  ProcessResult Qndv(const std::vector<std::string>& args, int port) {
    std::vector<std::string> argv{QndvPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    // QNDV_FTP_PORT points the child at the given port. The tests pass port 1 where nothing must
    // answer.
    return RunProgram(argv, {"TMPDIR=" + tmp.Path(), "XDG_CONFIG_HOME=" + config.Path(),
                             "QNDV_HOME=" + home.Path(), "QNDV_FTP_PORT=" + std::to_string(port)});
  }

  TempDir home;
  TempDir tmp;
  TempDir config;
  TempDir storage;
  // Members are built in declaration order, so home and config already exist when their paths are
  // read here.
  ScopedEnv programHome{"QNDV_HOME", home.Path()};
  ScopedEnv configHome{"XDG_CONFIG_HOME", config.Path()};
};

TEST_F(KeptSendValuesTest, OnlyASendThatReachedThePrinterIsKept) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path()});
  const std::string prn = fs::canonical(kData + "../jobcompose/full.prn").string();
  // Given relative to the folder qndv runs in, kept absolute.
  const std::string relative = fs::relative(prn).string();
  // The relative form must contain a '/', so it goes through folders rather than being a bare
  // name. The check at 156 then proves qndv kept it as the absolute path prn.
  ASSERT_EQ(relative.find('/') == std::string::npos, false);
  ProcessResult first = Qndv(
      {"send", "-P", "127.0.0.1", "-q", "7", "-u", "Drafting", "-s", relative, kData + "plan.plt"},
      printer.Port());
  ASSERT_EQ(first.status, 0) << first.err;
  KeptValues kept = LoadKeptValues();
  EXPECT_EQ(kept.printerName, "127.0.0.1");
  EXPECT_EQ(kept.ownerName, "Drafting");
  EXPECT_EQ(kept.printerNo, 7);
  EXPECT_EQ(kept.printerSetting, prn);

  struct Refused {
    std::vector<std::string> options;
    int port;  // 1: nothing listens there
    const char* message;
  };
  // Each case fails in its own way: printer number 100 (254), an unknown setting "Nope" (480), and
  // a valid job sent to port 1, where no printer answers (1051). None of them may change what the
  // first send kept.
  const Refused refused[] = {
      {{"-q", "100", "-u", "Other"}, printer.Port(), "[254] "},
      {{"-s", "Nope", "-u", "Other"}, printer.Port(), "[480] "},
      {{"-P", "127.0.0.1", "-q", "3", "-u", "Other", "-s", kData + "../jobcompose/full.prn"},
       1,
       "[1051] "},
  };
  for (const Refused& r : refused) {
    std::vector<std::string> args{"send"};
    args.insert(args.end(), r.options.begin(), r.options.end());
    args.push_back(kData + "plan.plt");
    ProcessResult run = Qndv(args, r.port);
    SCOPED_TRACE(run.err);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(r.message), std::string::npos);
    KeptValues after = LoadKeptValues();
    EXPECT_EQ(after.ownerName, "Drafting");
    EXPECT_EQ(after.printerNo, 7);
    EXPECT_EQ(after.printerSetting, prn);
  }
  // The next send still finds everything it needs.
  ProcessResult again = Qndv({"send", kData + "part.mgl"}, printer.Port());
  // This send has no -P, -q, -u or -s, so it relies wholly on the kept values. The storage folder
  // plt07p shows that kept printer number 7 was used.
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(FileExists(storage / "plt07p/part.mgl.pjl"));
}

TEST_F(KeptSendValuesTest, WithoutAKeptPrinterTheFirstListedIsUsedAndWithoutAListTheUserIsTold) {
  const std::vector<std::string> job{"send",
                                     "-u",
                                     "Drafting",
                                     "-q",
                                     "2",
                                     "-s",
                                     kData + "../jobcompose/full.prn",
                                     kData + "plan.plt"};
  // The printer list is empty and nothing was kept yet, so qndv must stop with 1100 and point the
  // user to -P. Port 1 would also fail any connection attempt.
  ProcessResult none = Qndv(job, 1);
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("[1100] "), std::string::npos) << none.err;
  EXPECT_NE(none.err.find("-P"), std::string::npos) << none.err;

  PrinterSim printer("127.0.0.1", {"--storage", storage.Path()});
  Printers("127.0.0.1=0\n127.0.0.2=0\n");
  ProcessResult listed = Qndv(job, printer.Port());
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_TRUE(FileExists(storage / "plt02p/plan.plt.pjl"));
}

}  // namespace
}  // namespace qndv::test
