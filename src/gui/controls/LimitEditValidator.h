#pragma once

#include <QChar>
#include <QString>
#include <QValidator>

namespace qndv::gui {

/// The typing filter of `CLimitEdit` on a QLineEdit: a text holding a refused character is
/// Invalid, so the line edit drops a refused character as it is typed (filter modes as
/// `LimitEditAccepts` has them). A text pasted or inserted (Ctrl+V, QLineEdit::insert) that
/// holds one is refused whole, as typing it would be.
///
/// QLineEdit::setText is not validated: a text set that way may hold refused characters,
/// and while the field holds such a text Qt filters no typing either. The owner therefore
/// checks the text with `Accepts(text)` when it takes the value, and answers a refusal with
/// its own message.
class LimitEditValidator : public QValidator {
  Q_OBJECT

 public:
  LimitEditValidator(int filterMode, QChar blockedChar, QObject* parent = nullptr);
  ~LimitEditValidator() override;

  /// Whether every character of `text` passes this filter.
  bool Accepts(const QString& text) const;

  /// Whether every character of `text` passes filter `filterMode`.
  static bool Accepts(const QString& text, int filterMode, QChar blockedChar);

  State validate(QString& input, int& pos) const override;

  int filterMode() const { return filterMode_; }
  QChar blockedChar() const { return blockedChar_; }

 private:
  int filterMode_;
  QChar blockedChar_;
};

}  // namespace qndv::gui
