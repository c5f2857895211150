#pragma once

#include <optional>
#include <string>

#include "platform/DriverPapers.h"

namespace qndv {

/// Routes the PDF converter's printing to the program's own printer "QN-DV Printer": it
/// remembers the user's default printer, makes the converter printer the default, sets
/// that printer's paper, orientation and resolution for the pages about to be printed, and
/// afterwards gives the user's default printer back. The order of calls is
/// SwitchToOwnPrinter, ConfigurePaper, the converter prints, RestoreDefaultPrinter.
///
/// The default printer and the printer's device mode are settings of the whole session:
/// only the user-interface thread calls these. Callers do not act on the results; they are
/// there for the record. The operations are virtual so that a converter's tests can watch
/// them.
class HandlePrinterDriver {
 public:
  /// Tenths of a millimetre per point, as the paper set-up has always converted them.
  static constexpr double kTenthsPerPoint = 3.52778;
  /// How far (in tenths of a millimetre) a page's side may miss a paper's and still fit it.
  static constexpr int kPaperTolerance = 10;

  HandlePrinterDriver();
  virtual ~HandlePrinterDriver();

  /// Remembers the default printer (the printer name of the "device" entry of the "windows"
  /// section of the system profile) and makes the converter printer the default. 0 when it
  /// already was the default; else SetDefaultPrinter's result.
  virtual int SwitchToOwnPrinter();

  /// Gives back the default printer remembered by SwitchToOwnPrinter. 0 when that was the
  /// converter printer. When there was none, the default printer entry is removed again
  /// (1, or 0 when it cannot be): the converter printer never stays everyone's default.
  /// Otherwise SetDefaultPrinter's result.
  virtual int RestoreDefaultPrinter();

  /// Sets the converter printer's default device mode for pages of `width` x `height`
  /// points shown at `rotation` degrees, printed at `resolution` dots per inch: the
  /// driver's paper that fits the pages, else a user-defined size, and the orientation that
  /// shows the pages upright. 0 on success, -1 on any failure.
  virtual int ConfigurePaper(int width, int height, int rotation, int resolution);

  /// Makes the installed printer `name` the default printer: the "device" entry becomes
  /// "name,driver,port". 1 on success, 0 when the printer is not installed, its driver or
  /// port is not known, or the entry cannot be written.
  virtual int SetDefaultPrinter(const std::string& name);

  /// The printer this class switches to: "QN-DV Printer".
  const std::string& OwnPrinter() const { return ownPrinter_; }

  /// The default printer that the last SwitchToOwnPrinter found; empty before.
  const std::string& SavedDefault() const { return savedDefault_; }

 private:
  /// The paper search over the driver's list for a page of `w` x `h` tenths of a
  /// millimetre: sets `found` to the paper that fits both sides; when only the shorter side
  /// fits a paper, that side becomes the paper's width less the tolerance. False when the
  /// driver's list cannot be had.
  bool FindPaper(int& w, int& h, std::optional<platform::DriverPaper>& found);

  std::string savedDefault_;
  std::string ownPrinter_;
  int paperCount_ = 0;     // the papers the driver lists, as the last search found them
  bool switched_ = false;  // SwitchToOwnPrinter ran, so savedDefault_ means something
};

}  // namespace qndv
