#pragma once

namespace qndv {

/// The printer's FTP port: 21, or the port that the environment variable QNDV_FTP_PORT
/// names (1 to 65535; anything else is ignored), so that a simulated printer can run
/// without privileges.
int DefaultFtpPort();

}  // namespace qndv
