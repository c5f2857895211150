#include "cli/ComposeRequest.h"

#include <cerrno>
#include <cstdlib>

#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
#include "core/joblist/JobListFiles.h"
#include "core/model/SettingsFiles.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

bool ResolveSettingsChoice(const std::string& settings, CPrintJob& job, UserInterface& ui) {
  bool ok = ResolveSettings(settings, job, IsFirmwareInstallMode());
  if (!ok) ui.ShowMessage(res::kInvalidSettingsFile);
  return ok;
}

bool AddJobEntry(CPrintJob& job, const std::string& path, int copies, const std::string& format,
                 int pageNumber, UserInterface& ui) {
  static const ExtensionTable formats = ExtensionTable::Load(ExtensionFilePath());
  if (AddFilesToJob(job, {path}, -1, copies, formats, ui) != 1) return false;
  CPrintData* entry = job.GetAt(job.GetCount() - 1);
  entry->SetPageNumber(pageNumber);
  if (!format.empty()) entry->SetFormatName(format);
  return true;
}

bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long n = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || n < INT32_MIN || n > INT32_MAX) return false;
  value = static_cast<int>(n);
  return true;
}

}  // namespace qndv::cli
