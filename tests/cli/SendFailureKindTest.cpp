/*
 * Checks that the message an upload failure shows is picked by the kind of failure, even when
 * Res.ini translates the texts into German. TranslatedProgramFolder builds a program folder from
 * the built program's PrinterSetting folder and two ini files, then adds its own Res.ini. The test
 * points QNDV_HOME at that folder and runs install-key once. It then sends to a simulator that
 * refuses the login or lacks the queue folder and expects the translated text for that message
 * number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PrinterSim.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

// Base folder of the CLI test inputs.
const std::string kData = std::string(QNDV_TEST_DATA) + "/cli/";

// A program folder like the built one, whose Res.ini translates the upload texts,
// libcurl's own wordings among them.
std::string TranslatedProgramFolder(const TempDir& home) {
  namespace fs = std::filesystem;
  // QNDV_PROGRAM_DIR is the folder of the built program, the source of the copied settings.
  const fs::path built(QNDV_PROGRAM_DIR);
  fs::copy(built / "PrinterSetting", home / "PrinterSetting", fs::copy_options::recursive);
  for (const char* file : {"QNDVUserConfig.ini", "QNDVExtensionFile.ini"}) {
    fs::copy_file(built / file, home / file);
  }
  // The %1 in 1060 takes the queue folder name, so -q 3 yields "plt03p" in the expected German
  // text.
  WriteFile(home / "Res.ini",
            "[Version]\nComments=EN\n[Strings]\n"
            "530=Anmeldung abgelehnt\n"
            "531=Der Drucker hat die Anmeldung abgelehnt.\n"
            "537=Keine Verbindung zum Server\n"
            "538=Der Drucker ist nicht erreichbar.\n"
            "1060=Der Drucker hat keinen Warteschlangenordner %1.\n");
  // The returned path stays valid only while home exists; the test keeps home for its whole run.
  return home.Path();
}

// The message follows the kind of failure, not libcurl's or a translation's words.
TEST(SendFailureKind, ATranslationDoesNotChangeWhichMessageIsShown) {
  TempDir home;
  TempDir tmp;
  TempDir config;
  const std::vector<std::string> env = {"QNDV_HOME=" + TranslatedProgramFolder(home),
                                        "TMPDIR=" + tmp.Path(), "XDG_CONFIG_HOME=" + config.Path()};
  // install-key must succeed in the copied folder before any send can be tried.
  ASSERT_EQ(RunProgram({QndvPath(), "install-key"}, env).status, 0);
  struct Case {
    std::vector<std::string> printerOptions;
    std::string message;
  };
  const Case cases[] = {
      {{"--refuse-login"}, "[531] Der Drucker hat die Anmeldung abgelehnt.\n"},
      {{"--queues", "5"}, "[1060] Der Drucker hat keinen Warteschlangenordner plt03p.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TempDir storage;
    std::vector<std::string> options = c.printerOptions;
    options.insert(options.end(), {"--storage", storage.Path()});
    PrinterSim printer("127.0.0.1", options);
    std::vector<std::string> caseEnv = env;
    // Each case adds its simulator's port to a copy, leaving env unchanged for the next case.
    caseEnv.push_back("QNDV_FTP_PORT=" + std::to_string(printer.Port()));
    ProcessResult r =
        RunProgram({QndvPath(), "send", "-P", "127.0.0.1", "-q", "3", "-u", "Drafting", "-s",
                    kData + "../jobcompose/full.prn", kData + "plan.plt"},
                   caseEnv);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // libcurl's own text follows as one line at most.
    const std::string after = r.err.substr(r.err.find(c.message) + c.message.size());
    EXPECT_LE(std::count(after.begin(), after.end(), '\n'), 1) << r.err;
    // Job files in TMPDIR start with "KWT"; none may remain after the failure.
    EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());
  }
}

}  // namespace
}  // namespace qndv::test
