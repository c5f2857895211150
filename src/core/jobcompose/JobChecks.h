#pragma once

#include <string>
#include <vector>

#include "core/secureprint/SecurePrintSettings.h"
#include "core/model/PrinterInfo.h"

namespace qndv {

class CPrintJob;

/// The main window's values at a send, as the user left them.
struct SendWindowValues {
  std::string printer;  ///< the printer field, perhaps ending in the private-print marker
  int queueNumber = 0;
  std::string owner;
  bool collate = false;
  bool reverseOrder = false;
  bool securityPrint = false;
  bool privatePrint = false;
  std::string settingsChoice;  ///< a name of the settings list, or a path
  bool documentMonitor = false;
};

/// What the checks know besides the window: the printer and the installation.
struct JobCheckContext {
  PrinterInfo printer;
  SecurityPrintSettings security;
  std::string edition;
  bool pdfConversionAvailable = false;  ///< a PDF converter is installed
  bool firmwareInstallMode = false;
  std::string privateMarker;  ///< the text that marks a printer for private print
};

/// A check's verdict: refused jobs carry the message to show (0: none) and its inserts.
struct JobCheckResult {
  bool ok = true;
  int messageId = 0;
  std::vector<std::string> inserts;
};

/// Refuses what the printer or the settings cannot take and copies the window's
/// values into `job` (host, queue, owner, flags, settings file, document monitor).
/// Fields copied before a refusal keep their new values.
JobCheckResult CheckJobBeforeCompose(CPrintJob& job, const SendWindowValues& window,
                                     const JobCheckContext& context);

/// The same for one ready-made PJL file sent as it is.
JobCheckResult CheckRawJob(CPrintJob& job, const SendWindowValues& window,
                           const JobCheckContext& context);

/// The printer field without the private-print marker at its end.
std::string PrinterHost(const std::string& printerField, const std::string& privateMarker);

}  // namespace qndv
