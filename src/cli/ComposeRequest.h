#pragma once

#include <memory>
#include <string>

#include "core/jobcompose/ComposeContext.h"
#include "core/joblist/CPrintJob.h"

namespace qndv::cli {

/// A job as `qndv` is asked to compose it: the job list with its attributes and what
/// the main window would otherwise supply.
struct ComposeRequest {
  std::unique_ptr<CPrintJob> job = std::make_unique<CPrintJob>();
  ComposeContext ctx;
};

/// Resolves a settings choice into `job`: a path when it holds a '/', else a name as
/// the settings list shows it. Shows message 480 and returns false when unusable.
bool ResolveSettingsChoice(const std::string& settings, CPrintJob& job, UserInterface& ui);

/// Adds the file at `path` to the job; an empty `format` takes the extension table's.
/// False when the file cannot be listed (the user has been told).
bool AddJobEntry(CPrintJob& job, const std::string& path, int copies, const std::string& format,
                 int pageNumber, UserInterface& ui);

/// Parses a whole decimal number; false for anything else.
bool ParseInt(const std::string& text, int& value);

}  // namespace qndv::cli
