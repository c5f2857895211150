#pragma once

#include <string>
#include <vector>

namespace qndv::cli {

// The commands of qndv; each takes the arguments after its name and returns the exit status.
int RunCompose(const std::vector<std::string>& args);
int RunSend(const std::vector<std::string>& args);
int RunSendSettings(const std::vector<std::string>& args);
int RunConfig(const std::vector<std::string>& args);
int RunPrinters(const std::vector<std::string>& args);
int RunOwners(const std::vector<std::string>& args);
int RunExtensions(const std::vector<std::string>& args);
int RunPdfConversion(const std::vector<std::string>& args);
int RunPrivatePrint(const std::vector<std::string>& args);
int RunModels(const std::vector<std::string>& args);
int RunStatus(const std::vector<std::string>& args);
int RunWeb(const std::vector<std::string>& args);
int RunPdfInfo(const std::vector<std::string>& args);
int RunSettings(const std::vector<std::string>& args);

/// The install step: creates the installation key.
int RunInstallKey(const std::vector<std::string>& args);

/// The start of every command: false, after message 523, when the program is
/// not installed; else records "InstallPath".
bool StartUp();

}  // namespace qndv::cli
