/*
 * Builds the options dialog with one tab per page that OptionsPages lists for the edition, and
 * coordinates saving them. Each page reports edits through ModifiedChanged, which re-evaluates
 * whether Apply is enabled. Apply and OK walk the pages in tab order, save only the modified ones,
 * and stop at the first failure with that page brought to the front. Return and Enter are
 * swallowed, so only the buttons or Escape end the dialog.
 */
#include "gui/options/OptionsSheet.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/config/OptionLists.h"
#include "core/config/ResourceIds.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/options/FormatExtensionPage.h"
#include "gui/options/NameListPage.h"
#include "gui/options/PdfConversionPage.h"

namespace qndv::gui {

namespace {

// Maps a page kind to a newly created page; addTab in the constructor then gives it the tab widget
// as its parent. Only the PDF conversion page uses pdfAvailable.
OptionsSheetPage* NewPage(qndv::OptionsPage kind, bool pdfAvailable) {
  switch (kind) {
    case qndv::OptionsPage::FormatExtensions:
      return new FormatExtensionPage;
    case qndv::OptionsPage::OwnerNames:
      return new NameListPage(EntryKind::OwnerName);
    case qndv::OptionsPage::PrinterNames:
      return new NameListPage(EntryKind::PrinterName);
    case qndv::OptionsPage::PdfConversion:
      return new PdfConversionPage(pdfAvailable);
  }
  return nullptr;
}

}  // namespace

COptionsPSheet::COptionsPSheet(const std::string& edition, bool pdfAvailable, QWidget* parent)
    : QDialog(parent) {
  Localize(this, res::kOptionsCaption);
  setAccessibleName(windowTitle());
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("pages"));
  tabs_->setAccessibleName(windowTitle());
  // Every page's tab in sight: the sheet is as wide as its tabs.
  tabs_->setUsesScrollButtons(false);
  // The tab order follows the order that OptionsPages returns.
  for (qndv::OptionsPage kind : OptionsPages(edition)) {
    OptionsSheetPage* page = NewPage(kind, pdfAvailable);
    tabs_->addTab(page, page->Title());
    pages_.push_back(page);
    connect(page, &OptionsSheetPage::ModifiedChanged, this, &COptionsPSheet::UpdateApply);
  }
  layout->addWidget(tabs_);

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(ResText(res::kOkButton), QDialogButtonBox::AcceptRole);
  QPushButton* cancel =
      buttons->addButton(ResText(res::kCancelButton), QDialogButtonBox::RejectRole);
  apply_ = buttons->addButton(ResText(res::kApplyButton), QDialogButtonBox::ApplyRole);
  ok->setObjectName(QStringLiteral("ok"));
  cancel->setObjectName(QStringLiteral("cancel"));
  apply_->setObjectName(QStringLiteral("apply"));
  // QDialog would otherwise make its push buttons auto-default, so both flags are cleared on all
  // three buttons.
  for (QPushButton* b : {ok, cancel, apply_}) {
    b->setAccessibleName(b->text());
    b->setAutoDefault(false);  // Return presses no button here
    b->setDefault(false);
  }
  connect(ok, &QPushButton::clicked, this, &COptionsPSheet::accept);
  // Cancel goes straight to reject, which closes the dialog without writing anything.
  connect(cancel, &QPushButton::clicked, this, &COptionsPSheet::reject);
  connect(apply_, &QPushButton::clicked, this, &COptionsPSheet::Apply);
  layout->addWidget(buttons);
  // Sets Apply's initial enabled state from the pages as constructed; after that, only
  // ModifiedChanged calls it.
  UpdateApply();
}

COptionsPSheet::~COptionsPSheet() = default;

void COptionsPSheet::UpdateApply() {
  bool modified = false;
  // Apply is enabled when at least one page is modified; for example, two pages with only the
  // second modified give true.
  for (OptionsSheetPage* page : pages_) modified = modified || page->IsModified();
  apply_->setEnabled(modified);
}

// Pages saved before a failure stay saved and unmodified. The failing page keeps its modified
// flag, so Apply stays enabled, and the pages after it are not attempted.
bool COptionsPSheet::Apply() {
  for (OptionsSheetPage* page : pages_) {
    if (!page->IsModified()) continue;
    WriteOutcome outcome = page->Save();
    if (!outcome) {
      tabs_->setCurrentWidget(page);
      MessageBoxes::Show(this, res::kConfigFileNotWritten, MessageIcon::Error,
                         WriteFailureInserts(page->FilePath(), outcome));
      return false;
    }
    // Clearing the flag emits ModifiedChanged, so UpdateApply disables Apply once the last
    // modified page has been written.
    page->SetModified(false);
  }
  return true;
}

void COptionsPSheet::accept() {
  // OK closes only when every modified page was written; on a failure the dialog stays open on the
  // failing tab.
  if (Apply()) QDialog::accept();
}

void COptionsPSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();  // swallowed: neither a button nor closing the sheet
    return;
  }
  // Other keys, Escape among them, keep QDialog's handling.
  QDialog::keyPressEvent(event);
}

}  // namespace qndv::gui
