#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace qndv::platform {

/// A printer's default device settings: the fields of the other platform's device mode
/// that the program sets for the converter printer and that the converter printer prints
/// with. Sizes in tenths of a millimetre, resolutions in dots per inch.
struct DeviceMode {
  // Bits of `fields`: which settings the mode sets.
  static constexpr unsigned kOrientationField = 0x00000001;
  static constexpr unsigned kPaperSizeField = 0x00000002;
  static constexpr unsigned kPaperLengthField = 0x00000004;
  static constexpr unsigned kPaperWidthField = 0x00000008;
  static constexpr unsigned kScaleField = 0x00000010;
  static constexpr unsigned kCopiesField = 0x00000100;
  static constexpr unsigned kDefaultSourceField = 0x00000200;
  static constexpr unsigned kPrintQualityField = 0x00000400;
  static constexpr unsigned kColorField = 0x00000800;
  static constexpr unsigned kDuplexField = 0x00001000;
  static constexpr unsigned kYResolutionField = 0x00002000;
  static constexpr unsigned kTTOptionField = 0x00004000;
  static constexpr unsigned kCollateField = 0x00008000;
  static constexpr unsigned kFormNameField = 0x00010000;
  static constexpr unsigned kIcmMethodField = 0x00800000;
  static constexpr unsigned kIcmIntentField = 0x01000000;

  static constexpr int kPortrait = 1;
  static constexpr int kLandscape = 2;
  /// The paper number of a size given by paperWidth and paperLength alone.
  static constexpr int kUserDefinedPaper = 256;
  /// The form name's room in bytes, its terminator included.
  static constexpr std::size_t kFormNameBytes = 32;

  unsigned fields = 0;
  std::string formName;
  int orientation = 0;
  int paperSize = 0;
  int paperLength = 0;
  int paperWidth = 0;
  int scale = 0;
  int copies = 0;
  int defaultSource = 0;
  int printQuality = 0;  ///< the X resolution
  int color = 0;
  int duplex = 0;
  int yResolution = 0;
  int ttOption = 0;
  int collate = 0;
  int icmMethod = 0;
  int icmIntent = 0;
};

/// The converter printer driver's own default: ISO A4 portrait at 600 dots per inch, one
/// monochrome simplex copy.
DeviceMode DriverDefaultDeviceMode();

/// Sets what every print of the converter printer has: the resolution, one copy at full
/// scale from the automatic source, monochrome, simplex, collated.
void SetPrintingFields(DeviceMode& mode, int resolution);

/// Where the default device mode of `printer` is kept: SystemProfileFolder() + the
/// printer's name + ".devmode", a profile file with one section "DeviceMode". Empty for a
/// name that cannot be a file name (empty, ".", "..", or with a '/').
std::string DeviceModePath(const std::string& printer);

/// The default device mode stored for `printer`. Nothing when none is stored (`error`
/// left empty) or when the stored one cannot be read or lacks a field (`error` says why).
std::optional<DeviceMode> LoadDeviceMode(const std::string& printer, std::string* error = nullptr);

/// Stores `mode` as the default device mode of `printer` in one atomic write, creating the
/// folder as needed. False when it cannot be written.
bool StoreDeviceMode(const std::string& printer, const DeviceMode& mode);

}  // namespace qndv::platform
