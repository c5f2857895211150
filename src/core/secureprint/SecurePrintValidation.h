#pragma once

#include <string>

namespace qndv {

struct PrivatePrintSettings;

/// What the private print dialog holds when the user confirms it.
struct PrivatePrintInput {
  int userNameSource = 0;  ///< 0: the login name, 1: the typed name
  std::string userName;    ///< the typed name
  std::string password;
  std::string daid;
  int timing = 0;  ///< 1171 or 1176
};

/// The message id of the first rule the input breaks, 0 when it is valid. Values asked
/// at print time, or stored for use as they are, are checked; in the settings, "ask at
/// print time" needs no values.
int ValidatePrivatePrint(const PrivatePrintInput& input, bool atPrintTime);

/// The dialog's check of values given otherwise (a job ticket, the command line) and
/// used as given: the message id of the first rule they break, 0 when they are valid.
int ValidatePrivatePrintValues(const PrivatePrintSettings& values);

/// The message id of the first rule the security print user name or PIN breaks, 0 when
/// both are valid.
int ValidateSecurityPrint(const std::string& userName, const std::string& pin);

}  // namespace qndv
