#pragma once

#include <string>

namespace qndv {

/// The environment variable that replaces the printer's FTP port (a simulated printer
/// runs without privileges).
inline constexpr const char* kFtpPortVariable = "QNDV_FTP_PORT";

/// The printer's FTP port: 21, or the port that QNDV_FTP_PORT names (1 to 65535). 0 when
/// the variable is set to anything else, so that a typing error is reported instead of
/// sending to port 21.
int DefaultFtpPort();

/// The text of QNDV_FTP_PORT ("" when it is not set), for the message about it.
std::string FtpPortText();

}  // namespace qndv
