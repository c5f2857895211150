#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace qndv::gui {

/// Calls the owner when a control loses the focus, the way the controls tell their page to
/// take a value (in place of kind numbers that route the call). A popup of the control's
/// own, such as a drop-down list's, does not count as leaving it.
class FocusLossNotifier : public QObject {
  Q_OBJECT

 public:
  /// Calls `onFocusLoss` each time `control` loses the focus. The notifier is a child of
  /// `control`.
  static FocusLossNotifier* Install(QWidget* control, std::function<void()> onFocusLoss);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FocusLossNotifier(QObject* parent, std::function<void()> onFocusLoss);

  std::function<void()> onFocusLoss_;
};

}  // namespace qndv::gui
