#pragma once

#include <QWidget>

namespace qndv {
class SettingsEditor;
}

namespace qndv::gui {

/// One tab of the printer-settings sheet: a view over one page of the core's
/// `SettingsEditor`. The sheet loads the page when the tab is first shown and then calls
/// Fill(); the tab passes every edit straight to the page, so a save needs nothing from
/// the tab but its open cell editor committed.
class SettingsTab : public QWidget {
  Q_OBJECT

 public:
  SettingsTab(SettingsEditor& editor, QWidget* parent = nullptr)
      : QWidget(parent), editor_(editor) {}

  /// Shows the page's values in the controls (after the page was loaded).
  virtual void Fill() = 0;
  /// Commits an edit still open in the tab (a grid cell editor) before a save; false when
  /// the typed value was refused (the tab has said why and kept the focus).
  virtual bool CommitOpenEdit() { return true; }
  /// Puts the focus where the page's refusal `messageId` points (the save refused it).
  virtual void FocusRefusal(int messageId) { (void)messageId; }

 protected:
  SettingsEditor& Editor() const { return editor_; }

 private:
  SettingsEditor& editor_;
};

}  // namespace qndv::gui
