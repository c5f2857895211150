#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "PrinterSim.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

const std::string kData = std::string(QNDV_TEST_DATA) + "/cli/";

// Bytes the printer holds of `path` so far; 0 when there is no file yet.
long long SizeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

// SIGTERM (kill's default) and SIGHUP (a closed terminal) stop a send as Ctrl-C does:
// the upload under way is broken off so that the printer sees it incomplete, no job
// file is left, and qndv says so and ends with 128 + the signal.
TEST(SendSignal, AStopSignalDuringTheUploadLeavesNothingAndNoWholeJob) {
  TempDir work;
  const std::string payload = work / "big.plt";
  WriteFile(payload, std::string(16 * 1024 * 1024, 'x'));
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    TempDir tmp;
    TempDir config;
    TempDir storage;
    // A printer slow enough for the signal to come while it takes the job.
    PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--read-limit", "4000000"});
    const std::string stored = storage / "plt03p/big.plt.pjl";
    ProcessResult r = RunProgram({QndvPath(), "send", "-P", "127.0.0.1", "-q", "3", "-u",
                                  "Drafting", "-s", kData + "../jobcompose/full.prn", payload},
                                 {"TMPDIR=" + tmp.Path(), "XDG_CONFIG_HOME=" + config.Path(),
                                  "QNDV_FTP_PORT=" + std::to_string(printer.Port())},
                                 [&](int pid) {
                                   for (int i = 0; i < 2000 && SizeOf(stored) == 0; ++i)
                                     ::usleep(5000);
                                   ::kill(pid, signal);
                                 });
    EXPECT_EQ(r.status, 128 + signal) << r.err;
    EXPECT_NE(r.err.find("[1057] "), std::string::npos) << r.err;
    EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());
    EXPECT_TRUE(FilesStartingWith(tmp.Path(), "QNV").empty());
    EXPECT_TRUE(printer.WaitForOutput("incomplete plt03p/big.plt.pjl")) << printer.Output();
    EXPECT_EQ(printer.Output().find("received plt03p/big.plt.pjl"), std::string::npos);
  }
}

}  // namespace
}  // namespace qndv::test
