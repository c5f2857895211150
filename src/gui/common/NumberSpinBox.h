#pragma once

#include <QSpinBox>

namespace qndv::gui {

/// A spin box that tells, when it loses the focus, the text it held before its own
/// correction: the window's rules answer an empty field or a 0 with their messages.
class NumberSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit NumberSpinBox(QWidget* parent = nullptr);
  ~NumberSpinBox() override;

 signals:
  /// The focus left the field; `text` is what it held (perhaps empty).
  void focusLeft(const QString& text);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace qndv::gui
