#pragma once

#include <string>

#include "cli/ComposeRequest.h"

namespace qndv::cli {

/// Reads a job ticket: [Job] with the main window's values, [SecurityPrint] and
/// [PrivatePrint], and [Entry1], [Entry2] ... up to the first without Path. An absent
/// key takes the program's own value; a present, empty one is the empty text. Relative
/// paths are taken from the ticket's folder. False when the ticket cannot be used (the
/// user has been told why).
bool ReadJobTicket(const std::string& path, ComposeRequest& request, UserInterface& ui);

}  // namespace qndv::cli
