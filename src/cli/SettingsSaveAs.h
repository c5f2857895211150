#pragma once

#include <string>
#include <vector>

#include "core/settingseditor/SettingsPage.h"

namespace qndv {
class SettingsEditor;
}

namespace qndv::cli {

/// One change of `qndv settings save-as --set SECTION.KEY=VALUE`.
struct SettingsAssignment {
  SettingsKeyName name;
  std::string value;
};

/// Parses "SECTION.KEY=VALUE" (the section ends at the first '.'); false when there is no
/// '.' before the '=' or no '='.
bool ParseSettingsAssignment(const std::string& text, SettingsAssignment& assignment);

/// Whether a page of `editor` lets the user change the key (the finisher page only carries
/// the keys of the other editions' finisher forms).
bool EditorEditsKey(const SettingsEditor& editor, const SettingsKeyName& name);
/// The index of the page of `editor` that lets the user change the key, -1 when none does.
int PageEditingKey(const SettingsEditor& editor, const SettingsKeyName& name);

/// Why a save-as did not happen: the message and its inserts; messageId 0 when it did.
struct SettingsRefusal {
  int messageId = 0;
  std::vector<std::string> inserts;
};

/// Saves the settings file `from`, with `assignments` applied in their order, as `target`,
/// as the editor would when the user opens only the tabs of the assigned keys (the other
/// pages' keys are copied as the file holds them): the save name check (542), the rules between automatic paper and
/// the stamps as the user would meet them switching one after the other (534, 535), every
/// page's own check, and every assigned value stored as given (a value the pages do not
/// offer: 1400; a number the pages would not store as given: 1401). On the first refusal
/// nothing at all is written. Only keys `editor` edits may be assigned.
SettingsRefusal SaveSettingsAs(SettingsEditor& editor, const std::string& from,
                               const std::vector<SettingsAssignment>& assignments,
                               const std::string& target, bool firmwareInstallMode);

}  // namespace qndv::cli
