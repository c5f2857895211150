/*
 * Tests HandlePrinterDriver's paper setup and default printer switching inside a private config
 * folder. XDG_CONFIG_HOME points at a temporary folder, so the system profile win.ini and the
 * stored device mode of "QN-DV Printer" are written there. The paper cases check that a page size
 * in points maps to a driver paper in tenths of a millimetre, that orientation follows shape and
 * rotation, and that the fixed settings are set. They also check how unreadable or unwritable
 * stored modes are handled. The switching cases check that the previous default is saved and
 * restored byte for byte, with 1 when something changed and 0 otherwise.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "TestSupport.h"
#include "core/pdf/HandlePrinterDriver.h"
#include "platform/ConfigFolder.h"
#include "platform/PrinterDeviceMode.h"
#include "platform/SystemProfile.h"

namespace qndv::test {
namespace {

using platform::DeviceMode;

// The default printer entry the driver writes for its own printer: name, driver and port, joined
// by commas.
constexpr char kOwnEntry[] = "QN-DV Printer,QN-DV Converter,QNDVConvert:";

// The system profile and the printers' device settings live in a folder of the test's own.
class HandlePrinterDriverTest : public ::testing::Test {
 protected:
  std::string Folder() const { return config_.Path() + "/QN-Dravelle"; }
  std::string Profile() const { return Folder() + "/win.ini"; }
  // The folder is created before the file. A failed ASSERT inside this void helper returns only
  // from the helper, not from the test.
  void WriteProfile(const std::string& text) {
    ASSERT_TRUE(platform::CreateFolderPath(Folder()));
    WriteFile(Profile(), text);
  }
  std::optional<std::string> DefaultEntry() const {
    return platform::GetSystemProfileString("windows", "device");
  }
  // Reports the load error through the check and falls back to a default DeviceMode, so the
  // remaining checks still run.
  DeviceMode Stored() const {
    std::string error;
    std::optional<DeviceMode> mode = platform::LoadDeviceMode("QN-DV Printer", &error);
    EXPECT_TRUE(mode) << error;
    return mode.value_or(DeviceMode{});
  }

  TempDir config_;
  ScopedEnv env_{"XDG_CONFIG_HOME", config_.Path()};
  // Declared after env_, so the driver is built once XDG_CONFIG_HOME already points at the private
  // folder.
  HandlePrinterDriver driver_;
};

struct PaperCase {
  int width, height;  // points
  int paperSize;
  const char* formName;
  int paperWidth, paperLength;
};

TEST_F(HandlePrinterDriverTest, FindsTheDriversPaperWithinTenthsOfAMillimetre) {
  // Points become tenths of a millimetre by multiplying by 254/72 and dropping the fraction: 593
  // gives 2091.97 and becomes 2091, and 500 gives 1763. A paper matches when the width is within
  // 10 tenths of its width; the length must also lie within 10, or the width is set to that
  // paper's less 10, as in 842 x 2835, which gives 2960 x 10001.
  const PaperCase cases[] = {
      // A4 (595 x 842 points is 2099 x 2970 tenths) and A3 (2970 x 4201).
      {595, 842, 9, "ISO A4", 2099, 2970},
      {842, 1191, 8, "ISO A3", 2970, 4201},
      {612, 792, 1, "ANSI A", 2159, 2794},
      {2592, 3456, 266, "ARCH E", 9144, 12192},
      {2384, 3370, 257, "ISO A0", 8410, 11888},
      {1684, 2384, 258, "ISO A1", 5940, 8410},
      {709, 1001, 42, "ISO B4", 2501, 3531},
      // The width 10 either side of A4's 2100 (593 -> 2091, 598 -> 2109), the length up to
      // 10 either side of 2970 (840 -> 2963, 845 -> 2980).
      {593, 840, 9, "ISO A4", 2091, 2963},
      {598, 845, 9, "ISO A4", 2109, 2980},
      // A width that fits no paper: a user-defined size, the page's own.
      {592, 842, 256, "", 2088, 2970},
      {599, 842, 256, "", 2113, 2970},
      {500, 900, 256, "", 1763, 3175},
      // The width fits a paper, the length does not: the width becomes that paper's less 10.
      {842, 2835, 256, "", 2960, 10001},
      {595, 846, 256, "", 2090, 2984},
      {595, 839, 256, "", 2090, 2959},
      // A page 200 inches long keeps its length: the sizes here are not 16-bit.
      {842, 14400, 256, "", 2960, 50800},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    ASSERT_EQ(driver_.ConfigurePaper(c.width, c.height, 0, 600), 0);
    DeviceMode mode = Stored();
    EXPECT_EQ(mode.paperSize, c.paperSize);
    EXPECT_EQ(mode.formName, c.formName);
    // The form name flag is set exactly when a named paper matched, and left clear for the
    // user-defined size 256.
    EXPECT_EQ(mode.fields & DeviceMode::kFormNameField,
              c.paperSize == 256 ? 0u : DeviceMode::kFormNameField);
    EXPECT_EQ(mode.paperWidth, c.paperWidth);
    EXPECT_EQ(mode.paperLength, c.paperLength);
    EXPECT_EQ(mode.orientation, DeviceMode::kPortrait);
  }
}

struct OrientationCase {
  int width, height, rotation;
  int paperWidth, paperLength, orientation;
};

TEST_F(HandlePrinterDriverTest, TurnsThePaperAfterTheShapeAndTheRotation) {
  constexpr int P = DeviceMode::kPortrait, L = DeviceMode::kLandscape;
  // Rotations of 90, 270 and -90 swap the shape, while 180, -180 and 360 keep it. Landscape is
  // chosen when the height after rotation is at most the width. For a 842 x 842 square, the width
  // 2970 matches but the length does not, so the width drops to 2960 and the square is landscape.
  const OrientationCase cases[] = {
      // height <= width
      {842, 595, 0, 2970, 2099, L},
      {842, 595, 90, 2099, 2970, P},
      {842, 595, 270, 2099, 2970, P},
      {842, 595, -90, 2099, 2970, P},
      {842, 595, 180, 2970, 2099, L},
      {842, 595, 360, 2970, 2099, L},
      {842, 842, 0, 2960, 2970, L},  // square: the shorter side is the width
      // height > width
      {595, 842, 0, 2099, 2970, P},
      {595, 842, 90, 2970, 2099, L},
      {595, 842, 270, 2970, 2099, L},
      {595, 842, 180, 2099, 2970, P},
      {595, 842, -180, 2099, 2970, P},
      // The width cut to a roll's happens before the paper turns.
      {2835, 842, 0, 10001, 2960, L},
      {842, 2835, 90, 10001, 2960, L},
  };
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                 std::to_string(c.rotation));
    ASSERT_EQ(driver_.ConfigurePaper(c.width, c.height, c.rotation, 300), 0);
    DeviceMode mode = Stored();
    EXPECT_EQ(mode.paperWidth, c.paperWidth);
    EXPECT_EQ(mode.paperLength, c.paperLength);
    EXPECT_EQ(mode.orientation, c.orientation);
  }
}

TEST_F(HandlePrinterDriverTest, SetsTheResolutionAndTheFixedSettings) {
  ASSERT_EQ(driver_.ConfigurePaper(595, 842, 0, 400), 0);
  DeviceMode mode = Stored();
  // The whole fields mask is compared, so any added or dropped setting fails here.
  EXPECT_EQ(mode.fields, 0x0181FF1Fu);
  EXPECT_EQ(mode.printQuality, 400);
  EXPECT_EQ(mode.yResolution, 400);
  EXPECT_EQ(mode.copies, 1);
  EXPECT_EQ(mode.scale, 100);
  EXPECT_EQ(mode.defaultSource, 7);
  EXPECT_EQ(mode.color, 1);
  EXPECT_EQ(mode.duplex, 1);
  EXPECT_EQ(mode.ttOption, 3);
  EXPECT_EQ(mode.collate, 1);
  EXPECT_EQ(mode.icmMethod, 1);
  EXPECT_EQ(mode.icmIntent, 1);
  // A user-defined size leaves the form name out of the settings set.
  ASSERT_EQ(driver_.ConfigurePaper(500, 900, 0, 400), 0);
  // The user-defined size's mask differs from the named paper's only by the form name setting.
  EXPECT_EQ(Stored().fields, 0x0180FF1Fu);
}

TEST_F(HandlePrinterDriverTest, MendsAStoredModeItCannotReadAndFailsWhenItCannotWrite) {
  std::string devmode = platform::DeviceModePath("QN-DV Printer");
  ASSERT_TRUE(platform::CreateFolderPath(Folder()));
  // A stored mode with an unreadable Fields value is replaced by a new one rather than failing the
  // call.
  WriteFile(devmode, "[DeviceMode]\nFields=zz\n");
  EXPECT_EQ(driver_.ConfigurePaper(595, 842, 0, 600), 0);
  EXPECT_EQ(Stored().paperSize, 9);

  ASSERT_EQ(::unlink(devmode.c_str()), 0);
  // A folder at the device mode's path means the write fails, and ConfigurePaper returns -1.
  ASSERT_EQ(::mkdir(devmode.c_str(), 0700), 0);  // no file can be written there
  EXPECT_EQ(driver_.ConfigurePaper(595, 842, 0, 600), -1);
}

TEST_F(HandlePrinterDriverTest, SwitchesToItsOwnPrinterAndBack) {
  WriteProfile(
      "; the user's\n[windows]\ndevice=Office,OfficeDriver,lp0:\nspooler=yes\n"
      "[devices]\nOffice=OfficeDriver,lp0:\n");
  EXPECT_EQ(driver_.SwitchToOwnPrinter(), 1);
  EXPECT_EQ(driver_.SavedDefault(), "Office");
  EXPECT_EQ(DefaultEntry(), kOwnEntry);
  EXPECT_EQ(driver_.RestoreDefaultPrinter(), 1);
  // The restored profile must match the original exactly, comment line and other keys included.
  EXPECT_EQ(ReadFile(Profile()),
            "; the user's\n[windows]\ndevice=Office,OfficeDriver,lp0:\nspooler=yes\n"
            "[devices]\nOffice=OfficeDriver,lp0:\n");
}

TEST_F(HandlePrinterDriverTest, ChangesNothingWhenItsPrinterAlreadyIsTheDefault) {
  // The driver text here differs from the driver's own entry. Both calls still return 0 and leave
  // the file untouched, so the match is on the printer name alone.
  std::string profile = "[windows]\ndevice=QN-DV Printer,older driver,port\n";
  WriteProfile(profile);
  EXPECT_EQ(driver_.SwitchToOwnPrinter(), 0);
  EXPECT_EQ(driver_.RestoreDefaultPrinter(), 0);
  EXPECT_EQ(ReadFile(Profile()), profile);
}

TEST_F(HandlePrinterDriverTest, LeavesNoDefaultPrinterWhereThereWasNone) {
  // A new user has no system profile at all.
  EXPECT_EQ(driver_.SwitchToOwnPrinter(), 1);
  EXPECT_EQ(driver_.SavedDefault(), "");
  EXPECT_EQ(DefaultEntry(), kOwnEntry);
  EXPECT_EQ(driver_.RestoreDefaultPrinter(), 1);
  EXPECT_EQ(DefaultEntry(), std::nullopt);
}

TEST_F(HandlePrinterDriverTest, RestoresNothingBeforeASwitch) {
  WriteProfile("[windows]\ndevice=QN-DV Printer,QN-DV Converter,QNDVConvert:\n");
  // Without an earlier switch there is no saved default, so restore returns 0 and changes nothing.
  EXPECT_EQ(driver_.RestoreDefaultPrinter(), 0);
  EXPECT_EQ(DefaultEntry(), kOwnEntry);
}

TEST_F(HandlePrinterDriverTest, KeepsItsPrinterWhenTheSavedOneIsGone) {
  // The user's printer was removed during the conversion: it cannot be the default again.
  WriteProfile("[windows]\ndevice=Office,OfficeDriver,lp0:\n[devices]\nOffice=OfficeDriver,lp0:\n");
  EXPECT_EQ(driver_.SwitchToOwnPrinter(), 1);
  ASSERT_TRUE(platform::DeleteSystemProfileKey("devices", "Office"));
  // The saved printer is no longer listed under devices, so restore returns 0 and leaves the
  // driver's own printer as the default.
  EXPECT_EQ(driver_.RestoreDefaultPrinter(), 0);
  EXPECT_EQ(DefaultEntry(), kOwnEntry);
}

TEST_F(HandlePrinterDriverTest, SetsOnlyAnInstalledPrinterWithDriverAndPort) {
  WriteProfile(
      "[devices]\nOffice=OfficeDriver,lp0:\nNo Port=SomeDriver\nNo Driver=,lp1:\n"
      "Plotter=PlotDriver,net:host,9100\n");
  // A printer is set only when listed under devices with both a driver and a port. The entry is
  // the name followed by the listed text unchanged, so Plotter's port keeps its inner comma. A
  // name containing a comma finds nothing, and the driver's own printer is accepted without being
  // listed.
  const struct {
    const char* name;
    int result;
    const char* entry;  // the default printer entry afterwards; nullptr: none
  } cases[] = {
      {"Nobody", 0, nullptr},
      {"No Port", 0, nullptr},
      {"No Driver", 0, nullptr},
      {"", 0, nullptr},
      {"Office,x", 0, nullptr},
      {"Office", 1, "Office,OfficeDriver,lp0:"},
      {"Plotter", 1, "Plotter,PlotDriver,net:host,9100"},
      {"QN-DV Printer", 1, kOwnEntry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no default entry, so a rejected name must leave none behind.
    ASSERT_TRUE(platform::DeleteSystemProfileKey("windows", "device"));
    EXPECT_EQ(driver_.SetDefaultPrinter(c.name), c.result);
    EXPECT_EQ(DefaultEntry(), c.entry ? std::optional<std::string>(c.entry) : std::nullopt);
  }
}

TEST_F(HandlePrinterDriverTest, FailsWhenTheProfileCannotBeWritten) {
  // A folder where win.ini should be makes writing the profile fail, and both calls then return 0.
  ASSERT_TRUE(platform::CreateFolderPath(Profile()));  // a folder where the file should be
  EXPECT_EQ(driver_.SetDefaultPrinter("QN-DV Printer"), 0);
  EXPECT_EQ(driver_.SwitchToOwnPrinter(), 0);
}

}  // namespace
}  // namespace qndv::test
