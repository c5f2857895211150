/*
 * Runs the status command against the printer simulator once per table row and checks that the
 * printed JSON contains the row's expected fragment. Each row gives the simulator a model string,
 * a version string and any extra simulator options. The first rows check which model code is
 * reported, and the last four check other fields of the report. One configuration folder, passed
 * as XDG_CONFIG_HOME, serves every row, and the simulator's port reaches the program through
 * QNDV_FTP_PORT.
 */
#include <gtest/gtest.h>

#include "PrinterSim.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

// `qndv status` identifies every model the simulated printer can name, with the
// shipped generation threshold (2).
TEST(StatusAgainstSimulator, IdentifiesEveryModelRow) {
  struct Case {
    const char* model;
    const char* version;
    std::vector<std::string> options;
    const char* json;  // what the JSON must hold
  };
  const Case cases[] = {
      {"FenmarkR610", "2.0.1", {}, "\"modelCode\": \"Elder\""},
      {"TAVRIN 610", "2.0.1", {}, "\"modelCode\": \"Elder\""},
      {"FenmarkR220", "2.0.1", {}, "\"modelCode\": \"Alder\""},  // not Gorse
      {"FenmarkR2", "2.0.1", {}, "\"modelCode\": \"Gorse\""},
      {"TAVRIN 220", "2.0.1", {}, "\"modelCode\": \"Gorse\""},
      {"FenmarkR420", "2.0.1", {}, "\"modelCode\": \"Cedar\""},
      {"FenmarkR410", "1.0.1", {}, "\"modelCode\": \"Cedar\""},  // not the generation test
      {"FenmarkR150", "2.0.1", {}, "\"modelCode\": \"Damson\""},
      {"FenmarkR630", "2.0.1", {}, "\"modelCode\": \"Birch\""},
      {"FenmarkR4", "2.0.1", {}, "\"modelCode\": \"Firth2nd\""},
      {"TAVRIN 40", "3.1.0", {}, "\"modelCode\": \"Firth2nd\""},
      {"FenmarkR350", "1.9.9", {}, "\"modelCode\": \"Others\""},  // below the threshold
      {"KL310", "2.0.0", {}, "\"modelCode\": \"Firth2nd\""},
      {"Tavrin Broadsheet 880", "2.0.1", {}, "\"modelCode\": \"Alder\""},
      {"FenmarkK50", "2.0.1", {}, "\"modelCode\": \"Hazel\""},
      {"Tavrin Broadsheet IJ 70", "2.0.1", {}, "\"modelCode\": \"Hazel\""},
      {"Someone's plotter", "2.0.1", {}, "\"modelCode\": \"Hazel\""},
      {"FenmarkR150", "2.0.1", {"--norvale"}, "\"resolutionDpi\": 400"},
      {"FenmarkR150", "2.0.1", {"--pdf"}, "\"pdfVersion\": \"1.3\""},
      {"FenmarkR150", "2.0.1", {"--security", "on"}, "\"securityPrint\": true"},
      {"FenmarkR150", "2.0.1", {"--security", "error"}, "\"securityPrint\": false"},
  };
  TempDir config;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // Every row gets the same split options next to its model and version, and the row's own
    // options are appended after them.
    std::vector<std::string> options{"--model", c.model, "--version",     c.version,
                                     "--split", "3",     "--split-delay", "5"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    // A new simulator is built for each row with that row's options, and its port is read back
    // below rather than fixed.
    PrinterSim printer("127.0.0.1", options);
    ProcessResult r = RunProgram(
        {QndvPath(), "status", "127.0.0.1", "--json"},
        {"XDG_CONFIG_HOME=" + config.Path(), "QNDV_FTP_PORT=" + std::to_string(printer.Port())});
    // Only a substring is checked, so the other JSON fields may differ; on failure both stdout and
    // stderr are shown.
    EXPECT_NE(r.out.find(c.json), std::string::npos) << r.out << r.err;
  }
}

}  // namespace
}  // namespace qndv::test
