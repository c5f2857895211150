/*
 * Saves the sheet through a private temporary copy. SaveSettingsSheet checks every page, fills the
 * copy with the target's present text, writes the leading values and then each page's keys into
 * it, reads it back and replaces the target with that text. Failures carry the system's text for
 * errno, or a fixed phrase when errno is 0, and Scratch removes the temporary file on every
 * return.
 */
#include "core/settingseditor/SettingsSave.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/settingseditor/SettingsPage.h"
#include "core/settingseditor/SettingsSheetState.h"
#include "platform/AtomicFile.h"
#include "platform/TempFile.h"

namespace qndv {

namespace {

// Page -1: no page refused; the write itself failed.
SettingsSaveResult Failed(std::string reason) {
  return {res::kSettingsNotSaved, -1, std::move(reason)};
}

// A call that fails without setting errno gets the fixed phrase instead of strerror(0).
std::string SystemText(int error, const char* otherwise) {
  return error != 0 ? std::strerror(error) : otherwise;
}

/// The target's present text, "" when there is no such file yet.
bool TargetText(const std::string& target, std::string& text, std::string& reason) {
  std::error_code ec;
  // A target that does not exist, or whose existence cannot be checked, leaves `text` empty and
  // the save goes on.
  if (!std::filesystem::exists(target, ec)) return true;
  // Cleared so that a stale errno is not reported as the read's reason.
  errno = 0;
  if (platform::ReadSmallFile(target, text)) return true;
  reason = SystemText(errno, "the file could not be read");
  return false;
}

/// A temporary file removed when it goes.
struct Scratch {
  std::string path;
  ~Scratch() {
    if (!path.empty()) ::unlink(path.c_str());
  }
};

}  // namespace

SettingsSaveResult SaveSettingsSheet(SettingsSheetState& sheet,
                                     const std::vector<SettingsPage*>& pages,
                                     const std::string& target,
                                     const std::vector<SettingsValue>& leading) {
  for (size_t i = 0; i < pages.size(); ++i) {
    // The first refusing page ends the save with its index in `pages`, before the target is read
    // or any file is written.
    if (int id = pages[i]->Validate(); id != 0) return {id, static_cast<int>(i), {}};
  }
  std::string text;
  std::string reason;
  if (!TargetText(target, text, reason)) return Failed(reason);

  Scratch scratch;
  // The descriptor is closed at once because every later write goes through the path.
  int fd = platform::CreateTempFile(platform::TempDirectory(), "qndv-settings-", scratch.path);
  if (fd < 0) return Failed(SystemText(errno, "no temporary file"));
  ::close(fd);
  // Mode 0600 keeps the copy private; starting it as the target's text keeps any key that no page
  // writes.
  if (!platform::ReplaceFileContents(scratch.path, text, 0600, &reason)) return Failed(reason);

  CProfile copy(scratch.path);
  for (const SettingsValue& v : leading) {
    errno = 0;
    if (!copy.WriteString(v.section, v.key, v.value)) {
      return Failed(SystemText(errno, "a value could not be written"));
    }
  }
  // The copy starts as the target, so a page that was never shown and would copy from the
  // target itself has nothing to add.
  const bool sameFile = target == sheet.CurrentFile();
  for (SettingsPage* page : pages) {
    if (sameFile && !page->IsShown()) continue;
    errno = 0;
    // The first failing page ends the save; the target is still as it was and Scratch deletes the
    // copy.
    if (!page->Save(copy)) return Failed(SystemText(errno, "a value could not be written"));
  }
  errno = 0;
  if (!platform::ReadSmallFile(scratch.path, text)) {
    return Failed(SystemText(errno, "the file could not be read"));
  }
  // Only this step touches the target, with mode 0644.
  if (!platform::ReplaceFileContents(target, text, 0644, &reason)) return Failed(reason);
  // Set only after the target is replaced, so a failed save leaves pages copying from the old
  // file.
  sheet.SetCurrentFile(target);
  return {};
}

}  // namespace qndv
