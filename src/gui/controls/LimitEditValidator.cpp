#include "gui/controls/LimitEditValidator.h"

#include "core/controls/LimitEditFilter.h"

namespace qndv::gui {

LimitEditValidator::LimitEditValidator(int filterMode, QChar blockedChar, QObject* parent)
    : QValidator(parent), filterMode_(filterMode), blockedChar_(blockedChar) {}

LimitEditValidator::~LimitEditValidator() = default;

bool LimitEditValidator::Accepts(const QString& text, int filterMode, QChar blockedChar) {
  // By code point, so a character beyond the basic plane counts once, as it is typed once.
  const char32_t blocked = blockedChar.unicode();
  for (char32_t c : text.toUcs4()) {
    if (!LimitEditAccepts(filterMode, c, blocked)) return false;
  }
  return true;
}

bool LimitEditValidator::Accepts(const QString& text) const {
  return Accepts(text, filterMode_, blockedChar_);
}

QValidator::State LimitEditValidator::validate(QString& input, int& /*pos*/) const {
  return Accepts(input) ? Acceptable : Invalid;
}

}  // namespace qndv::gui
