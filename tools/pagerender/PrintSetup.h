#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DriverPapers.h"
#include "platform/PrinterDeviceMode.h"

namespace qndv::pagerender {

/// The page the converter printer prints on, as its device mode sets it.
struct PrintSetup {
  int across = 0;  ///< the page's width as printed, in tenths of a millimetre
  int down = 0;    ///< the page's height as printed, in tenths of a millimetre
  int xDpi = 0;
  int yDpi = 0;

  /// The set-up for `mode` with the driver's `papers`. A paper number of the driver's list
  /// gives that paper's size; any other (the user-defined size 256 among them) gives the
  /// mode's paper width and length. A sheet is its short and its long side whichever way
  /// round the mode names them; portrait prints it with the short side across, landscape
  /// with the long side across. The resolution is the print quality across and the Y
  /// resolution down (the print quality too when the latter is unset). Nothing, with
  /// `error` saying why, when a side or the resolution is below 1.
  static std::optional<PrintSetup> From(const platform::DeviceMode& mode,
                                        const std::vector<platform::DriverPaper>& papers,
                                        std::string* error);
};

}  // namespace qndv::pagerender
