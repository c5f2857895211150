#include "core/pdf/HandlePrinterDriver.h"

#include <cmath>

#include "core/text/TextCut.h"
#include "platform/InstalledPrinters.h"
#include "platform/PrinterDeviceMode.h"
#include "platform/SystemProfile.h"

namespace qndv {
namespace {

using platform::DeviceMode;

// Where the system profile keeps the default printer, "name,driver,port".
constexpr char kWindowsSection[] = "windows";
constexpr char kDeviceKey[] = "device";
// The entry is read into a buffer of 260 characters, its terminator included.
constexpr size_t kDeviceEntryBytes = 260;

// The settings ConfigurePaper always sets; the form name joins them when a paper is found.
constexpr unsigned kConfiguredFields = 0x0180FF1F;
static_assert(kConfiguredFields ==
              (DeviceMode::kOrientationField | DeviceMode::kPaperSizeField |
               DeviceMode::kPaperLengthField | DeviceMode::kPaperWidthField |
               DeviceMode::kScaleField | DeviceMode::kCopiesField |
               DeviceMode::kDefaultSourceField | DeviceMode::kPrintQualityField |
               DeviceMode::kColorField | DeviceMode::kDuplexField | DeviceMode::kYResolutionField |
               DeviceMode::kTTOptionField | DeviceMode::kCollateField |
               DeviceMode::kIcmMethodField | DeviceMode::kIcmIntentField));

int ToTenths(int points) {
  return static_cast<int>(std::floor(points * HandlePrinterDriver::kTenthsPerPoint));
}

bool Near(int side, int paperSide) {
  return paperSide - HandlePrinterDriver::kPaperTolerance <= side &&
         side <= paperSide + HandlePrinterDriver::kPaperTolerance;
}

}  // namespace

HandlePrinterDriver::HandlePrinterDriver() : ownPrinter_(platform::kConverterPrinterName) {}

HandlePrinterDriver::~HandlePrinterDriver() = default;

int HandlePrinterDriver::SwitchToOwnPrinter() {
  std::string entry = CutToBytes(
      platform::GetSystemProfileString(kWindowsSection, kDeviceKey).value_or(std::string()),
      kDeviceEntryBytes - 1);
  savedDefault_ = entry.substr(0, entry.find(','));
  switched_ = true;
  if (savedDefault_ == ownPrinter_) return 0;
  return SetDefaultPrinter(ownPrinter_);
}

int HandlePrinterDriver::RestoreDefaultPrinter() {
  if (savedDefault_ == ownPrinter_) return 0;
  if (savedDefault_.empty()) {
    // No default printer before the switch (a new user's profile has none): asking for a
    // printer without a name would fail and leave the converter printer as the default.
    if (!switched_) return 0;
    return platform::DeleteSystemProfileKey(kWindowsSection, kDeviceKey) ? 1 : 0;
  }
  return SetDefaultPrinter(savedDefault_);
}

int HandlePrinterDriver::SetDefaultPrinter(const std::string& name) {
  std::optional<platform::PrinterInfo> printer = platform::OpenPrinter(name);
  if (!printer || printer->driverName.empty() || printer->portName.empty()) return 0;
  std::string entry = name + "," + printer->driverName + "," + printer->portName;
  if (!platform::WriteSystemProfileString(kWindowsSection, kDeviceKey, entry)) return 0;
  // Nobody needs telling: every reader of the entry reads the profile afresh.
  return 1;
}

int HandlePrinterDriver::ConfigurePaper(int width, int height, int rotation, int resolution) {
  if (!platform::OpenPrinter(ownPrinter_)) return -1;
  // A printer without a stored mode prints with its driver's default; so does one whose
  // stored mode cannot be read, and the write below mends it.
  DeviceMode mode =
      platform::LoadDeviceMode(ownPrinter_).value_or(platform::DriverDefaultDeviceMode());

  int w = ToTenths(width);
  int h = ToTenths(height);
  std::optional<platform::DriverPaper> paper;
  if (!FindPaper(w, h, paper)) return -1;

  mode.fields = kConfiguredFields;
  if (paper) {
    mode.fields |= DeviceMode::kFormNameField;
    mode.formName = CutToBytes(paper->name, DeviceMode::kFormNameBytes - 1);
    mode.paperSize = paper->number;
  } else {
    mode.formName.clear();
    mode.paperSize = DeviceMode::kUserDefinedPaper;
  }

  // A page turned by a quarter (or three) shows its other shape: the paper's sides swap,
  // and the orientation follows the shape shown.
  //   page shape      rotation                 paper width  length  orientation
  //   height <= width 0 or a multiple of 180   w            h       landscape
  //   height <= width not a multiple of 180    h            w       portrait
  //   height > width  0 or a multiple of 180   w            h       portrait
  //   height > width  not a multiple of 180    h            w       landscape
  bool wide = height <= width;
  bool turned = rotation % 180 != 0;
  mode.paperWidth = turned ? h : w;
  mode.paperLength = turned ? w : h;
  mode.orientation = wide != turned ? DeviceMode::kLandscape : DeviceMode::kPortrait;

  platform::SetPrintingFields(mode, resolution);

  return platform::StoreDeviceMode(ownPrinter_, mode) ? 0 : -1;
}

bool HandlePrinterDriver::FindPaper(int& w, int& h, std::optional<platform::DriverPaper>& found) {
  std::optional<std::vector<platform::DriverPaper>> papers = platform::PrinterPapers(ownPrinter_);
  if (!papers) return false;
  paperCount_ = static_cast<int>(papers->size());
  int& shortSide = w <= h ? w : h;
  int longSide = w <= h ? h : w;
  // The first paper as wide as the page decides: its length fits too, or the page goes on
  // a user-defined size a little narrower than that paper, so that it fits a roll of it.
  for (int i = 0; i < paperCount_; ++i) {
    const platform::DriverPaper& candidate = (*papers)[static_cast<size_t>(i)];
    if (!Near(shortSide, candidate.width)) continue;
    if (Near(longSide, candidate.length)) {
      found = candidate;
    } else {
      shortSide = candidate.width - kPaperTolerance;
    }
    break;
  }
  return true;
}

}  // namespace qndv
