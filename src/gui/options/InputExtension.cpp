/*
 * A modal dialog that takes one entry for an options page. Its title comes from a caption pattern
 * filled with the add or edit word. For extensions, the line edit gets a typing filter. A private
 * print box appears only when the label is the printer name label. On OK, accept rechecks the
 * trimmed text against the mode's rules; a nonzero message id shows a warning and keeps the dialog
 * open.
 */
#include "gui/options/InputExtension.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/config/OptionLists.h"
#include "core/config/ResourceIds.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/controls/LimitEditValidator.h"
#include "gui/dialogs/DialogParts.h"

namespace qndv::gui {

namespace {

// The extension field's typing filter: mode 2 of the limited edit, refusing the dot.
constexpr int kBlockOneCharacter = 2;

}  // namespace

CInputExtension::CInputExtension(EntryKind mode, int captionId, int labelId, bool adding,
                                 QWidget* parent)
    : QDialog(parent), mode_(mode) {
  Localize(this);
  setWindowTitle(ResFormat(captionId, {ResText(adding ? res::kAddWord : res::kEditWord)}));
  // Gives the dialog the same accessible name as its title.
  setAccessibleName(windowTitle());
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  field_ = new QLineEdit;
  field_->setObjectName(QStringLiteral("entry"));
  if (mode_ == EntryKind::Extension) {
    field_->setValidator(new LimitEditValidator(kBlockOneCharacter, QChar('.'), field_));
  }
  AddLabelledRow(form, labelId, field_);
  layout->addLayout(form);
  // Only the printer name dialog gets the box. Elsewhere privatePrint_ stays null, and
  // PrivatePrint and SetPrivatePrint check for that.
  if (labelId == res::kPrinterNameLabel) {
    privatePrint_ = new QCheckBox(ResText(res::kPrivatePrintBox));
    privatePrint_->setObjectName(QStringLiteral("privatePrint"));
    privatePrint_->setAccessibleName(privatePrint_->text());
    layout->addWidget(privatePrint_);
  }
  layout->addWidget(AddOkCancel(this));
}

CInputExtension::~CInputExtension() = default;

void CInputExtension::SetText(const QString& text) { field_->setText(text); }

QString CInputExtension::Text() const { return field_->text(); }

bool CInputExtension::PrivatePrint() const { return privatePrint_ && privatePrint_->isChecked(); }

void CInputExtension::SetPrivatePrint(bool on) {
  if (privatePrint_) privatePrint_->setChecked(on);
}

void CInputExtension::showEvent(QShowEvent* event) {
  // On every show the field takes the focus with all its text selected, so typing replaces the
  // text given by SetText.
  QDialog::showEvent(event);
  field_->setFocus();
  field_->selectAll();
}

void CInputExtension::accept() {
  // A text pasted or set past the typing filter is checked here.
  const std::string text = TrimmedEntry(field_->text().toStdString());
  // CheckEntryText returns zero for acceptable text. Any other value is the id of the message to
  // show.
  if (int id = CheckEntryText(mode_, text)) {
    MessageBoxes::Show(this, id, MessageIcon::Warning, ListMessageInserts(id, mode_, text));
    field_->setFocus();
    field_->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace qndv::gui
