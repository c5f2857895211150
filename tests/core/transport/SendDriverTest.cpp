/*
 * Runs the send driver against the simulated printer the way the desktop program does:
 * PrintCommand queries the printer, checks settings and starts the upload, WaitForUpload waits for
 * it, and OnSendFinished gives the outcome, as the Send helper shows. The tests cover deleting the
 * job file unless debug mode keeps it, private print turned on by a marker in the printer name,
 * values asked at print time becoming the current values, security print checked before any
 * connection, a cancelled upload that shows nothing, and firmware sent unchanged after a
 * confirmation, refused for a model that does not qualify.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "FakePrinter.h"
#include "PrinterSim.h"
#include "TestSupport.h"
#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/joblist/CPrintJob.h"
#include "core/secureprint/SecurePrintValidation.h"
#include "core/transport/SendDriver.h"

namespace qndv::test {
namespace {

const std::string kData = std::string(QNDV_TEST_DATA) + "/cli/";

// The send driver against the simulated printer, as the desktop program drives it.
class SendDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.printer = "127.0.0.1";
    window.queueNumber = 3;
    window.owner = "Drafting";
    window.settingsChoice = kData + "../jobcompose/full.prn";
  }

  // An empty format keeps the format found from the source file.
  void Add(const std::string& path, const std::string& format = "") {
    auto entry = std::make_unique<CPrintData>();
    ASSERT_TRUE(entry->SetSourceFile(path, ExtensionTable::Load(ExtensionFilePath()), ui));
    if (!format.empty()) entry->SetFormatName(format);
    jobList.Add(std::move(entry));
  }
  SendSettings Settings(int port) {
    SendSettings s;
    s.port = port;
    s.ftpUserName = "Dravelle";
    s.ftpPassword = "QZ";
    return s;
  }
  // A false PrintCommand means nothing was uploaded, so there is nothing to wait for or collect.
  SendOutcome Send(SendDriver& driver) {
    if (!driver.PrintCommand(jobList, window)) return SendOutcome::NotSent;
    driver.WaitForUpload();
    return driver.OnSendFinished();
  }

  TempDir tmp;
  ScopedEnv tmpEnv{"TMPDIR", tmp.Path()};
  TempDir storage;
  FakeUserInterface ui;
  CPrintJob jobList;
  SendWindowValues window;
};

TEST_F(SendDriverTest, SentJobFileIsDeletedUnlessDebugModeKeepsIt) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path()});
  Add(kData + "plan.plt");
  // Each pass uses a new driver on the same job list and the same simulated printer.
  for (bool debug : {false, true}) {
    SendSettings settings = Settings(printer.Port());
    settings.debugMode = debug;
    SendDriver driver(ui, settings);
    bool finished = false;
    driver.SetFinishedCallback([&] { finished = true; });
    ASSERT_EQ(Send(driver), SendOutcome::Sent);
    EXPECT_TRUE(finished);
    EXPECT_EQ(driver.Printer().modelCode, "Birch");
    // In debug mode exactly one job file stays behind; otherwise none.
    EXPECT_EQ(FilesStartingWith(tmp.Path(), "KWT").size(), debug ? 1u : 0u);
    EXPECT_EQ(ReadFile(storage / "plt03p/plan.plt.pjl").empty(), false);
    // The counters add up over both passes, so every send begun was also ended.
    EXPECT_EQ(ui.sendBegun, ui.sendEnded);
  }
}

TEST_F(SendDriverTest, PrivatePrintMarkerSwitchesPrivatePrintOn) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path()});
  Add(kData + "plan.plt");
  // The marker appended to the printer name is what turns private print on; the stored user and
  // password are then used as they are.
  window.printer = "127.0.0.1" + Resources().Get(res::kPrivatePrintMarker);
  SendSettings settings = Settings(printer.Port());
  settings.privatePrint = {1, 1, kPrivatePrintUseStored, "alice", "pass1234", ""};
  SendDriver driver(ui, settings);
  ASSERT_EQ(Send(driver), SendOutcome::Sent) << ::testing::PrintToString(ui.Ids());
  EXPECT_NE(ReadFile(storage / "plt03p/plan.plt.pjl").find("@PJL SET JOBATTR = \"@JOAU=alice\""),
            std::string::npos);
}

// Whichever front end asked, the values entered at print time become the current
// values, and the job carries them.
TEST_F(SendDriverTest, PrivatePrintAskedAtPrintTimeBecomesTheCurrentValues) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path()});
  Add(kData + "plan.plt");
  window.printer = "127.0.0.1" + Resources().Get(res::kPrivatePrintMarker);
  SendSettings settings = Settings(printer.Port());
  // The stored settings say to ask at print time; the prompt below answers with other values.
  settings.privatePrint = {1, 1, kPrivatePrintAskAtPrintTime, "stored", "", ""};
  ui.privatePromptValues = {1, 1, kPrivatePrintUseStored, "bob", "pass5678", "id7"};
  SendDriver driver(ui, settings);
  ASSERT_EQ(Send(driver), SendOutcome::Sent) << ::testing::PrintToString(ui.Ids());
  EXPECT_EQ(ui.privatePrompts, 1);
  const PrivatePrintSettings& current = driver.CurrentPrivatePrint();
  EXPECT_EQ(current.enteredUserName, "bob");
  EXPECT_EQ(current.password, "pass5678");
  EXPECT_EQ(current.daid, "id7");
  // The prompt answered with stored timing, yet the current timing stays at asking.
  EXPECT_EQ(current.timing, kPrivatePrintAskAtPrintTime);  // asked again next time
  const std::string job = ReadFile(storage / "plt03p/plan.plt.pjl");
  EXPECT_NE(job.find("@PJL SET JOBATTR = \"@JOAU=bob\""), std::string::npos);
  EXPECT_NE(job.find("@PJL SET JOBATTR = \"@DAID=id7\""), std::string::npos);
}

// Security print values that break a rule stop the send before the printer is asked.
TEST_F(SendDriverTest, SecurityPrintValuesAreCheckedBeforeThePrinterIsAsked) {
  // A printer with no replies: the accept count shows whether a connection was made.
  FakePrinter printer({});
  Add(kData + "plan.plt");
  window.securityPrint = true;
  SendSettings settings = Settings(printer.Port());
  settings.securityPrint.set = 1;
  settings.securityPrint.userName = "alice";
  settings.securityPrint.pin = "12";  // too short
  SendDriver driver(ui, settings);
  EXPECT_FALSE(driver.PrintCommand(jobList, window));
  ASSERT_EQ(ui.Ids().size(), 1u);
  // The single message is exactly the rule ValidateSecurityPrint reports for the same user and
  // PIN, and is not 0.
  EXPECT_EQ(ui.Ids()[0], ValidateSecurityPrint("alice", "12"));
  EXPECT_NE(ui.Ids()[0], 0);
  EXPECT_EQ(printer.Accepted(), 0);
  EXPECT_FALSE(driver.IsBusy());
}

TEST_F(SendDriverTest, CancelledUploadIsNoFailure) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path()});
  std::string big = tmp / "big.plt";
  WriteFile(big, std::string(1 << 20, 'x'));
  Add(big);
  // The fake presses Cancel at its first send step.
  ui.cancelAtSendStep = 1;
  SendDriver driver(ui, Settings(printer.Port()));
  EXPECT_EQ(Send(driver), SendOutcome::Cancelled);
  EXPECT_TRUE(ui.shown.empty()) << ::testing::PrintToString(ui.Ids());
  // The job file is removed after a cancelled upload as after a sent one.
  EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());
}

TEST_F(SendDriverTest, FirmwareIsSentAsItIsAfterTheQuestion) {
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--version", "2.1.05.11"});
  std::string firmware = tmp / "fw0210.pjl";
  // The file starts with the PJL escape and an UPGRADE command, followed by the image.
  WriteFile(firmware, "\x1b%-12345X@PJL UPGRADE\r\nfirmware image");
  Add(firmware);
  window.settingsChoice = Resources().Get(res::kFirmwareSettingsName);
  SendSettings settings = Settings(printer.Port());
  settings.firmwareInstallMode = true;

  // First the user declines: the confirmation is shown and PrintCommand fails.
  ui.answerYes = false;
  {
    SendDriver driver(ui, settings);
    EXPECT_FALSE(driver.PrintCommand(jobList, window));
  }
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().id, res::kFirmwareConfirm);
  // Inserts are the model name as the simulator reports it, its firmware version and the file
  // name.
  EXPECT_EQ(ui.shown.back().inserts,
            (std::vector<std::string>{"FenmarkR630\xCE\xB1", "2.1.05.11", "fw0210.pjl"}));

  ui.answerYes = true;
  ui.shown.clear();
  SendDriver driver(ui, settings);
  ASSERT_EQ(Send(driver), SendOutcome::Sent);
  // The firmware reaches storage byte for byte.
  EXPECT_EQ(ReadFile(storage / "plt03p/fw0210.pjl"), ReadFile(firmware));
  EXPECT_EQ(ui.Ids(), (std::vector<int>{res::kFirmwareConfirm, res::kFirmwareInstalled}));
}

TEST_F(SendDriverTest, FirmwareNeedsACurrentModel) {
  // The simulator reports a model that firmware install refuses; only that message is shown.
  PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--model", "FenmarkR610"});
  Add(kData + "plan.plt", "PJL");
  window.settingsChoice = Resources().Get(res::kFirmwareSettingsName);
  SendSettings settings = Settings(printer.Port());
  settings.firmwareInstallMode = true;
  SendDriver driver(ui, settings);
  EXPECT_FALSE(driver.PrintCommand(jobList, window));
  EXPECT_EQ(ui.Ids(), std::vector<int>{res::kFirmwareModelRefused});
}

}  // namespace
}  // namespace qndv::test
