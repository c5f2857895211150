#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "gui/common/ResourceText.h"

namespace qndv::test {

/// The control of `window` whose accessible name is resource text `textId`, found as a
/// screen reader finds it; null when there is none.
template <class Control>
Control* Named(QWidget* window, int textId) {
  const QString name = qndv::gui::ResText(textId);
  for (Control* c : window->findChildren<Control*>()) {
    if (c->accessibleName() == name) return c;
  }
  return nullptr;
}

/// Replaces the text of `edit` as a user does: typed key by key, or pasted when it holds
/// characters beyond ASCII, which have no key of their own.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->clear();
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii) {
    QTest::keyClicks(edit, text);
  } else {
    edit->insert(text);
  }
}

/// Names that are missing or given twice among the controls a user operates in `window`.
inline QStringList UnnamedOrRepeatedControls(QWidget* window) {
  QStringList faults;
  QSet<QString> seen;
  QList<QWidget*> controls;
  for (auto* w : window->findChildren<QLineEdit*>()) controls << w;
  for (auto* w : window->findChildren<QComboBox*>()) controls << w;
  for (auto* w : window->findChildren<QAbstractButton*>()) controls << w;
  for (QWidget* w : controls) {
    const QString name = w->accessibleName();
    if (name.isEmpty()) faults << QStringLiteral("unnamed %1").arg(w->metaObject()->className());
    if (seen.contains(name)) faults << QStringLiteral("repeated \"%1\"").arg(name);
    seen.insert(name);
  }
  return faults;
}

}  // namespace qndv::test
