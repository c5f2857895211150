#pragma once

#include <string>

namespace qndv {

/// What the printer's status reply tells about it. Each query overwrites the fields it
/// reaches; the others keep what an earlier query left.
struct PrinterInfo {
  std::string modelCode;        ///< "Alder" ... "Hazel", "Others"; empty before any query
  std::string firmwareVersion;  ///< nine characters, read in firmware-install mode only
  bool pdfCapable = false;      ///< the printer has the PostScript/PDF option
  std::string pdfVersion;       ///< highest PDF version it takes: "1.3", "1.6" or "1.7"
  bool securityPrint = false;   ///< security print is switched on at the printer
  bool stampCapable = false;    ///< the printer has the stamp option
  int resolutionDpi = 600;      ///< 400 or 600
};

}  // namespace qndv
