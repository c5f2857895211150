#pragma once

#include <string_view>

namespace qndv::gui {

/// "-RegServer", "-UnregServer", "/RegServer" or "/UnregServer" (any case): the program
/// was started to register itself with the system, which this build has nothing to do for;
/// it ends at once.
bool IsRegistrationSwitch(std::string_view argument);

/// The whole run of the desktop program: start-up checks, the main window, shut-down.
/// Returns the exit status.
int RunApplication(int argc, char** argv);

}  // namespace qndv::gui
