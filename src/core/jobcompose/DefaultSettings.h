#pragma once

#include <string>

namespace qndv {

class CPrintJob;
class JobFile;
struct ComposeContext;

/// The @PJL DEFAULT block for the older models: the printer's defaults from the
/// settings file. 1 on success, 0 when a required setting is absent or out of range.
int WriteDefaultSettings(CPrintJob& job, JobFile& file, const std::string& settingsPath,
                         const ComposeContext& ctx);

/// The @PJL DEFAULT block for the newer models (Gorse, Firth2nd, Damson, Elder, Cedar,
/// Birch, Alder), which take some settings per document and have a newer finisher.
int WriteDefaultSettingsNew(CPrintJob& job, JobFile& file, const std::string& settingsPath,
                            const ComposeContext& ctx);

}  // namespace qndv
