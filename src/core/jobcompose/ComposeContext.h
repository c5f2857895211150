#pragma once

#include <optional>
#include <string>

#include "core/secureprint/SecurePrintSettings.h"

namespace qndv {

class UserInterface;

/// What composition takes from outside the job: the printer, the installation, the
/// secure print choices and the user interface.
struct ComposeContext {
  std::string modelCode;  ///< the printer's model code name; empty before any query
  std::string edition;    ///< the installation's edition text
  bool privatePrint = false;
  PrivatePrintSettings privatePrintSettings;
  SecurityPrintSettings securityPrintSettings;
  /// Stand-ins for what composition otherwise makes itself (a job ticket gives them).
  std::optional<std::string> jobId;
  std::optional<std::string> loginName;
  UserInterface* ui = nullptr;
};

}  // namespace qndv
