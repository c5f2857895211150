/*
 * Base of every options page: it holds the tab title read from resources and the modified flag,
 * and announces each flip through ModifiedChanged for the sheet to follow. Subclasses build their
 * buttons, labelled lists and button columns with its helpers. Report turns the outcome of a list
 * edit into at most one message and, when the list changed, into the modified state.
 */
#include "gui/options/OptionsSheetPage.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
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
  // Emits only on a real change, so repeated SetModified(true) calls during editing signal once.
  if (modified_ == modified) return;
  modified_ = modified;
  emit ModifiedChanged();
}

QPushButton* OptionsSheetPage::NewButton(int textId, const char* objectName) {
  auto* button = new QPushButton(ResText(textId), this);
  button->setObjectName(QString::fromLatin1(objectName));
  QString name = button->text();
  // For example, the text "Edit..." on a page titled "Names" gives the accessible name "Names:
  // Edit".
  name.remove(QStringLiteral("..."));
  button->setAccessibleName(QStringLiteral("%1: %2").arg(title_, name));
  button->setAutoDefault(false);
  return button;
}

QListWidget* OptionsSheetPage::AddLabelledList(QBoxLayout* column, int labelId,
                                               const char* objectName) {
  auto* label = new QLabel(ResText(labelId));
  auto* list = new QListWidget;
  list->setObjectName(QString::fromLatin1(objectName));
  list->setAccessibleName(label->text());
  // The buddy lets the label's mnemonic move the focus to the list.
  label->setBuddy(list);
  column->addWidget(label);
  column->addWidget(list);
  return list;
}

void OptionsSheetPage::AddButtonColumn(QBoxLayout* layout,
                                       std::initializer_list<QPushButton*> buttons) {
  auto* column = new QVBoxLayout;
  for (QPushButton* b : buttons) column->addWidget(b);
  // The stretch keeps the buttons together at the top of the column.
  column->addStretch();
  layout->addLayout(column);
}

bool OptionsSheetPage::Report(const ListChange& change, EntryKind kind) {
  // A failed write takes precedence over any warning the change carries, so only one message
  // appears.
  if (!change.write) {
    MessageBoxes::Show(this, res::kConfigFileNotWritten, MessageIcon::Error,
                       WriteFailureInserts(FilePath(), change.write));
  } else if (change.messageId != 0) {
    MessageBoxes::Show(this, change.messageId, MessageIcon::Warning,
                       ListMessageInserts(change.messageId, kind, change.text));
  }
  // The page is marked modified even when the write failed, because the list itself changed.
  if (change.changed) SetModified(true);
  return change.changed;
}

}  // namespace qndv::gui
