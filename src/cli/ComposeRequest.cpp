/*
 * Helpers that turn a command's choices into job state: a settings choice is resolved onto the
 * job, one file is added as a job entry with an optional format, and decimal text is parsed
 * through WholeInt.
 */
#include "cli/ComposeRequest.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "core/config/ExtensionFile.h"
#include "core/config/ProgramFolder.h"
#include "core/config/ResourceIds.h"
#include "core/joblist/JobListFiles.h"
#include "core/model/SettingsFiles.h"
#include "core/text/NumberText.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

bool ResolveSettingsChoice(const std::string& settings, CPrintJob& job, UserInterface& ui) {
  bool ok = ResolveSettings(settings, job, IsFirmwareInstallMode());
  if (ok) return true;
  // A name is looked for in the settings folder: say so when that folder is not there.
  struct stat st {};
  const std::string folder = GetSettingsFolder();
  // When resolution fails, a more specific message comes first: a missing settings folder for a
  // name without '/', or a folder given as the path. kInvalidSettingsFile follows in every failing
  // case.
  if (settings.find('/') == std::string::npos &&
      (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
    ui.ShowMessage(res::kSettingsFolderMissing, MessageIcon::Error, {folder});
  } else if (::stat(settings.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    ui.ShowMessage(res::kIsAFolder, MessageIcon::Error, {settings});
  }
  ui.ShowMessage(res::kInvalidSettingsFile);
  return false;
}

bool AddJobEntry(CPrintJob& job, const std::string& path, int copies, const std::string& format,
                 int pageNumber, UserInterface& ui) {
  // The table is static: it is loaded once, on the first call, and reused for every later entry.
  static const ExtensionTable formats = ExtensionTable::Load(ExtensionFilePath());
  // A format is chosen from the table's list, as the job list's format column offers it.
  const auto& known = formats.Formats();
  // The format name must match a table entry exactly; a non-empty unknown name is refused before
  // the file is added.
  if (!format.empty() &&
      std::none_of(known.begin(), known.end(), [&](const auto& f) { return f.name == format; })) {
    size_t slash = path.rfind('/');
    // Only the part after the last '/' is shown: "/tmp/a.pdf" appears as "a.pdf".
    ui.ShowMessage(res::kUnknownFormatRefused, MessageIcon::Error,
                   {slash == std::string::npos ? path : path.substr(slash + 1)});
    return false;
  }
  // Exactly one entry must be added, so the new entry is the last one, and GetAt(count - 1) takes
  // it.
  if (AddFilesToJob(job, {path}, -1, copies, formats, ui) != 1) return false;
  CPrintData* entry = job.GetAt(job.GetCount() - 1);
  entry->SetPageNumber(pageNumber);
  // A given format replaces the one AddFilesToJob chose from the extension.
  if (!format.empty()) entry->SetFormatName(format);
  return true;
}

bool ParseInt(const std::string& text, int& value) {
  std::optional<int> n = WholeInt(text);
  if (n) value = *n;
  return n.has_value();
}

}  // namespace qndv::cli
