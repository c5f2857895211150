/*
 * Tests UploadJobFile, which sends a local job file into a printer's queue folder over FTP and
 * reports progress through an UploadProgress. The fixture writes a pseudo-random job into a
 * temporary folder and starts a simulated printer that stores uploads under storage_. Each test
 * then checks the UploadStatus and the bytes the printer stored, the progress calls and, where
 * logged, the FTP commands sent. Cases cover the active or passive mode chosen per model, IPv4 and
 * IPv6 hosts, refused logins, a missing queue folder, unreachable printers, cancel, a dropped data
 * connection, an empty job and requests refused before any connection.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ClosedPort.h"
#include "FakePrinter.h"
#include "PrinterSim.h"
#include "TestSupport.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/transport/FtpUpload.h"

namespace qndv {
namespace {

using test::ClosedPort;
using test::FakePrinter;
using test::PrinterSim;
using test::TempDir;

// The step size the upload must report in Start. It then calls Advance once per block of this
// size.
constexpr std::uint64_t kBlock = 4096;

/// Records what the upload reports; Cancel is pressed once `cancelAfterSteps` steps
/// have gone (0: never).
class RecordingProgress : public UploadProgress {
 public:
  void Start(std::uint64_t total, std::uint32_t step) override {
    ++starts;
    startTotal = total;
    startStep = step;
  }
  void Advance(std::uint64_t count) override { steps += static_cast<int>(count); }
  void Complete() override { ++completes; }
  // Cancel is reported once the counted steps reach the limit, so a limit of 1 stops the upload
  // after the first Advance.
  bool IsCancelled() override { return cancelAfterSteps > 0 && steps >= cancelAfterSteps; }

  int cancelAfterSteps = 0;
  int starts = 0;
  int steps = 0;
  int completes = 0;
  std::uint64_t startTotal = 0;
  std::uint32_t startStep = 0;
};

/// A job of a few megabytes, not a whole number of blocks, of every byte value
/// (line ends, NUL, ESC), so that a lost, repeated or altered block shows.
std::string JobBytes() {
  // The fixed seed gives the same bytes on every run. The size, 3145728 + 1234 = 3146962 bytes,
  // fills 768 whole blocks and a partial 769th.
  std::mt19937 random(4);
  std::string bytes(3 * 1024 * 1024 + 1234, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// True when the prefix starts the text or starts a line after a newline. A prefix that runs past
// the end of the text does not match.
bool HasLineStartingWith(const std::string& text, const std::string& prefix) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, prefix.size(), prefix) == 0) return true;
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return false;
}

class FtpUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storage_ = dir_ / "printer";
    jobFile_ = dir_ / "job.pjl";
    job_ = JobBytes();
    test::WriteFile(jobFile_, job_);
  }

  // Every request logs in with the same user and password into queue folder plt03p. Tests change
  // single fields afterwards.
  UploadRequest Request(const std::string& host, int port, const std::string& model) const {
    UploadRequest r;
    r.host = host;
    r.port = port;
    r.userName = "Dravelle";
    r.password = "QZ";
    r.modelCode = model;
    r.remoteDirectory = "plt03p";
    r.remoteFile = "plan.plt.pjl";
    r.localFile = jobFile_;
    return r;
  }

  /// The simulated printer on `host`, its uploads in storage_.
  std::unique_ptr<PrinterSim> Printer(const std::string& host,
                                      std::vector<std::string> options = {}) const {
    options.insert(options.end(), {"--storage", storage_});
    return std::make_unique<PrinterSim>(host, options);
  }

  // Division rounded up: 769 blocks for the default job.
  std::uint64_t Blocks() const { return (job_.size() + kBlock - 1) / kBlock; }

  TempDir dir_;
  std::string storage_;
  std::string jobFile_;
  std::string job_;
  RecordingProgress progress_;
};

struct ModeCase {
  std::string name;
  std::string host;
  std::string model;
  std::string remoteFile;
  bool passive;
};
// Prints the case by its name in test output.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class FtpUploadModeTest : public FtpUploadTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FtpUploadModeTest, StoresTheJobByteForByteInTheModelsMode) {
  const ModeCase& c = GetParam();
  const std::string transcript = dir_ / "commands.txt";
  // Both "::1" and the bracketed "[::1]" are served by a printer listening on the IPv6 loopback.
  auto printer = Printer(c.host == "127.0.0.1" ? c.host : "::1", {"--log-commands", transcript});
  UploadRequest request = Request(c.host, printer->Port(), c.model);
  request.remoteFile = c.remoteFile;

  const UploadResult result = UploadJobFile(request, progress_);
  ASSERT_EQ(result.status, UploadStatus::kSent) << result.detail;

  EXPECT_EQ(result.detail, "");
  EXPECT_EQ(result.bytesSent, job_.size());
  const std::string stored = storage_ + "/plt03p/" + c.remoteFile;
  ASSERT_TRUE(test::FileExists(stored));
  EXPECT_TRUE(test::ReadFile(stored) == job_) << "the printer holds other bytes";
  EXPECT_EQ(progress_.starts, 1);
  EXPECT_EQ(progress_.startTotal, job_.size());
  EXPECT_EQ(progress_.startStep, kBlock);
  // One Advance per 4096-byte block, the partial last block included.
  EXPECT_EQ(static_cast<std::uint64_t>(progress_.steps), Blocks());
  EXPECT_EQ(progress_.completes, 1);

  const std::string commands = test::ReadFile(transcript);
  // EPSV or PASV in the log marks passive mode, and EPRT or PORT active mode. Exactly one kind
  // must appear, the transfer must use binary type only, and the folder and file names must reach
  // CWD and STOR unchanged.
  const bool passive =
      HasLineStartingWith(commands, "EPSV") || HasLineStartingWith(commands, "PASV");
  const bool active =
      HasLineStartingWith(commands, "EPRT") || HasLineStartingWith(commands, "PORT");
  EXPECT_EQ(passive, c.passive) << commands;
  EXPECT_EQ(active, !c.passive) << commands;
  EXPECT_TRUE(HasLineStartingWith(commands, "TYPE I\n")) << commands;
  EXPECT_FALSE(HasLineStartingWith(commands, "TYPE A")) << commands;
  EXPECT_TRUE(HasLineStartingWith(commands, "CWD plt03p\n")) << commands;
  EXPECT_TRUE(HasLineStartingWith(commands, "STOR " + c.remoteFile + "\n")) << commands;
}

// The model decides the mode, and an empty model code falls back to active mode. A file name with
// spaces, #, %, ? and a non-ASCII letter must reach the printer as it is.
INSTANTIATE_TEST_SUITE_P(
    HostsAndModels, FtpUploadModeTest,
    ::testing::Values(ModeCase{"ActiveIpv4", "127.0.0.1", "Birch", "plan.plt.pjl", false},
                      ModeCase{"PassiveIpv4", "127.0.0.1", "Alder", "plan.plt.pjl", true},
                      ModeCase{"ActiveIpv6OddName", "::1", "Birch", "Plan 2 #%?ü.pjl", false},
                      ModeCase{"PassiveIpv6OddName", "::1", "Alder", "Plan 2 #%?ü.pjl", true},
                      ModeCase{"ActiveBracketedIpv6", "[::1]", "Cedar", "plan.plt.pjl", false},
                      ModeCase{"ActiveUnknownModel", "127.0.0.1", "", "plan.plt.pjl", false}),
    [](const auto& info) { return info.param.name; });

struct LoginCase {
  std::string name;
  std::vector<std::string> options;
};
void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }

class FtpUploadLoginTest : public FtpUploadTest, public ::testing::WithParamInterface<LoginCase> {};

// A printer that refuses every login and one that expects another password both give
// kLoginRefused. The detail is a single line, no progress step happens and nothing is stored.
TEST_P(FtpUploadLoginTest, RefusedLoginIsItsOwnKind) {
  auto printer = Printer("127.0.0.1", GetParam().options);

  const UploadResult result =
      UploadJobFile(Request("127.0.0.1", printer->Port(), "Birch"), progress_);

  EXPECT_EQ(result.status, UploadStatus::kLoginRefused) << result.detail;
  EXPECT_NE(result.detail, "");
  EXPECT_EQ(result.detail.find('\n'), std::string::npos) << "one line: " << result.detail;
  EXPECT_EQ(progress_.steps, 0);
  EXPECT_EQ(progress_.completes, 0);
  EXPECT_FALSE(test::FileExists(storage_ + "/plt03p/plan.plt.pjl"));
}

INSTANTIATE_TEST_SUITE_P(Printers, FtpUploadLoginTest,
                         ::testing::Values(LoginCase{"RefusesEveryone", {"--refuse-login"}},
                                           LoginCase{"OtherPassword", {"--password", "XY"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FtpUploadTest, MissingQueueFolderIsItsOwnKindAndIsNotCreated) {
  // The printer is started with --queues 3,5, which do not include plt04p. The upload reports
  // kQueueFolderMissing and the printer does not create the folder.
  auto printer = Printer("127.0.0.1", {"--queues", "3,5"});
  UploadRequest request = Request("127.0.0.1", printer->Port(), "Birch");
  request.remoteDirectory = "plt04p";

  const UploadResult result = UploadJobFile(request, progress_);

  EXPECT_EQ(result.status, UploadStatus::kQueueFolderMissing) << result.detail;
  EXPECT_NE(result.detail, "");
  EXPECT_FALSE(test::FileExists(storage_ + "/plt04p"));
  EXPECT_EQ(progress_.completes, 0);
}

enum class Absent { NothingListens, ConnectionsDropped, NeverGreets };

class FtpUploadUnreachableTest : public FtpUploadTest,
                                 public ::testing::WithParamInterface<Absent> {};

// Three ways a printer can be unreachable. A bound port that does not listen refuses the
// connection. A full accept queue drops the request, so the one-second connect timeout bounds the
// wait. A fake printer that stays silent never sends its greeting. Each gives kUnreachable before
// progress starts.
TEST_P(FtpUploadUnreachableTest, PrinterThatCannotBeReachedIsReportedAsSuch) {
  ClosedPort socket;
  std::unique_ptr<FakePrinter> silent;
  int port = socket.Port();
  // In the silent case the ClosedPort is still built but goes unused, since the port is taken from
  // the fake printer instead.
  if (GetParam() == Absent::ConnectionsDropped) socket.ListenWithFullQueue();
  if (GetParam() == Absent::NeverGreets) {
    silent = std::make_unique<FakePrinter>(std::vector{FakePrinter::Silence()});
    port = silent->Port();
  }
  UploadRequest request = Request("127.0.0.1", port, "Birch");
  request.connectTimeout = std::chrono::seconds(1);

  const UploadResult result = UploadJobFile(request, progress_);

  EXPECT_EQ(result.status, UploadStatus::kUnreachable) << result.detail;
  EXPECT_EQ(progress_.starts, 0);
}

// Names each parameter for test output. The empty string after the switch is reached only for a
// value outside the enum.
std::string AbsentName(const ::testing::TestParamInfo<Absent>& info) {
  switch (info.param) {
    case Absent::NothingListens:
      return "NothingListens";
    case Absent::ConnectionsDropped:
      return "ConnectionsDropped";
    case Absent::NeverGreets:
      return "NeverGreets";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Printers, FtpUploadUnreachableTest,
                         ::testing::Values(Absent::NothingListens, Absent::ConnectionsDropped,
                                           Absent::NeverGreets),
                         AbsentName);

class FtpUploadByModelTest : public FtpUploadTest,
                             public ::testing::WithParamInterface<std::string> {};

// Cancel breaks the transfer off: the printer sees an incomplete upload, never a short
// job that it would print.
TEST_P(FtpUploadByModelTest, CancelBreaksTheTransferOffAsIncomplete) {
  auto printer = Printer("127.0.0.1");
  // Cancel comes after the first block. Fewer than all blocks are counted and Complete is never
  // called. If the printer stored anything, it is shorter than the job.
  progress_.cancelAfterSteps = 1;

  const UploadResult result =
      UploadJobFile(Request("127.0.0.1", printer->Port(), GetParam()), progress_);

  EXPECT_EQ(result.status, UploadStatus::kCancelled) << result.detail;
  EXPECT_GE(progress_.steps, 1);
  EXPECT_LT(static_cast<std::uint64_t>(progress_.steps), Blocks());
  EXPECT_EQ(progress_.completes, 0);
  const std::string stored = storage_ + "/plt03p/plan.plt.pjl";
  if (test::FileExists(stored)) {
    EXPECT_LT(std::filesystem::file_size(stored), job_.size()) << "the whole job went";
  }
  // The printer's own output must log the upload as incomplete and never as received.
  EXPECT_TRUE(printer->WaitForOutput("incomplete plt03p/plan.plt.pjl")) << printer->Output();
  EXPECT_EQ(printer->Output().find("received plt03p/plan.plt.pjl"), std::string::npos)
      << printer->Output();
}

TEST_P(FtpUploadByModelTest, DroppedDataConnectionIsABrokenTransfer) {
  // With --drop-after 100000 the upload ends as kTransferBroken. bytesSent stays below the job's
  // size, while bytesTotal still reports the whole size.
  auto printer = Printer("127.0.0.1", {"--drop-after", "100000"});

  const UploadResult result =
      UploadJobFile(Request("127.0.0.1", printer->Port(), GetParam()), progress_);

  EXPECT_EQ(result.status, UploadStatus::kTransferBroken) << result.detail;
  EXPECT_NE(result.detail, "");
  EXPECT_LT(result.bytesSent, job_.size());
  EXPECT_EQ(result.bytesTotal, job_.size());
  // libcurl 7.88 leaves a stray complaint about the active-mode listener behind.
  EXPECT_EQ(result.detail.find("inet_ntop"), std::string::npos) << result.detail;
  EXPECT_EQ(progress_.completes, 0);
}

INSTANTIATE_TEST_SUITE_P(ActiveAndPassive, FtpUploadByModelTest,
                         ::testing::Values("Birch", "Alder"),
                         [](const auto& info) { return info.param; });

// An empty job still gives one Start and one Complete with no Advance, and the printer stores an
// empty file.
TEST_F(FtpUploadTest, EmptyJobIsStoredAndCompleted) {
  auto printer = Printer("127.0.0.1");
  test::WriteFile(jobFile_, "");

  const UploadResult result =
      UploadJobFile(Request("127.0.0.1", printer->Port(), "Birch"), progress_);
  ASSERT_EQ(result.status, UploadStatus::kSent) << result.detail;

  EXPECT_EQ(test::ReadFile(storage_ + "/plt03p/plan.plt.pjl"), "");
  EXPECT_EQ(progress_.starts, 1);
  EXPECT_EQ(progress_.steps, 0);
  EXPECT_EQ(progress_.completes, 1);
}

struct RefusedCase {
  std::string name;
  std::string host;
  std::string userName;
  bool jobMissing;
  UploadStatus status;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class FtpUploadRefusedTest : public FtpUploadTest,
                             public ::testing::WithParamInterface<RefusedCase> {};

// Nothing is sent when the request itself is unusable: no text of the user's can reach
// the printer as a command of its own.
TEST_P(FtpUploadRefusedTest, UnusableRequestFailsBeforeConnecting) {
  const RefusedCase& c = GetParam();
  // The target is a closed port, so a request that did get as far as connecting would fail as
  // refused, not with the status each case expects.
  ClosedPort socket;
  UploadRequest request = Request(c.host, socket.Port(), "Birch");
  request.userName = c.userName;
  if (c.jobMissing) request.localFile = dir_ / "missing.pjl";

  const UploadResult result = UploadJobFile(request, progress_);

  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(progress_.starts, 0);
}

// A missing job file gives kLocalFileUnreadable. A host that is empty, holds a slash, a user part,
// or a zone outside brackets gives kInvalidHost. A CR LF inside the user name gives kInvalidLogin.
INSTANTIATE_TEST_SUITE_P(
    Requests, FtpUploadRefusedTest,
    ::testing::Values(
        RefusedCase{"JobFileMissing", "127.0.0.1", "Dravelle", true,
                    UploadStatus::kLocalFileUnreadable},
        RefusedCase{"EmptyHost", "", "Dravelle", false, UploadStatus::kInvalidHost},
        RefusedCase{"HostWithPath", "printer/../x", "Dravelle", false, UploadStatus::kInvalidHost},
        RefusedCase{"HostWithUser", "me@printer", "Dravelle", false, UploadStatus::kInvalidHost},
        RefusedCase{"ZoneOutsideIpv6", "printer%eth0", "Dravelle", false,
                    UploadStatus::kInvalidHost},
        RefusedCase{"CommandInUserName", "127.0.0.1", "Dravelle\r\nDELE plan", false,
                    UploadStatus::kInvalidLogin}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qndv
