/*
 * Runs qndv models on a temporary program folder whose Res.ini names edition AP, and whose
 * PrinterSetting/PJLConfig.txt each test writes itself. SetUp installs the key before any models
 * run. The output is searched for fragments rather than compared whole, so these tests fix each
 * block's own text but not the order of the blocks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestSupport.h"

namespace qndv::test {
namespace {

// A program folder of its own: installed, with an edition and a small description.
class ModelsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comments=AP in the [Version] section is what the output reports as "Edition: AP".
    WriteFile(home / "Res.ini", "[Version]\nComments=AP\n");
    ::mkdir((home / "PrinterSetting").c_str(), 0700);
    // ASSERT inside SetUp stops the test when install-key fails, before any models run.
    ASSERT_EQ(Run({"install-key"}).status, 0);
  }
  // args is taken by value so that the program path can be put in front without changing the
  // caller's vector.
  ProcessResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), QndvPath());
    return RunProgram(args, {"QNDV_HOME=" + home.Path(), "XDG_CONFIG_HOME=" + config.Path()});
  }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  TempDir home;
  TempDir config;
};

TEST_F(ModelsCommandTest, ListsTheDescriptionAsTheEditionReadsIt) {
  // The description holds one entry of each kind checked below. There are name;value lists, a
  // delimiter list with quoted items, a number range, and finisher keys tied to an edition. There
  // is also a scale group whose output-size and paper-size lists are found through the group's
  // value, through the prefixes A_ and ROLL1_.
  WriteFile(home / "PrinterSetting/PJLConfig.txt",
            "[MediaType]\nMediaType=Plain paper;PLAIN,Film;FILM\n"
            "[Stamp]\nStampDateDelimiterList=/;/,\",;,\"\nStampNoRange=1,60\n"
            "[Finisher]\nFolderProgram=None;BYPASS\nStackBin=Top tray;TOPTRAY\n"
            "[Scale]\nOutputPaperGroup=ISO A;A\nRollPaperGroup=Rolls;ROLL1\n"
            "A_OutputSize=A0;A0,A1 x 3;A1X3\nROLL1_PaperSize=841 mm;A0\nINDEX_LONGSIZEPSTN=1\n");

  ProcessResult ap = Run({"models"});
  ASSERT_EQ(ap.status, 0) << ap.err;
  // Under AP, StackBin is shown as JP only and FolderBinNoRange as not offered. ROLL1 has no
  // ROLL1_OutputSize key, so its output sizes print "(empty)".
  const char* const apLines[] = {
      "Edition: AP\n",
      "[MediaType] MediaType\n  Plain paper -> PLAIN\n  Film -> FILM\n",
      "  / -> /\n  , -> ,\n",
      "[Stamp] StampNoRange: 1 to 60",
      "[Finisher] FolderProgram\n  None -> BYPASS\n",
      "[Finisher] StackBin: not offered in edition AP (only in JP)\n",
      "[Finisher] FolderBinNoRange: not offered in edition AP",
      "  A: ISO A (output)\n    output sizes\n      A0 -> A0\n      A1 x 3 -> A1X3\n",
      "  ROLL1: Rolls (roll)\n    output sizes\n      (empty)\n    paper sizes\n"
      "      841 mm -> A0\n",
      "[Scale] INDEX_LONGSIZEPSTN: 1",
  };
  for (const char* line : apLines) EXPECT_TRUE(Has(ap.out, line)) << line << "\nin:\n" << ap.out;

  ProcessResult jp = Run({"models", "--edition", "JP"});
  ASSERT_EQ(jp.status, 0) << jp.err;
  EXPECT_TRUE(Has(jp.out, "[Finisher] StackBin\n  Top tray -> TOPTRAY\n")) << jp.out;
  EXPECT_TRUE(Has(jp.out, "[Finisher] FolderProgram: not offered in edition JP")) << jp.out;
  // JP is the reverse case: StackBin is listed, FolderProgram is not offered, and
  // FolderBinNoRange, which is absent from the file, shows as 0 to 0.
  EXPECT_TRUE(Has(jp.out, "[Finisher] FolderBinNoRange: 0 to 0")) << jp.out;
}

TEST_F(ModelsCommandTest, MissingDescriptionAndWrongUsageAreReported) {
  // No PJLConfig.txt is written in this test. The run must fail with 930, name the path it looked
  // for, and print nothing on stdout.
  ProcessResult missing = Run({"models"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(Has(missing.err, "[930] ")) << missing.err;
  EXPECT_TRUE(Has(missing.err, "PrinterSetting/PJLConfig.txt")) << missing.err;
  EXPECT_EQ(missing.out, "");

  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // --edition without a value and a bare positional argument are usage errors. --help still
  // succeeds although the description is missing.
  const Case cases[] = {
      {{"models", "--edition"}, 2},
      {{"models", "JP"}, 2},
      {{"models", "--help"}, 0},
  };
  for (const Case& c : cases) {
    ProcessResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
  }
}

}  // namespace
}  // namespace qndv::test
