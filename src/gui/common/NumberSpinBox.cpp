/*
 * Emits the spin box's text as it was before Qt's own focus-out handling corrects it.
 */
#include "gui/common/NumberSpinBox.h"

namespace qndv::gui {

NumberSpinBox::NumberSpinBox(QWidget* parent) : QSpinBox(parent) {}
NumberSpinBox::~NumberSpinBox() = default;

void NumberSpinBox::focusOutEvent(QFocusEvent* event) {
  const QString text = cleanText();
  QSpinBox::focusOutEvent(event);
  emit focusLeft(text);
}

}  // namespace qndv::gui
