/*
 * Drops key presses whose text a rule refuses. Install makes the filter a child of the target and
 * registers it as the target's event filter. eventFilter lets through shortcuts, keys with no text
 * and control characters. It puts each typed code point to the rule, together with the field's
 * text minus its selection.
 */
#include "gui/controls/TypingFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/controls/EditWithSpinFilter.h"

namespace qndv::gui {

TypingFilter::TypingFilter(QObject* parent, QLineEdit* edit, Rule rule)
    : QObject(parent), edit_(edit), rule_(std::move(rule)) {}

TypingFilter* TypingFilter::Install(QWidget* target, QLineEdit* edit, Rule rule) {
  auto* filter = new TypingFilter(target, edit, std::move(rule));
  target->installEventFilter(filter);
  return filter;
}

TypingFilter* TypingFilter::InstallEditWithSpin(QLineEdit* edit) {
  return Install(edit, edit, [](char32_t c, const QString&) { return EditWithSpinAccepts(c); });
}

bool TypingFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !edit_) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString typed = key->text();
  if (typed.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return false;
  }
  for (QChar c : typed) {
    if (c.unicode() < 32 || c.unicode() == 127) return false;  // an editing key
  }
  QString beside = edit_->text();
  if (edit_->hasSelectedText())
    beside.remove(edit_->selectionStart(), edit_->selectedText().size());
  for (char32_t c : typed.toUcs4()) {
    // Returning true consumes the whole key press, so one refused code point drops all the text
    // that key would type.
    if (!rule_(c, beside)) return true;  // dropped
  }
  return false;
}

}  // namespace qndv::gui
