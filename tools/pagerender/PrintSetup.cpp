/*
 * Turns a device mode and the driver's paper list into the printed page size and resolution,
 * normalising the sheet to short and long sides before the orientation chooses which side runs
 * across.
 */
#include "PrintSetup.h"

#include <algorithm>
#include <utility>

namespace qndv::pagerender {

std::optional<PrintSetup> PrintSetup::From(const platform::DeviceMode& mode,
                                           const std::vector<platform::DriverPaper>& papers,
                                           std::string* error) {
  PrintSetup setup;
  std::optional<platform::DriverPaper> paper;
  if (mode.paperSize != platform::DeviceMode::kUserDefinedPaper) {
    // A number missing from the list gives nothing, and the mode's own width and length are used.
    paper = platform::FindPaperByNumber(papers, mode.paperSize);
  }
  int first = paper ? paper->width : mode.paperWidth;
  int second = paper ? paper->length : mode.paperLength;
  setup.across = std::min(first, second);
  setup.down = std::max(first, second);
  // With 2970 x 2100 in landscape: across 2100 and down 2970, which the swap turns into across
  // 2970 and down 2100.
  if (mode.orientation == platform::DeviceMode::kLandscape) std::swap(setup.across, setup.down);
  setup.xDpi = mode.printQuality;
  // A Y resolution of 0 or below falls back to the print quality.
  setup.yDpi = mode.yResolution > 0 ? mode.yResolution : mode.printQuality;

  if (setup.across < 1 || setup.down < 1) {
    if (error) {
      *error = "the converter printer's paper has no area (" + std::to_string(first) + " x " +
               std::to_string(second) + " tenths of a millimetre)";
    }
    return std::nullopt;
  }
  if (setup.xDpi < 1 || setup.yDpi < 1) {
    if (error) *error = "the converter printer has no resolution set";
    return std::nullopt;
  }
  return setup;
}

}  // namespace qndv::pagerender
