#pragma once

#include <string>

namespace qndv {

/// The private print timing choices, stored as these numbers.
inline constexpr int kPrivatePrintUseStored = 1171;
inline constexpr int kPrivatePrintAskAtPrintTime = 1176;

/// Private print: owner, password and identifier sent as job attributes.
struct PrivatePrintSettings {
  int set = 0;
  int userNameSource = 0;  ///< 0: the login name, 1: enteredUserName
  int timing = kPrivatePrintAskAtPrintTime;
  std::string enteredUserName;  ///< at most 32 bytes
  std::string password;         ///< empty or 4 to 12 bytes, in clear
  std::string daid;             ///< at most 32 bytes; empty leaves the @DAID line out
};

/// Security print: a job held in the printer until released with the PIN.
struct SecurityPrintSettings {
  int set = 0;
  std::string userName;   ///< at most 24 bytes
  std::string pin;        ///< 4 to 12 decimal digits
  int jobNameSource = 0;  ///< 0: from the first file name, 1: jobName
  std::string jobName;    ///< at most 24 bytes
};

}  // namespace qndv
