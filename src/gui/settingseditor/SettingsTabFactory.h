#pragma once

#include "core/settingseditor/SettingsEditor.h"

class QWidget;

namespace qndv::gui {

class SettingsTab;

/// The tab of the printer-settings sheet that shows page `index` of `editor`; nullptr for a
/// page that this build has no tab for (or no page for), which the sheet then leaves out.
/// The tab is built empty: the sheet loads the page and fills the tab when it is first shown.
SettingsTab* MakeSettingsTab(SettingsEditor::PageIndex index, SettingsEditor& editor,
                             QWidget* parent);

}  // namespace qndv::gui
