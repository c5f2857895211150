/*
 * Builds the printer-settings dialog as one tab per page that the factory returns a tab for, and
 * fills each tab only when it is first shown. The first fill of a tab loads the page through the
 * editor and then calls the tab's Fill. The tabsByPage_ and filled_ arrays are indexed by page,
 * not by tab position, so PageAt maps a position back to its page. Save commits the current tab's
 * open edit, asks for a path and passes it to the editor. A refused save switches to the refusing
 * page, shows the message and lets that tab put the focus on the refused control.
 */
#include "gui/settingseditor/SettingsSheet.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "core/config/ProgramFolder.h"
#include "core/config/ResourceIds.h"
#include "core/model/SettingsFiles.h"
#include "core/settingseditor/FinisherPage.h"
#include "core/settingseditor/PenPage.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/settingseditor/SettingsTab.h"
#include "gui/settingseditor/SettingsTabFactory.h"

namespace qndv::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SettingsSheet::SettingsSheet(SettingsEditor& editor, bool firmwareInstallMode, QWidget* parent)
    : QDialog(parent), editor_(editor), firmwareInstallMode_(firmwareInstallMode) {
  setObjectName(QStringLiteral("settingsSheet"));
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("pages"));
  for (int i = 0; i < SettingsEditor::kPageCount; ++i) {
    const auto index = static_cast<SettingsEditor::PageIndex>(i);
    // A null tab leaves its tabsByPage_ entry null and adds no tab, so later tabs sit at lower
    // positions than their page indices.
    SettingsTab* tab = MakeSettingsTab(index, editor_, tabs_);
    if (!tab) continue;
    tabsByPage_[index] = tab;
    tabs_->addTab(tab, ResText(SettingsEditor::PageTitleId(index)));
  }
  layout->addWidget(tabs_);

  auto* buttons = new QDialogButtonBox;
  QPushButton* save =
      buttons->addButton(ResText(res::kSettingsSaveButton), QDialogButtonBox::ActionRole);
  QPushButton* close =
      buttons->addButton(ResText(res::kSettingsCloseButton), QDialogButtonBox::RejectRole);
  save->setObjectName(QStringLiteral("save"));
  close->setObjectName(QStringLiteral("close"));
  connect(save, &QPushButton::clicked, this, &SettingsSheet::Save);
  connect(close, &QPushButton::clicked, this, &SettingsSheet::reject);
  layout->addWidget(buttons);

  Localize(this);
  // findChildren searches all descendants, so this also reaches the buttons inside the tabs: none
  // of them becomes a default button that Return could press.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
    button->setAutoDefault(false);  // Return presses no button here
    button->setDefault(false);
  }
  UpdateCaption();
  // Room for the longer tables (colours, stamp positions) without scrolling at first sight.
  resize(sizeHint().expandedTo(QSize(820, 600)));
  // Connected only after the tabs exist, so the explicit call below fills the tab that is current
  // at the start, which no later currentChanged would report.
  connect(tabs_, &QTabWidget::currentChanged, this, &SettingsSheet::TabShown);
  TabShown(tabs_->currentIndex());
}

SettingsSheet::~SettingsSheet() = default;

// Returns kPageCount when no tab sits at `position`, for example -1 on an empty tab widget. The
// null check keeps a null widget from matching a page without a tab.
SettingsEditor::PageIndex SettingsSheet::PageAt(int position) const {
  QWidget* tab = tabs_->widget(position);
  for (int i = 0; i < SettingsEditor::kPageCount; ++i) {
    if (tabsByPage_[i] && tabsByPage_[i] == tab) return static_cast<SettingsEditor::PageIndex>(i);
  }
  return SettingsEditor::kPageCount;
}

void SettingsSheet::TabShown(int position) {
  const SettingsEditor::PageIndex index = PageAt(position);
  // filled_ makes loading happen once per page. The page must be loaded by Show before Fill reads
  // it, so this order must stay.
  if (index == SettingsEditor::kPageCount || filled_[index]) return;
  filled_[index] = true;
  editor_.Show(index);
  tabsByPage_[index]->Fill();
}

bool SettingsSheet::ShowPage(SettingsEditor::PageIndex index) {
  if (index >= SettingsEditor::kPageCount || !tabsByPage_[index]) return false;
  // setCurrentWidget emits currentChanged only when the tab changes, so the explicit call covers a
  // tab that is already current. filled_ makes a second call harmless.
  tabs_->setCurrentWidget(tabsByPage_[index]);
  TabShown(tabs_->currentIndex());
  return true;
}

void SettingsSheet::UpdateCaption() {
  // The file's name as the main window lists it.
  const std::string file = std::filesystem::path(editor_.Sheet().CurrentFile()).filename().string();
  const QString name = file == kDefaultSettingsFile    ? ResText(res::kDefaultSettingsName)
                       : file == kFirmwareSettingsFile ? ResText(res::kFirmwareSettingsName)
                                                       : Q(editor_.Sheet().GetSettingsName());
  setWindowTitle(ResFormat(res::kSettingsSheetCaption, {name}));
  setAccessibleName(windowTitle());
  tabs_->setAccessibleName(windowTitle());
}

bool SettingsSheet::Save() {
  auto* current = qobject_cast<SettingsTab*>(tabs_->currentWidget());
  // A value still open in a cell editor must reach the page before the save reads it. A refused
  // value stops the save, and the tab has already shown why.
  if (current && !current->CommitOpenEdit()) return false;
  const QString proposed = Q(GetSettingsFolder() + editor_.ProposedSaveName());
  const QString path =
      FileDialogs::SaveFile(this, ResText(res::kSettingsSaveTitle),
                            ResText(res::kSettingsFileFilter), proposed, QStringLiteral("prn"));
  if (path.isEmpty()) return false;  // cancelled: nothing changes
  const SettingsSaveResult result = editor_.Save(path.toStdString(), firmwareInstallMode_);
  if (result.Saved()) {
    UpdateCaption();
    return true;
  }
  // A refusal that names a page goes to that page. The "not saved" message takes the path and the
  // reason as its inserts, and any other message is shown without inserts.
  if (result.page >= 0) {
    ShowRefusal(static_cast<SettingsEditor::PageIndex>(result.page), result.messageId);
  } else if (result.messageId == res::kSettingsNotSaved) {
    MessageBoxes::Show(this, result.messageId, MessageIcon::Error,
                       {path.toStdString(), result.reason});
  } else {
    MessageBoxes::Show(this, result.messageId, MessageIcon::Warning);
  }
  return false;
}

void SettingsSheet::ShowRefusal(SettingsEditor::PageIndex index, int messageId) {
  const bool shown = ShowPage(index);
  // The tab is switched first so the page is visible behind the message. The focus moves only
  // after the message is closed, and only when the sheet has a tab for the page.
  MessageBoxes::Show(this, messageId, MessageIcon::Warning,
                     editor_.Page(index)->RefusalInserts(messageId));
  if (shown) tabsByPage_[index]->FocusRefusal(messageId);
}

void SettingsSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();  // swallowed: it neither saves nor closes the sheet
    return;
  }
  // Other keys, Escape among them, keep QDialog's handling, so Escape still closes the sheet like
  // Close.
  QDialog::keyPressEvent(event);
}

}  // namespace qndv::gui
