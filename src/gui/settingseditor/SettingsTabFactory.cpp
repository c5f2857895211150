/*
 * Maps each settings page to the tab class that shows it. The result is null when the editor has
 * no page at that index or when the index has no case. Both stamp pages share one tab class, which
 * a Stamp value tells apart.
 */
#include "gui/settingseditor/SettingsTabFactory.h"

#include "gui/settingseditor/ColorTab.h"
#include "gui/settingseditor/FinisherTab.h"
#include "gui/settingseditor/GeneralTab.h"
#include "gui/settingseditor/PaperScaleTab.h"
#include "gui/settingseditor/PenTab.h"
#include "gui/settingseditor/StampTab.h"

namespace qndv::gui {

SettingsTab* MakeSettingsTab(SettingsEditor::PageIndex index, SettingsEditor& editor,
                             QWidget* parent) {
  // Checked before the switch, so a page the editor lacks never gets a tab, even when a case
  // exists for it.
  if (!editor.Page(index)) return nullptr;
  switch (index) {
    case SettingsEditor::kPaperScale:
      return new PaperScaleTab(editor, parent);
    case SettingsEditor::kPen:
      return new PenTab(editor, parent);
    case SettingsEditor::kColor:
      return new ColorTab(editor, parent);
    case SettingsEditor::kFinisher:
      return new FinisherTab(editor, parent);
    case SettingsEditor::kStamp1:
      // The same class serves both stamps; the Stamp value picks which page it edits and how its
      // controls are named.
      return new StampTab(editor, StampPage::Stamp::kFirst, parent);
    case SettingsEditor::kStamp2:
      return new StampTab(editor, StampPage::Stamp::kSecond, parent);
    case SettingsEditor::kGeneral:
      return new GeneralTab(editor, parent);
    default:
      return nullptr;
  }
}

}  // namespace qndv::gui
