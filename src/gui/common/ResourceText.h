#pragma once

#include <QString>

class QWidget;

namespace qndv::gui {

/// The text of resource string `id` from Res.ini or the built-in texts; empty when the
/// id has none (a raw id is never shown).
QString ResText(int id);

/// The text of `id` with %1, %2 ... replaced by `inserts`.
QString ResFormat(int id, const QStringList& inserts);

/// Gives `widget` and its children the program's font (strings 108 and 109) and the
/// caption of resource `captionId` when it is not 0.
void Localize(QWidget* widget, int captionId = 0);

}  // namespace qndv::gui
