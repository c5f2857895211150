#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/JobTicket.h"

namespace qndv::cli {

/// The options shared by compose, send and send-settings, and the job they describe.
struct JobOptions {
  std::string ticketPath;
  std::string output;      ///< compose: the job file to write
  bool assumeYes = false;  ///< send-settings, firmware: answer the question with yes
  bool securityPinFromStdin = false;
  bool settingsOnly = false;  ///< compose: the settings job, which lists no file
  /// Private print values for print time: they answer the question instead of the user.
  std::optional<std::string> privateUser, privateId;
  bool privatePasswordFromStdin = false;
  std::vector<std::string> files;
  /// What the options set; applied over the ticket or the kept values.
  std::optional<std::string> printer, owner, settings, model, securityUser;
  std::optional<int> queue, copies;
  bool collate = false, reverse = false, security = false;
};

/// Which options a command takes.
enum class JobCommand { Compose, Send, SendSettings };

/// Parses `args`; an exit status when the command ends here (help printed, usage error).
std::optional<int> ParseJobOptions(const std::vector<std::string>& args, JobCommand command,
                                   const char* help, JobOptions& options);

/// The job to run: the ticket (or, for a send without one, the values the program keeps)
/// with the options over it. False when it cannot be had (the user has been told).
bool LoadJob(const JobOptions& options, JobCommand command, JobTicket& job, UserInterface& ui);

}  // namespace qndv::cli
