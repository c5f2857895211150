#include "gui/options/OptionsSheetPage.h"

#include <QPushButton>

#include "core/config/ResourceIds.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"

namespace qndv::gui {

OptionsSheetPage::OptionsSheetPage(int titleId, QWidget* parent)
    : QWidget(parent), title_(ResText(titleId)) {
  setAccessibleName(title_);
}

OptionsSheetPage::~OptionsSheetPage() = default;

void OptionsSheetPage::SetModified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  emit ModifiedChanged();
}

QPushButton* OptionsSheetPage::NewButton(int textId, const char* objectName) {
  auto* button = new QPushButton(ResText(textId), this);
  button->setObjectName(QString::fromLatin1(objectName));
  QString name = button->text();
  name.remove(QStringLiteral("..."));
  button->setAccessibleName(QStringLiteral("%1: %2").arg(title_, name));
  button->setAutoDefault(false);
  return button;
}

bool OptionsSheetPage::Report(const ListChange& change, EntryKind kind) {
  if (!change.write) {
    MessageBoxes::Show(this, res::kConfigFileNotWritten, MessageIcon::Error,
                       WriteFailureInserts(FilePath(), change.write));
  } else if (change.messageId != 0) {
    MessageBoxes::Show(this, change.messageId, MessageIcon::Warning,
                       ListMessageInserts(change.messageId, kind, change.text));
  }
  if (change.changed) SetModified(true);
  return change.changed;
}

}  // namespace qndv::gui
