#pragma once

#include <optional>
#include <string>

#include "core/secureprint/SecurePrintSettings.h"

namespace qndv {

/// What a send takes from the program's configuration, read when the send starts.
struct SendSettings {
  std::string edition;
  bool firmwareInstallMode = false;
  bool debugMode = false;  ///< keep composed job files
  int generationThreshold = 0;
  int port = 21;
  std::string ftpUserName;
  std::string ftpPassword;
  bool pdfConversionAvailable = false;
  /// 0: ask when a PDF cannot be converted; 1: skip it ([Convert Print] ErrorCondition).
  int pdfErrorCondition = 0;
  PrivatePrintSettings privatePrint;
  SecurityPrintSettings securityPrint;
  /// Stand-ins for what composition otherwise makes itself (tests, job tickets).
  std::optional<std::string> jobId;
  std::optional<std::string> loginName;
};

/// The settings as the program keeps them: registry, ini files, the stored private
/// print record, the FTP port.
SendSettings LoadSendSettings();

}  // namespace qndv
