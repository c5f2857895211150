#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace qndv::gui {

/// Drops a refused character as it is typed, as the edit controls' filters do: each key
/// press that types text is put to `rule` with the character and the field's text without
/// its selection (which the character replaces). Editing keys and shortcuts (no printable
/// text) always pass, and a pasted text is not filtered: its owner checks it when it takes
/// the value.
class TypingFilter : public QObject {
  Q_OBJECT

 public:
  using Rule = std::function<bool(char32_t c, const QString& textBeside)>;

  /// Filters the keys typed into `edit`; `target` is the widget that receives them (the
  /// spin box that holds `edit`, or `edit` itself). The filter is a child of `target`.
  static TypingFilter* Install(QWidget* target, QLineEdit* edit, Rule rule);

  /// The typing filter of `CEditWithSpin` (digits only) on `edit`.
  static TypingFilter* InstallEditWithSpin(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TypingFilter(QObject* parent, QLineEdit* edit, Rule rule);

  QPointer<QLineEdit> edit_;
  Rule rule_;
};

}  // namespace qndv::gui
