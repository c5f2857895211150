/*
 * Loads the extension table from the extension file into table_, the copy this page edits, and
 * shows its formats in a combo box and the chosen format's extensions in a list. Save writes
 * table_ back through SaveExtensionTable. Edit and Delete act on the current format index and list
 * row, change table_, then rebuild the list at that row. This works because ShowExtensions always
 * fills the list in the order of the format's extensions vector, so a list row is also the vector
 * index.
 */
#include "gui/options/FormatExtensionPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/config/ResourceIds.h"
#include "gui/common/ResourceText.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/options/InputExtension.h"

namespace qndv::gui {

FormatExtensionPage::FormatExtensionPage(QWidget* parent)
    : OptionsSheetPage(res::kFormatExtensionsPage, parent),
      table_(ExtensionTable::Load(ExtensionFilePath())) {
  setObjectName(QStringLiteral("formatExtensionsPage"));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* form = new QFormLayout;
  formats_ = new QComboBox;
  formats_->setObjectName(QStringLiteral("formats"));
  for (const auto& format : table_.Formats())
    formats_->addItem(QString::fromStdString(format.name));
  AddLabelledRow(form, res::kDataFormatLabel, formats_);
  left->addLayout(form);
  extensions_ = AddLabelledList(left, res::kExtensionsListLabel, "extensions");
  layout->addLayout(left, 1);
  QPushButton* edit = NewButton(res::kEditButton, "edit");
  QPushButton* remove = NewButton(res::kDeleteButton, "delete");
  AddButtonColumn(layout, {edit, remove});

  // Picking another format rebuilds the list and selects its first extension.
  connect(formats_, &QComboBox::currentIndexChanged, this, [this] { ShowExtensions(0); });
  connect(edit, &QPushButton::clicked, this, &FormatExtensionPage::Edit);
  connect(remove, &QPushButton::clicked, this, &FormatExtensionPage::Delete);
  connect(extensions_, &QListWidget::itemDoubleClicked, this, &FormatExtensionPage::Edit);
  // The first addItem already made row 0 current, before the handler above was connected, so this
  // may emit no change. The explicit call below fills the list either way. With no formats the
  // index is -1.
  formats_->setCurrentIndex(table_.Formats().empty() ? -1 : 0);
  ShowExtensions(0);
}

FormatExtensionPage::~FormatExtensionPage() = default;

std::string FormatExtensionPage::FilePath() const { return ExtensionFilePath(); }

WriteOutcome FormatExtensionPage::Save() { return SaveExtensionTable(table_); }

void FormatExtensionPage::ShowExtensions(int current) {
  extensions_->clear();
  const int format = formats_->currentIndex();
  // Covers -1 (no formats) and any index past the table, leaving the list empty.
  if (format < 0 || format >= static_cast<int>(table_.Formats().size())) return;
  for (const std::string& ext : table_.Formats()[static_cast<size_t>(format)].extensions) {
    extensions_->addItem(QString::fromStdString(ext));
  }
  // Clamps the row kept after a change. Deleting row 3 of 4 extensions leaves 3, and min(3, 2)
  // selects the new last row.
  if (extensions_->count() > 0)
    extensions_->setCurrentRow(std::min(current, extensions_->count() - 1));
}

void FormatExtensionPage::Edit() {
  const int format = formats_->currentIndex();
  const int row = extensions_->currentRow();
  if (format < 0 || row < 0) return;  // nothing happens without a chosen extension
  CInputExtension input(EntryKind::Extension, res::kExtensionCaption, res::kExtensionLabel, false,
                        this);
  input.SetText(extensions_->item(row)->text());
  if (input.exec() != QDialog::Accepted) return;
  ListChange change = EditExtension(table_, static_cast<size_t>(format), static_cast<size_t>(row),
                                    input.Text().toStdString());
  // The list is rebuilt at the edited row only when Report returns true for the change.
  if (Report(change, EntryKind::Extension)) ShowExtensions(row);
}

void FormatExtensionPage::Delete() {
  const int format = formats_->currentIndex();
  const int row = extensions_->currentRow();
  if (format < 0 || row < 0) return;
  // A false return leaves table_ and the modified flag untouched.
  if (!RemoveExtension(table_, static_cast<size_t>(format), static_cast<size_t>(row))) return;
  // The page is marked modified here, because this path does not go through Report.
  SetModified(true);
  ShowExtensions(row);
}

}  // namespace qndv::gui
