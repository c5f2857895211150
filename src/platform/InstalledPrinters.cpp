#include "platform/InstalledPrinters.h"

#include <strings.h>

#include "platform/SystemProfile.h"

namespace qndv::platform {

std::optional<PrinterInfo> OpenPrinter(const std::string& name) {
  if (name.empty() || name.find(',') != std::string::npos) return std::nullopt;
  if (::strcasecmp(name.c_str(), kConverterPrinterName) == 0) {
    return PrinterInfo{kConverterPrinterName, kConverterDriverName, kConverterPortName};
  }
  std::optional<std::string> entry = GetSystemProfileString("devices", name);
  if (!entry) return std::nullopt;
  // "driver,port": a port name may hold commas of its own, a driver name may not.
  size_t comma = entry->find(',');
  PrinterInfo info{name, entry->substr(0, comma), {}};
  if (comma != std::string::npos) info.portName = entry->substr(comma + 1);
  return info;
}

}  // namespace qndv::platform
