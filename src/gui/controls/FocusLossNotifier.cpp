#include "gui/controls/FocusLossNotifier.h"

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

bool FocusLossNotifier::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && onFocusLoss_) {
    onFocusLoss_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qndv::gui
