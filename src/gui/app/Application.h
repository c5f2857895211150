#pragma once

#include <string_view>

namespace qndv {
class UserInterface;
}

namespace qndv::gui {

/// "-RegServer", "-UnregServer", "/RegServer" or "/UnregServer" (any case): the program
/// was started to register itself with the system, which this build has nothing to do for;
/// it ends at once.
bool IsRegistrationSwitch(std::string_view argument);

struct AppServices;

/// Start-up after the window system is there: the installation check (message 523 and
/// false without the installation key; "InstallPath" written otherwise), then the services
/// the main window works on: edition, PDF conversion, stored private print values, error
/// log, help file.
bool StartServices(AppServices& app, qndv::UserInterface& ui);

/// The whole run of the desktop program: start-up checks, the main window, shut-down.
/// Returns the exit status.
int RunApplication(int argc, char** argv);

}  // namespace qndv::gui
