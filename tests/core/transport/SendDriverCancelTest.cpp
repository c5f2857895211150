/*
 * Checks that Cancel stops the send driver in each stage it can be in: querying the printer,
 * rendering PDF pages, composing the job and uploading it, and that destroying the driver
 * mid-upload ends the upload too. A CancellingUserInterface presses Cancel the first time a
 * per-test condition holds and records when; each test then measures the time from that press to
 * the end of the command and checks that no job or converted file remains in TMPDIR. The fixture
 * points TMPDIR, HOME and XDG_CONFIG_HOME at temporary folders so that everything the send writes
 * lands where ExpectNothingLeft looks. One further test checks that a second print or setup
 * command is refused with kSendBusy while an upload is still running.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

#include "FakePrinter.h"
#include "PdfText.h"
#include "PrinterSim.h"
#include "StatusDialogue.h"
#include "TestSupport.h"
#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
#include "core/errorlog/ErrorLog.h"
#include "core/joblist/CPrintJob.h"
#include "core/pdf/ConvertWorkFolder.h"
#include "core/pdf/HandlePrinterDriver.h"
#include "core/pdf/PDFConverter.h"
#include "core/transport/SendDriver.h"

namespace qndv::test {
namespace {

using Clock = std::chrono::steady_clock;

// Test data folder of the command-line tests; the settings choice steps from it into the job
// composition data.
const std::string kData = std::string(QNDV_TEST_DATA) + "/cli/";
// Cancel must end every stage within half a second; the tests only catch a stage that
// does not end at all, with a bound far above that.
constexpr auto kHangBound = std::chrono::seconds(5);

// A user interface whose Cancel is pressed once `cancelWhen` says so, whichever way the
// core asks (PollCancel on the front end's thread, IsSendCancelled on the upload thread).
class CancellingUserInterface : public FakeUserInterface {
 public:
  // The base call is kept so the fake's own bookkeeping of polls still happens before the answer
  // is replaced.
  bool PollCancel() override {
    FakeUserInterface::PollCancel();
    return Pressed();
  }
  bool IsSendCancelled() override { return Pressed(); }
  // The flag is set after the base call; tests use it as the condition that composition has begun.
  void ComposeProgress(std::uint64_t done, std::uint64_t total) override {
    FakeUserInterface::ComposeProgress(done, total);
    composing = true;
  }
  // Set on the first upload step, so a condition on it presses Cancel once bytes are moving.
  void SendStep(std::uint64_t done) override {
    FakeUserInterface::SendStep(done);
    uploading = true;
  }
  // Latches: once the condition has held, `pressed` stays true, `pressedAt` keeps the first
  // moment, and the condition is not evaluated again.
  bool Pressed() {
    if (!pressed && cancelWhen && cancelWhen()) {
      pressed = true;
      pressedAt = Clock::now();
    }
    return pressed;
  }

  // When empty, Cancel is never pressed.
  std::function<bool()> cancelWhen;
  std::atomic<bool> pressed{false};
  std::atomic<bool> composing{false};
  std::atomic<bool> uploading{false};
  Clock::time_point pressedAt;
};

// An empty prefix matches every file, so this is true when the folder holds anything at all.
bool HasFiles(const std::string& folder) { return !FilesStartingWith(folder, "").empty(); }

// A PDF of `pages` large pages (A0), each crossed by a line: Ghostscript takes a while
// over every one at 600 dpi.
std::string LargePdf(const std::string& path, int pages) {
  PdfText pdf;
  std::string kids;
  // Page objects are numbered from 4; with 6 pages the kids are "4 0 R" through "9 0 R", and all
  // pages share content stream 3.
  for (int i = 0; i < pages; ++i) kids += std::to_string(4 + i) + " 0 R ";
  // The line runs from the origin to the far corner of the media box used below.
  const std::string drawing = "0 0 m 2384 3370 l S";
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>")
      .Object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>")
      .Object(3, "<< /Length " + std::to_string(drawing.size()) + " >>\nstream\n" + drawing +
                     "\nendstream");
  for (int i = 0; i < pages; ++i) {
    pdf.Object(4 + i, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 2384 3370] /Contents 3 0 R >>");
  }
  return pdf.Trailer().WriteTo(path);
}

// The send driver stopped by Cancel in each of its stages, and destroyed while it
// uploads: each stage ends, and nothing is left behind.
class SendDriverCancelTest : public ::testing::Test {
 protected:
  // `home` is declared before `homeEnv` and `configEnv`, so its path exists when these
  // initialisers run.
  SendDriverCancelTest()
      : homeEnv("HOME", home.Path()),
        configEnv("XDG_CONFIG_HOME", home / "config"),
        log(home / "log") {
    ::mkdir((home / "Documents").c_str(), 0755);
    window.printer = "127.0.0.1";
    window.queueNumber = 3;
    window.owner = "Drafting";
    window.settingsChoice = kData + "../jobcompose/full.prn";
  }

  // An ASSERT failure here returns only from Add; the test itself goes on.
  void Add(const std::string& path) {
    auto entry = std::make_unique<CPrintData>();
    ASSERT_TRUE(entry->SetSourceFile(path, ExtensionTable::Load(ExtensionFilePath()), ui));
    jobList.Add(std::move(entry));
  }
  // Writes megabytes × 1 MiB of 'x'; 8 gives 8,388,608 bytes.
  std::string BigPayload(std::size_t megabytes) {
    const std::string path = tmp / "big.plt";
    WriteFile(path, std::string(megabytes * 1024 * 1024, 'x'));
    return path;
  }
  SendSettings Settings(int port) const {
    SendSettings s;
    s.port = port;
    s.ftpUserName = "Dravelle";
    s.ftpPassword = "QZ";
    return s;
  }
  // Nothing of the send is left: no job file, no converted file.
  void ExpectNothingLeft() {
    EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());
    EXPECT_TRUE(FilesStartingWith(tmp.Path(), "QNV").empty());
  }
  // The time from Cancel to the end of the command.
  void ExpectEndedSoonAfterCancel() {
    // Checked first, so the elapsed time below is measured from a real press.
    ASSERT_TRUE(ui.pressed.load());
    EXPECT_LT(Clock::now() - ui.pressedAt, kHangBound);
  }

  // These two come first, so TMPDIR already points at `tmp` when the later members and every test
  // body run.
  TempDir tmp;
  ScopedEnv tmpEnv{"TMPDIR", tmp.Path()};
  TempDir home;
  ScopedEnv homeEnv;
  ScopedEnv configEnv;
  ErrorLog log;
  CancellingUserInterface ui;
  CPrintJob jobList;
  SendWindowValues window;
};

TEST_F(SendDriverCancelTest, ASecondSendIsRefusedWhileTheFirstRuns) {
  TempDir storage;
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--read-limit", "4000000"});
  Add(BigPayload(8));
  SendDriver driver(ui, Settings(printer.Port()));
  // A fresh driver is idle; PrintCommand returns with the upload still running, so IsBusy turns
  // true.
  EXPECT_FALSE(driver.IsBusy());
  ASSERT_TRUE(driver.PrintCommand(jobList, window)) << ::testing::PrintToString(ui.Ids());
  EXPECT_TRUE(driver.IsBusy());

  CPrintJob second;
  EXPECT_FALSE(driver.PrintCommand(second, window));
  EXPECT_FALSE(driver.SetupPrintCommand(second, window));
  // Each refused command shows its own kSendBusy.
  EXPECT_EQ(ui.Ids(), (std::vector<int>{res::kSendBusy, res::kSendBusy}));

  // The busy state clears only once the finished upload is collected with OnSendFinished.
  driver.WaitForUpload();
  EXPECT_EQ(driver.OnSendFinished(), SendOutcome::Sent);
  EXPECT_FALSE(driver.IsBusy());
  EXPECT_TRUE(printer.WaitForOutput("received plt03p/big.plt.pjl"));
  ExpectNothingLeft();
}

TEST_F(SendDriverCancelTest, CancelWhileThePrinterIsAskedStopsTheSend) {
  FakePrinter silent({FakePrinter::Silence()});
  Add(kData + "plan.plt");
  // Cancel is pressed once the silent printer has taken a connection, so it lands while the query
  // waits for a reply.
  ui.cancelWhen = [&] { return silent.Accepted() > 0; };
  SendDriver driver(ui, Settings(silent.Port()));
  EXPECT_FALSE(driver.PrintCommand(jobList, window));
  ExpectEndedSoonAfterCancel();
  EXPECT_TRUE(driver.WasCancelled());
  EXPECT_FALSE(driver.IsBusy());
  // A cancelled send shows no message.
  EXPECT_TRUE(ui.shown.empty()) << ::testing::PrintToString(ui.Ids());
  ExpectNothingLeft();
}

TEST_F(SendDriverCancelTest, CancelWhilePageRenderRunsStopsTheSend) {
  FakePrinter printer(Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR630\r\n"))));
  Add(LargePdf(tmp / "plan.pdf", 6));
  SendSettings settings = Settings(printer.Port());
  settings.pdfErrorCondition = 1;
  SendDriver driver(ui, settings);
  auto converter = std::make_unique<PDFConverter>(log, &ui, std::make_unique<HandlePrinterDriver>(),
                                                  ConvertWorkFolder(),
                                                  std::string(QNDV_PROGRAM_DIR) + "/PageRender");
  const std::string workFolder = converter->WorkFolder();
  driver.SetPdfConverter(std::move(converter));
  // Files appear in the work folder once PageRender writes, so Cancel lands during rendering.
  ui.cancelWhen = [&] { return HasFiles(workFolder); };  // PageRender is writing
  EXPECT_FALSE(driver.PrintCommand(jobList, window)) << ::testing::PrintToString(ui.Ids());
  ExpectEndedSoonAfterCancel();
  EXPECT_TRUE(driver.WasCancelled()) << ::testing::PrintToString(ui.Ids());
  // Composition never began, so the cancel stopped the send before that stage.
  EXPECT_FALSE(ui.composing.load());
  // Render output is removed as well as the job files.
  EXPECT_FALSE(HasFiles(workFolder));
  ExpectNothingLeft();
}

TEST_F(SendDriverCancelTest, CancelWhileComposingStopsTheSend) {
  FakePrinter printer(Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR630\r\n"))));
  // A 64 MB payload keeps composition going long enough for the press to land within it.
  Add(BigPayload(64));
  ui.cancelWhen = [&] { return ui.composing.load(); };
  SendDriver driver(ui, Settings(printer.Port()));
  EXPECT_FALSE(driver.PrintCommand(jobList, window));
  ExpectEndedSoonAfterCancel();
  EXPECT_TRUE(driver.WasCancelled());
  EXPECT_FALSE(driver.IsBusy());
  ExpectNothingLeft();
}

TEST_F(SendDriverCancelTest, CancelWhileUploadingBreaksTheTransferOff) {
  TempDir storage;
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--read-limit", "2000000"});
  Add(BigPayload(16));
  // Cancel is read on the upload thread through IsSendCancelled, once the first step was reported.
  ui.cancelWhen = [&] { return ui.uploading.load(); };
  SendDriver driver(ui, Settings(printer.Port()));
  ASSERT_TRUE(driver.PrintCommand(jobList, window)) << ::testing::PrintToString(ui.Ids());
  driver.WaitForUpload();
  ExpectEndedSoonAfterCancel();
  EXPECT_EQ(driver.OnSendFinished(), SendOutcome::Cancelled);
  EXPECT_TRUE(driver.WasCancelled());
  EXPECT_TRUE(ui.shown.empty()) << ::testing::PrintToString(ui.Ids());
  // The simulator reports the transfer as incomplete and never as received.
  EXPECT_TRUE(printer.WaitForOutput("incomplete plt03p/big.plt.pjl")) << printer.Output();
  EXPECT_EQ(printer.Output().find("received plt03p/big.plt.pjl"), std::string::npos);
  ExpectNothingLeft();
}

TEST_F(SendDriverCancelTest, DestroyingTheDriverDuringTheUploadEndsIt) {
  TempDir storage;
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--read-limit", "2000000"});
  Add(BigPayload(16));
  std::atomic<int> finishedCalls{0};
  Clock::time_point destroyed;
  {
    SendDriver driver(ui, Settings(printer.Port()));
    driver.SetFinishedCallback([&] { ++finishedCalls; });
    ASSERT_TRUE(driver.PrintCommand(jobList, window)) << ::testing::PrintToString(ui.Ids());
    // Waits at most 2000 × 5 ms, ten seconds, for the upload to begin.
    for (int i = 0; i < 2000 && !ui.uploading.load(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(ui.uploading.load());
    destroyed = Clock::now();
  }
  EXPECT_LT(Clock::now() - destroyed, kHangBound);
  // Destroying the driver does not call the finished callback.
  EXPECT_EQ(finishedCalls.load(), 0);
  EXPECT_TRUE(printer.WaitForOutput("incomplete plt03p/big.plt.pjl")) << printer.Output();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace qndv::test
