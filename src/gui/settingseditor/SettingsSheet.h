#pragma once

#include <QDialog>
#include <array>

#include "core/settingseditor/SettingsEditor.h"

class QPushButton;
class QTabWidget;

namespace qndv::gui {

class SettingsTab;

/// The printer-settings editor (`CHPPJLPSheet`): the tabs of the core's `SettingsEditor`
/// in tab order, each loaded and filled when first shown. Save asks for a ".prn" file in the
/// settings folder and writes every page into it, or nothing at all when a page or the name
/// is refused; the sheet stays open. Close discards what was not saved. Return does nothing.
class SettingsSheet : public QDialog {
  Q_OBJECT

 public:
  /// `editor` is open on the settings file to edit and outlives the sheet.
  SettingsSheet(SettingsEditor& editor, bool firmwareInstallMode, QWidget* parent = nullptr);
  ~SettingsSheet() override;

  QTabWidget* Tabs() const { return tabs_; }
  /// The tab of page `index`; nullptr when the sheet has none for it.
  SettingsTab* Tab(SettingsEditor::PageIndex index) const { return tabsByPage_[index]; }
  /// Shows the tab of page `index` (loading and filling it the first time); false when the
  /// sheet has none.
  bool ShowPage(SettingsEditor::PageIndex index);

  /// The Save button: commits the current tab's open edit, asks for the file and saves.
  /// True when the file was written.
  bool Save();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TabShown(int position);
  SettingsEditor::PageIndex PageAt(int position) const;
  void ShowRefusal(SettingsEditor::PageIndex index, int messageId);
  void UpdateCaption();

  SettingsEditor& editor_;
  bool firmwareInstallMode_ = false;
  QTabWidget* tabs_ = nullptr;
  std::array<SettingsTab*, SettingsEditor::kPageCount> tabsByPage_{};
  std::array<bool, SettingsEditor::kPageCount> filled_{};
};

}  // namespace qndv::gui
