/*
 * Puts every desktop message in a modal QMessageBox titled with the application's display name.
 * Its text is built from the resource id as "[ID] text". A single static test hook, when set,
 * takes each call instead: it receives the id and the finished text, and its return value answers
 * questions.
 */
#include "gui/common/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "core/config/ResourceStrings.h"

namespace qndv::gui {

namespace {

MessageBoxes::TestHook& Hook() {
  static MessageBoxes::TestHook hook;
  return hook;
}

// Error and any value outside the listed ones fall through to the critical icon.
QMessageBox::Icon BoxIcon(qndv::MessageIcon icon) {
  switch (icon) {
    case qndv::MessageIcon::Information:
      return QMessageBox::Information;
    case qndv::MessageIcon::Warning:
      return QMessageBox::Warning;
    case qndv::MessageIcon::Question:
      return QMessageBox::Question;
    case qndv::MessageIcon::Error:
      break;
  }
  return QMessageBox::Critical;
}

// One box, modal to `parent`'s window; the answer is the button pressed.
QMessageBox::StandardButton Run(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
  box.setDefaultButton(defaultButton);
  box.setAccessibleName(QApplication::applicationDisplayName());
  // Selectable text lets the user copy the message, such as its id or a system error.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  // exec returns the code of the button pressed, cast back to a StandardButton.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QString MessageBoxes::MessageText(int id, const std::vector<std::string>& inserts) {
  // Id 523 whose resource text is "Not installed" gives "[523] Not installed".
  return QStringLiteral("[%1] %2").arg(id).arg(
      QString::fromStdString(Resources().Format(id, inserts)));
}

void MessageBoxes::Show(QWidget* parent, int id, qndv::MessageIcon icon,
                        const std::vector<std::string>& inserts) {
  const QString text = MessageText(id, inserts);
  if (Hook()) {
    // The hook's answer is ignored here, because a plain message asks nothing.
    Hook()(id, text);
    return;
  }
  Run(parent, text, BoxIcon(icon), QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxes::AskYesNo(QWidget* parent, int id, const std::vector<std::string>& inserts) {
  const QString text = MessageText(id, inserts);
  if (Hook()) return Hook()(id, text);
  // Yes is the default button, so pressing Enter answers yes.
  return Run(parent, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
             QMessageBox::Yes) == QMessageBox::Yes;
}

bool MessageBoxes::AskOkCancel(QWidget* parent, int id, const std::vector<std::string>& inserts) {
  const QString text = MessageText(id, inserts);
  if (Hook()) return Hook()(id, text);
  return Run(parent, text, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel,
             QMessageBox::Ok) == QMessageBox::Ok;
}

void MessageBoxes::ShowText(QWidget* parent, const QString& text, qndv::MessageIcon icon) {
  if (Hook()) {
    Hook()(0, text);
    return;
  }
  Run(parent, text, BoxIcon(icon), QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxes::SetTestHook(TestHook hook) { Hook() = std::move(hook); }

}  // namespace qndv::gui
