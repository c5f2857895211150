#include "cli/ComposeRequest.h"

#include <cerrno>
#include <cstdlib>

#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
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
  auto entry = std::make_unique<CPrintData>();
  if (!entry->SetSourceFile(path, formats, ui)) return false;
  entry->SetCopies(copies);
  entry->SetPageNumber(pageNumber);
  if (!format.empty()) entry->SetFormatName(format);
  job.Add(std::move(entry));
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
