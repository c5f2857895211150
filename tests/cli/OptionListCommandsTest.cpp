/*
 * Runs qndv extensions and qndv pdf-conversion against a temporary program folder seeded from the
 * source tree's data files. The checks cover both the printed lists and the bytes left in the ini
 * files. A refused change must leave the file exactly as it was, and an accepted change must keep
 * comments, other sections and key order. The last test makes saving fail, first with folders in
 * place of the files and then with a read-only program folder, and checks the reported system
 * reason.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TestSupport.h"

namespace qndv::test {
namespace {

const std::string kSourceData = std::string(QNDV_SOURCE_DIR) + "/data/";

// qndv extensions and qndv pdf-conversion on a program folder of the test's own.
class OptionListCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"QNDVUserConfig.ini", "QNDVExtensionFile.ini", "Res.ini"}) {
      WriteFile(program / name, ReadFile(kSourceData + name));
    }
    // install-key must succeed before the commands under test run; ASSERT ends the test here
    // otherwise.
    ASSERT_EQ(Qndv({"install-key"}).status, 0);
  }

  ProcessResult Qndv(std::vector<std::string> args) {
    args.insert(args.begin(), QndvPath());
    // HOME, like QNDV_HOME and XDG_CONFIG_HOME, points at a fresh temporary folder of this
    // fixture.
    return RunProgram(args, {"QNDV_HOME=" + program.Path(), "XDG_CONFIG_HOME=" + config.Path(),
                             "HOME=" + home.Path()});
  }
  TempDir program;
  TempDir config;
  TempDir home;
};

TEST_F(OptionListCommandsTest, ExtensionsBelongToOneFormatOnly) {
  ProcessResult r = Qndv({"extensions", "list"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The listing prints each format as "NAME: ext ext ..."; the seeded HPGL2 holds plt, hp2 and
  // hgl.
  EXPECT_NE(r.out.find("\nHPGL2: plt hpg hp2 hgl\n"), std::string::npos) << r.out;

  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // the start of stderr
  };
  // Duplicates are found regardless of case: PLT clashes with HPGL2's plt, and TIF with tif in the
  // same list. The stored value separates extensions with '.' (HPGL2=PLT.hp2 below), and the
  // file's comments start with ';', so neither may appear inside an extension. set, remove and
  // rename with too few arguments are usage errors.
  const Case cases[] = {
      {{"set", "TIFF6", "tif", "PLT"}, 1, "[212] PLT is already an extension"},  // HPGL2 has plt
      {{"set", "TIFF6", "tif", "TIF"}, 1, "[212] TIF "},  // twice in one list
      {{"set", "TIFF6", "ti;f"}, 1, "[511] An extension cannot contain ';'"},
      {{"set", "TIFF6", "a.b"}, 1, "[511] An extension cannot contain '.'"},
      {{"set", "NOPE", "x"}, 1, "[1270] NOPE is not a data format"},
      {{"remove", "TIFF6", "plt"}, 1, "[1271] plt is not an extension of TIFF6"},
      {{"set", "TIFF6"}, 2, "[905] "},
      {{"remove", "TIFF6"}, 2, "[905] "},
      {{"rename", "TIFF6"}, 2, "[905] "},
  };
  // Read before the loop so that the comparison after it proves none of the refused commands wrote
  // to the file.
  const std::string before = ReadFile(program / "QNDVExtensionFile.ini");
  for (const Case& c : cases) {
    std::vector<std::string> args{"extensions"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    r = Qndv(args);
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    EXPECT_EQ(r.status, c.status);
    // rfind at position 0 requires stderr to begin with the expected message.
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
  }
  EXPECT_EQ(ReadFile(program / "QNDVExtensionFile.ini"), before);

  // A format's own extension in another case, a leading dot, the key found without case.
  r = Qndv({"extensions", "set", "hpgl2", "PLT", ".hp2", "hgl"});
  ASSERT_EQ(r.status, 0) << r.err;
  r = Qndv({"extensions", "remove", "HPGL2", "HGL"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Trace: "set hpgl2 PLT .hp2 hgl" finds HPGL2 regardless of case, keeps PLT as typed and drops
  // the dot of .hp2. "remove HPGL2 HGL" then removes hgl, which leaves HPGL2=PLT.hp2.
  const std::string after = ReadFile(program / "QNDVExtensionFile.ini");
  EXPECT_NE(after.find("\nHPGL2=PLT.hp2\n"), std::string::npos) << after;
  // Everything else of the file stays: comments, the other sections, the key order.
  EXPECT_NE(after.find("; An extension belongs to one format only."), std::string::npos);
  // The changed HPGL2 line keeps its place between HPGL and TIFF6.
  EXPECT_NE(after.find("HPGL=hpgl.gl\nHPGL2=PLT.hp2\nTIFF6=tif.tiff\n"), std::string::npos);
  EXPECT_NE(after.find("[Debug]"), std::string::npos);
  // extensions with no subcommand prints the same list as extensions list.
  EXPECT_NE(Qndv({"extensions"}).out.find("\nHPGL2: PLT hp2\n"), std::string::npos);
}

TEST_F(OptionListCommandsTest, PdfConversionSetsWhatItIsGivenAndKeepsTheOther) {
  // The seeded file shows as "all" and "ask". Each set changes only the option it is given and
  // leaves the other as it was.
  EXPECT_EQ(Qndv({"pdf-conversion", "show"}).out, "convert: all\non-error: ask\n");
  ASSERT_EQ(Qndv({"pdf-conversion", "set", "--on-error", "skip"}).status, 0);
  EXPECT_EQ(Qndv({"pdf-conversion"}).out, "convert: all\non-error: skip\n");
  ASSERT_EQ(Qndv({"pdf-conversion", "set", "--convert", "newer"}).status, 0);
  EXPECT_EQ(Qndv({"pdf-conversion", "show"}).out, "convert: newer\non-error: skip\n");
  std::string ini = ReadFile(program / "QNDVUserConfig.ini");
  // convert newer is stored as ConvertCondition=1, and on-error skip as ErrorCondition=1.
  EXPECT_NE(ini.find("ConvertCondition=1\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("ErrorCondition=1\n"), std::string::npos) << ini;

  // Each of these is a usage error: set with nothing, --convert without a value, --convert with an
  // unknown value, --on-error with a value from --convert's list, an unknown option, and an
  // unknown subcommand. The comparison at 398 shows that none of them wrote.
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{"set"},
                                             {"set", "--convert"},
                                             {"set", "--convert", "some"},
                                             {"set", "--on-error", "all"},
                                             {"set", "--quiet"},
                                             {"toggle"}}) {
    args.insert(args.begin(), "pdf-conversion");
    ProcessResult r = Qndv(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_EQ(r.err.rfind("[905] ", 0), 0u) << r.err;
  }
  EXPECT_EQ(ReadFile(program / "QNDVUserConfig.ini"), ini);
}

// A write that fails says so with the system's reason, and the command fails.
TEST_F(OptionListCommandsTest, AFailedWriteIsReportedWithTheSystemsReason) {
  for (const char* file : {"QNDVUserConfig.ini", "QNDVExtensionFile.ini"}) {
    std::filesystem::remove(program / file);
    // A folder with the file's name makes the save fail, and the error text reports "Is a
    // directory".
    std::filesystem::create_directory(program / file);  // the rename onto it fails
  }
  ProcessResult r = Qndv({"pdf-conversion", "set", "--convert", "newer"});
  EXPECT_EQ(r.status, 1);
  // The message joins the full path of the file with the system's reason.
  EXPECT_EQ(r.err, "[1272] The changes could not be saved in " + program / "QNDVUserConfig.ini" +
                       ": Is a directory\n");
  std::filesystem::remove(program / "QNDVExtensionFile.ini");
  // Puts back a real extension file, so that the next failure comes from the folder's permissions
  // rather than from a folder in the file's place.
  WriteFile(program / "QNDVExtensionFile.ini", ReadFile(kSourceData + "QNDVExtensionFile.ini"));
  // With only read and search permission on the program folder, its files can be read but no new
  // entry can be created in it.
  std::filesystem::permissions(
      program.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  r = Qndv({"extensions", "set", "PDF", "pdf", "ai"});
  // Write permission is restored right after the run and before any check, because the TempDir
  // needs it to remove its contents.
  std::filesystem::permissions(program.Path(), std::filesystem::perms::owner_all);
  if (::geteuid() != 0) {  // root writes into a read-only folder
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("[1272] ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("Permission denied"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace qndv::test
