/*
 * Helpers that build dialog rows and buttons with resource texts. Each one gives a control an
 * accessible name equal to its visible text.
 */
#include "gui/dialogs/DialogParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/config/ResourceIds.h"
#include "gui/common/ResourceText.h"

namespace qndv::gui {

QLabel* AddLabelledRow(QFormLayout* form, int textId, QWidget* control) {
  auto* label = new QLabel(ResText(textId));
  // With a buddy, the label's mnemonic moves the focus to the control.
  label->setBuddy(control);
  control->setAccessibleName(label->text());
  form->addRow(label, control);
  return label;
}

QLineEdit* NewLineEdit(int maxLength) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(maxLength);
  return edit;
}

QDialogButtonBox* AddOkCancel(QDialog* dialog) {
  // The box is parented to the dialog but is not placed in any layout here.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  const struct {
    QDialogButtonBox::StandardButton which;
    int textId;
  } kButtons[] = {{QDialogButtonBox::Ok, res::kOkButton},
                  {QDialogButtonBox::Cancel, res::kCancelButton}};
  // Both buttons exist because the box was created with Ok and Cancel, so button() finds each of
  // them.
  for (const auto& b : kButtons) {
    QPushButton* button = buttons->button(b.which);
    button->setText(ResText(b.textId));
    button->setAccessibleName(button->text());
  }
  // The call to accept is virtual, so a dialog's own accept override runs, and it may refuse
  // without closing the dialog.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

void EnableWithLabel(QWidget* control, QLabel* label, bool enabled) {
  control->setEnabled(enabled);
  label->setEnabled(enabled);
}

}  // namespace qndv::gui
