/*
 * One page class serves two lists, printer names or owner names, chosen by kind. The entries are
 * read once into entries_ at construction and saved through the matching function to the user
 * configuration file. Add and Edit take text through CInputExtension in the page's mode; the list
 * helpers change entries_, and the view is rebuilt only when Report accepts the change.
 * ShowEntries always rebuilds the list from entries_ in order, so a list row equals a vector
 * index.
 */
#include "gui/options/NameListPage.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/config/ConfigValues.h"
#include "core/config/ResourceIds.h"
#include "gui/common/ResourceText.h"
#include "gui/options/InputExtension.h"

namespace qndv::gui {

namespace {

// The printer list is at least this many characters wide; a longer entry scrolls.
constexpr int kPrinterListChars = 30;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

NameListPage::NameListPage(EntryKind kind, QWidget* parent)
    : OptionsSheetPage(
          kind == EntryKind::PrinterName ? res::kPrinterNamesPage : res::kOwnerNamesPage, parent),
      kind_(kind),
      entries_(kind == EntryKind::PrinterName ? ReadPrinterEntries() : ReadOwnerNames()) {
  setObjectName(IsPrinterPage() ? QStringLiteral("printerNamesPage")
                                : QStringLiteral("ownerNamesPage"));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  list_ = AddLabelledList(
      left, IsPrinterPage() ? res::kPrinterNamesListLabel : res::kOwnerNamesListLabel, "names");
  if (IsPrinterPage()) {
    // Sets the minimum width from the font. An average character width of 7 pixels gives 210
    // pixels.
    list_->setMinimumWidth(QFontMetrics(list_->font()).averageCharWidth() * kPrinterListChars);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  layout->addLayout(left, 1);
  QPushButton* add = NewButton(res::kAddButton, "add");
  QPushButton* edit = NewButton(res::kEditButton, "edit");
  QPushButton* remove = NewButton(res::kDeleteButton, "delete");
  AddButtonColumn(layout, {add, edit, remove});

  connect(add, &QPushButton::clicked, this, &NameListPage::Add);
  connect(edit, &QPushButton::clicked, this, &NameListPage::Edit);
  connect(remove, &QPushButton::clicked, this, &NameListPage::Delete);
  connect(list_, &QListWidget::itemDoubleClicked, this, &NameListPage::Edit);
  // Passing -1 for an empty list selects nothing.
  ShowEntries(entries_.empty() ? -1 : 0);
}

NameListPage::~NameListPage() = default;

// Both kinds of page report the same user configuration file.
std::string NameListPage::FilePath() const { return ConfigFilePath(ConfigStore::UserConfigFile); }

WriteOutcome NameListPage::Save() {
  return IsPrinterPage() ? SavePrinterEntries(entries_) : SaveOwnerNames(entries_);
}

void NameListPage::ShowEntries(int current) {
  list_->clear();
  for (const std::string& e : entries_) list_->addItem(Q(e));
  // Any row outside the rebuilt list, -1 included, leaves the list with no current row.
  if (current >= 0 && current < list_->count()) list_->setCurrentRow(current);
}

void NameListPage::Add() {
  CInputExtension input(kind_, IsPrinterPage() ? res::kPrinterNameCaption : res::kOwnerNameCaption,
                        IsPrinterPage() ? res::kPrinterNameLabel : res::kOwnerNameLabel, true,
                        this);
  if (input.exec() != QDialog::Accepted) return;
  const std::string text = input.Text().toStdString();
  ListChange change = IsPrinterPage() ? AddPrinterToList(entries_, text, input.PrivatePrint())
                                      : AddOwnerToList(entries_, text);
  // When Report returns false the list is left as it was.
  if (!Report(change, kind_)) return;
  // Printers are listed newest first, owners in the order they were added.
  ShowEntries(IsPrinterPage() ? 0 : static_cast<int>(entries_.size()) - 1);
}

void NameListPage::Edit() {
  const int row = list_->currentRow();
  // Rejects both no selection and a row past entries_.
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  // The reference is used only to fill the dialog, before entries_ is changed below.
  const std::string& entry = entries_[static_cast<size_t>(row)];
  CInputExtension input(kind_, IsPrinterPage() ? res::kPrinterNameCaption : res::kOwnerNameCaption,
                        IsPrinterPage() ? res::kPrinterNameLabel : res::kOwnerNameLabel, false,
                        this);
  // A printer entry shows its host, and its marker as the checked box.
  input.SetText(Q(IsPrinterPage() ? WithoutPrivatePrintMarker(entry) : entry));
  // On the owner page this is always false; that dialog has no box to check.
  input.SetPrivatePrint(IsPrinterPage() && HasPrivatePrintMarker(entry));
  if (input.exec() != QDialog::Accepted) return;
  const std::string text = input.Text().toStdString();
  const size_t index = static_cast<size_t>(row);
  ListChange change = IsPrinterPage()
                          ? EditPrinterInList(entries_, index, text, input.PrivatePrint())
                          : EditOwnerInList(entries_, index, text);
  if (Report(change, kind_)) ShowEntries(row);
}

void NameListPage::Delete() {
  const int row = list_->currentRow();
  // The short-circuit keeps a -1 row from reaching RemoveFromList. A false return changes nothing
  // and leaves the page unmodified.
  if (row < 0 || !RemoveFromList(entries_, static_cast<size_t>(row))) return;
  SetModified(true);
  // Keeps the selection near the deleted row. Deleting row 2 of 3 entries leaves 2 and selects row
  // 1. Deleting the only entry gives -1, which selects nothing.
  ShowEntries(std::min(row, static_cast<int>(entries_.size()) - 1));
}

}  // namespace qndv::gui
