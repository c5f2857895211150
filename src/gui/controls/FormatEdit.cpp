/*
 * A line edit whose typed characters go through a TypingFilter that checks each one against
 * rules_, given the text without its selection.
 */
#include "gui/controls/FormatEdit.h"

#include "gui/controls/TypingFilter.h"

namespace qndv::gui {

FormatEdit::FormatEdit(QWidget* parent) : QLineEdit(parent) {
  TypingFilter::Install(this, this, [this](char32_t c, const QString& beside) {
    return rules_.Accepts(c, beside.toStdString());
  });
}

FormatEdit::~FormatEdit() = default;

}  // namespace qndv::gui
