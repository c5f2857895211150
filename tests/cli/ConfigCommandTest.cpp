/*
 * Runs qndv's installation, printer, owner and config commands on a program folder, a
 * configuration folder and a home of the test's own, set through QNDV_HOME, XDG_CONFIG_HOME and
 * HOME. Tests other than the two about installation run install-key first, then check exit
 * statuses, output and the files written there: machine.reg, user.reg and QNDVUserConfig.ini.
 * Status 1 with a bracketed code marks a refused action, 2 with [905] wrong usage.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestSupport.h"

namespace qndv::test {
namespace {

// The source data folder, ending in '/', from which each program folder gets its starting ini
// files.
const std::string kSourceData = std::string(QNDV_SOURCE_DIR) + "/data/";
// The section header that install-key must write into machine.reg.
constexpr const char* kMachineKey =
    "[HKEY_LOCAL_MACHINE\\Software\\Merrow Tavrin\\QN-Dravelle\\1.0]";

// qndv run on a program folder and a configuration folder of the test's own, so that
// nothing touches the build's program folder or the real home.
class ConfigCommandTest : public ::testing::Test {
 protected:
  // Each test starts with fresh copies of three ini files; machine.reg is not among them, so the
  // installation key is absent at first.
  void SetUp() override {
    for (const char* name : {"QNDVUserConfig.ini", "QNDVExtensionFile.ini", "Res.ini"}) {
      WriteFile(program / name, ReadFile(kSourceData + name));
    }
  }

  // Unlike the compose fixture, this adds no subcommand: the arguments follow the program path
  // directly.
  ProcessResult Qndv(std::vector<std::string> args) {
    args.insert(args.begin(), QndvPath());
    return RunProgram(args, {"QNDV_HOME=" + program.Path(), "XDG_CONFIG_HOME=" + config.Path(),
                             "HOME=" + home.Path()});
  }
  // An ASSERT in a helper leaves only the helper, so a failed install shows as the failures of the
  // commands that follow it.
  void Install() {
    ProcessResult r = Qndv({"install-key"});
    ASSERT_EQ(r.status, 0) << r.err;
  }

  TempDir program;
  TempDir config;
  TempDir home;
  // The user settings file that the first working command writes; tests check that it is absent
  // before then.
  std::string userReg = config / "QN-Dravelle/user.reg";
};

TEST_F(ConfigCommandTest, RefusesToRunWithoutTheInstallationKey) {
  // Each command that does work must refuse with [523] naming machine.reg, and the checks after
  // the loop show that none wrote anything first.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"printers", "list"}, {"owners", "add", "Ann"}, {"config", "show"}, {"compose"}}) {
    SCOPED_TRACE(args[0]);
    ProcessResult r = Qndv(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("[523] ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(program / "machine.reg"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(FileExists(userReg));  // nothing written before the check
  // Compared byte for byte with its source, so no command in the loop changed it.
  EXPECT_EQ(ReadFile(program / "QNDVUserConfig.ini"), ReadFile(kSourceData + "QNDVUserConfig.ini"));
  // Help and the version need no installation.
  EXPECT_EQ(Qndv({"--help"}).status, 0);
  EXPECT_EQ(Qndv({"version"}).status, 0);
  EXPECT_EQ(Qndv({"printers", "--help"}).status, 0);
}

TEST_F(ConfigCommandTest, InstallKeyMakesTheProgramRunAndRecordsInstallPath) {
  ProcessResult r = Qndv({"install-key"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string machine = ReadFile(program / "machine.reg");
  EXPECT_NE(machine.find(kMachineKey), std::string::npos) << machine;
  // install-key writes the FTP user name and password entries too, checked here by their exact
  // text.
  EXPECT_NE(machine.find("\"FtpUserName\"=\"Dravelle\""), std::string::npos);
  EXPECT_NE(machine.find("\"FtpPassword\"=\"QZ\""), std::string::npos);
  EXPECT_FALSE(FileExists(userReg));  // the install step is no start of the program

  // The first working command writes user.reg with the program folder, including its trailing '/',
  // as InstallPath.
  r = Qndv({"printers", "list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ReadFile(userReg).find("\"InstallPath\"=\"" + program.Path() + "/\""),
            std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(userReg.c_str(), &st), 0);
  // user.reg must be readable and writable by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ConfigCommandTest, PrintersFollowTheRegistrationRules) {
  Install();
  EXPECT_EQ(Qndv({"printers", "add", "plotter-1"}).status, 0);
  // A printer added with --private is listed and stored with " *" after its name and the value 1,
  // the others with 0.
  EXPECT_EQ(Qndv({"printers", "add", "10.0.0.7", "--private"}).status, 0);
  EXPECT_EQ(Qndv({"printers", "add", "quoted\"name"}).status, 0);
  ProcessResult r = Qndv({"printers", "list"});
  // Each add puts the new name first, and the list follows the section's order.
  EXPECT_EQ(r.out, "quoted\"name\n10.0.0.7 *\nplotter-1\n");
  std::string ini = ReadFile(program / "QNDVUserConfig.ini");
  EXPECT_NE(ini.find("[Printer Name]\nquoted\"name=0\n10.0.0.7 *=1\nplotter-1=0\n"),
            std::string::npos)
      << ini;

  // A ';' in a name is refused with [544], and the message quotes the character.
  r = Qndv({"printers", "add", "host;2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("[544] ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("';'"), std::string::npos) << r.err;
  // Adding a name that is already there fails with [234] and exactly this message.
  r = Qndv({"printers", "add", "plotter-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[234] plotter-1 is already in the printer list.\n");
  r = Qndv({"printers", "remove", "plotter-9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("[910] ", 0), 0u) << r.err;

  // A private printer is removed by its listed name, " *" included.
  EXPECT_EQ(Qndv({"printers", "remove", "10.0.0.7 *"}).status, 0);
  EXPECT_EQ(Qndv({"printers", "remove", "plotter-1"}).status, 0);
  EXPECT_EQ(Qndv({"printers", "remove", "quoted\"name"}).status, 0);
  EXPECT_EQ(Qndv({"printers", "list"}).out, "");
  // Removing the last printer leaves the section header in place with no keys.
  EXPECT_NE(ReadFile(program / "QNDVUserConfig.ini").find("[Printer Name]\n\n[Owner Name]"),
            std::string::npos);
}

TEST_F(ConfigCommandTest, OwnersFollowTheRegistrationRules) {
  Install();
  // Owner names may contain blanks but not double quotes, which are refused with [544], though
  // printer names accept them.
  EXPECT_EQ(Qndv({"owners", "add", "Ann Lee"}).status, 0);
  EXPECT_EQ(Qndv({"owners", "add", "Bob"}).status, 0);
  EXPECT_EQ(Qndv({"owners", "list"}).out, "Ann Lee\nBob\n");
  ProcessResult r = Qndv({"owners", "add", "Ann \"A\" Lee"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("[544] ", 0), 0u) << r.err;
  r = Qndv({"owners", "add", "Bob"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[224] Bob is already in the owner list.\n");
  r = Qndv({"owners", "add", "x", "--private"});
  EXPECT_EQ(r.status, 2);  // only printers have private print
  r = Qndv({"owners", "remove", "Zed"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("[911] ", 0), 0u) << r.err;
  EXPECT_EQ(Qndv({"owners", "remove", "Bob"}).status, 0);
  EXPECT_EQ(Qndv({"owners", "list"}).out, "Ann Lee\n");
}

TEST_F(ConfigCommandTest, WrongUsageExitsWithTwo) {
  Install();
  // Missing or extra arguments, a blank owner name and an unknown subcommand all count as wrong
  // usage.
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{"printers", "add"},
                                             {"printers", "add", "a", "b"},
                                             {"printers", "remove"},
                                             {"printers", "rename", "a"},
                                             {"owners", "add", "  "},
                                             {"config", "edit"}}) {
    ProcessResult r = Qndv(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
    EXPECT_EQ(r.err.rfind("[905] ", 0), 0u) << r.err;
  }
  for (const char* command : {"config", "printers", "owners"}) {
    ProcessResult r = Qndv({command, "--help"});
    EXPECT_EQ(r.status, 0);
    // Each command's help starts with "Usage:" on standard output.
    EXPECT_EQ(r.out.rfind("Usage:", 0), 0u) << r.out;
  }
}

TEST_F(ConfigCommandTest, ConfigShowTellsWhereEverythingIs) {
  Install();
  ProcessResult r = Qndv({"config", "show"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string& out = r.out;
  // Each piece may stand anywhere in the output; the blanks align values in a column, a users.reg
  // that does not exist is marked as not there yet, and values are followed by an indented "set:"
  // or "default:" line.
  for (const std::string& expected : std::vector<std::string>{
           "Program folder         " + program.Path() + "/", "Edition                TC",
           "Settings key           Software\\Merrow Tavrin\\QN-Dravelle\\1.0",
           "  HKEY_LOCAL_MACHINE   " + program / "machine.reg",
           "  HKEY_CURRENT_USER    " + config / "QN-Dravelle/user.reg",
           "  HKEY_USERS           " + config / "QN-Dravelle/users.reg  (not there yet)",
           "Log folder             " + home / "Documents/Merrow Tavrin/QN-Dravelle/",
           "PDF work folder        " + home / "Documents/Merrow Tavrin/QN-Dravelle/ConvertData/",
           std::string("  FtpUserName = Dravelle\n      set: "),
           std::string("  PrinterNo = 0\n      default: "),
           std::string("  UserSettingInfo = not stored\n"),
           std::string("  [Convert Print] ConvertCondition = 0\n      set: "),
           std::string("  [Data Format] = 13 formats: HPGL, HPGL2,")}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n---\n" << out;
  }
}

TEST_F(ConfigCommandTest, ConfigShowNeverShowsThePrivatePrintRecord) {
  Install();
  ASSERT_EQ(Qndv({"printers", "list"}).status, 0);  // makes the user's file
  // A record holding a password, as the private print settings store it.
  std::string secret = "pass1234";
  std::string hex;
  // Builds the record as the settings store it: 99 bytes, the secret's bytes first and zeros
  // after, each as two lowercase hex digits, with commas between them and none after the last.
  for (size_t i = 0; i < 99; ++i) {
    static const char kDigits[] = "0123456789abcdef";
    unsigned char c = i < secret.size() ? static_cast<unsigned char>(secret[i]) : 0;
    // c >> 4 picks the high digit and c & 15 the low one, so the byte 0x2a becomes "2a".
    hex += std::string{kDigits[c >> 4], kDigits[c & 15]} + (i + 1 < 99 ? "," : "");
  }
  // The record is appended at the end of user.reg, after what the first command wrote.
  WriteFile(userReg, ReadFile(userReg) +
                         "[HKEY_CURRENT_USER\\Software\\Merrow Tavrin\\"
                         "QN-Dravelle\\1.0]\n\"UserSettingInfo\"=hex:" +
                         hex + "\n");
  ProcessResult r = Qndv({"config", "show"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Only the record's length is reported, and 99 bytes matches the number of hex pairs written.
  EXPECT_NE(r.out.find("UserSettingInfo = stored (99 bytes, not shown)"), std::string::npos)
      << r.out;
  // Neither the secret as text nor its first four bytes in hex, with commas as in the file or
  // without, may appear.
  EXPECT_EQ(r.out.find(secret), std::string::npos);
  EXPECT_EQ(r.out.find("70,61,73,73"), std::string::npos);
  EXPECT_EQ(r.out.find("70617373"), std::string::npos);
}

}  // namespace
}  // namespace qndv::test
