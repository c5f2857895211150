#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/jobcompose/JobChecks.h"
#include "core/secureprint/SecurePrintSettings.h"

namespace qndv {
class UserInterface;
}

namespace qndv::cli {

/// A job written down: the main window's values, the secure print values and the job
/// list. Keys that are absent keep the values given to ReadJobTicket.
struct JobTicket {
  SendWindowValues window;
  SecurityPrintSettings security;
  PrivatePrintSettings privatePrint;
  /// Stand-ins for what the program otherwise finds out itself.
  std::optional<std::string> model;
  std::optional<std::string> edition;
  std::optional<std::string> jobId;
  std::optional<std::string> loginName;

  struct Entry {
    std::string path;
    int copies = 1;
    std::string format;  ///< empty: from the extension table
    int pageNumber = 0;
  };
  std::vector<Entry> entries;
  /// True when the ticket gave private print values: they are the answer at print time.
  bool privatePrintGiven = false;
};

/// Reads a job ticket over `ticket`: [Job] with the main window's values, [SecurityPrint]
/// and [PrivatePrint], and [Entry1], [Entry2] ... numbered without gaps, each with a
/// Path. A present, empty key is the empty text. Relative paths are taken from the
/// ticket's folder. False when the ticket cannot be used (the user has been told why).
bool ReadJobTicket(const std::string& path, JobTicket& ticket, UserInterface& ui);

}  // namespace qndv::cli
