#pragma once

#include <memory>
#include <string>

#include "core/joblist/CPrintJob.h"
#include "core/secureprint/SecurePrintSettings.h"

namespace qndv {
class ErrorLog;
}

namespace qndv::gui {

/// What the application owns for the whole run and the main window works on.
struct AppServices {
  AppServices();
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  qndv::CPrintJob jobList;      ///< the main window's job list
  qndv::CPrintJob settingsJob;  ///< the job of the settings-only send
  /// The current private print values: the stored record at start, then what the private
  /// print dialog (in either mode) made current.
  qndv::PrivatePrintSettings privatePrint;
  /// The current security print values; they live for this run only.
  qndv::SecurityPrintSettings securityPrint;
  bool pdfAvailable = false;  ///< PDF conversion is possible on this machine
  bool firmwareInstallMode = false;
  std::string edition;
  std::string helpFile;
  std::unique_ptr<qndv::ErrorLog> errorLog;
};

}  // namespace qndv::gui
