/*
 * Calls a stored callback whenever a widget loses the focus, unless the focus went into a popup.
 * Install makes the notifier a child of the control and registers it as the control's event
 * filter. eventFilter passes each FocusOut through IntoOwnPopup before calling the callback.
 */
#include "gui/controls/FocusLossNotifier.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace qndv::gui {

FocusLossNotifier::FocusLossNotifier(QObject* parent, std::function<void()> onFocusLoss)
    : QObject(parent), onFocusLoss_(std::move(onFocusLoss)) {}

FocusLossNotifier* FocusLossNotifier::Install(QWidget* control, std::function<void()> onFocusLoss) {
  auto* notifier = new FocusLossNotifier(control, std::move(onFocusLoss));
  control->installEventFilter(notifier);
  return notifier;
}

namespace {

// Whether the focus went to a popup that `control` opened (a drop-down list's list).
bool IntoOwnPopup(const QObject* control, const QFocusEvent* event) {
  if (event->reason() == Qt::PopupFocusReason) return true;
  // Walks up from the active popup through its parents, so a popup owned by the control, directly
  // or further up, counts as its own.
  for (const QObject* p = QApplication::activePopupWidget(); p; p = p->parent()) {
    if (p == control) return true;
  }
  return false;
}

}  // namespace

bool FocusLossNotifier::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && onFocusLoss_ &&
      !IntoOwnPopup(watched, static_cast<QFocusEvent*>(event))) {
    onFocusLoss_();
  }
  // The event is never consumed, so the control still handles its FocusOut.
  return QObject::eventFilter(watched, event);
}

}  // namespace qndv::gui
