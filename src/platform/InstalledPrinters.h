#pragma once

#include <optional>
#include <string>

namespace qndv::platform {

/// What the system knows of an installed printer: the part of its printer information
/// that choosing a default printer needs.
struct PrinterInfo {
  std::string printerName;
  std::string driverName;  ///< empty when the installation names none
  std::string portName;    ///< empty when the installation names none
};

/// The converter printer: its "driver" is PageRender, installed with the program, so the
/// printer is always there.
inline constexpr char kConverterPrinterName[] = "QN-DV Printer";
inline constexpr char kConverterDriverName[] = "QN-DV Converter";
inline constexpr char kConverterPortName[] = "QNDVConvert:";

/// The installed printer called `name`: the converter printer, or one that the "devices"
/// section of the system profile lists as "name=driver,port" (names match without regard
/// to case, as printer names do). Nothing when there is no such printer, or for an empty
/// name or one with a ',' (it could not stand in the default printer entry).
std::optional<PrinterInfo> OpenPrinter(const std::string& name);

}  // namespace qndv::platform
