/*
 * Reads the login name from the platform layer and offers it cut to kShownLoginNameLimit bytes for
 * showing and sending.
 */
#include "core/secureprint/LoginName.h"

#include "core/text/TextCut.h"
#include "platform/LoginName.h"

namespace qndv {

std::string LoginUserName() { return platform::LoginName(); }

std::string ShownLoginName() { return CutToBytes(LoginUserName(), kShownLoginNameLimit); }

}  // namespace qndv
