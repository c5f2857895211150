#pragma once

#include <string>

namespace qndv {

/// The longest login name shown and sent as a private print owner, in bytes.
inline constexpr size_t kShownLoginNameLimit = 32;

/// The login name as the account has it (the Linux account name).
std::string LoginUserName();

/// The login name as shown and sent: cut to 32 bytes without splitting a character.
std::string ShownLoginName();

}  // namespace qndv
