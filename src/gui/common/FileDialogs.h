#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace qndv::gui {

/// The file and folder dialogs of the program. A test gives the next answer beforehand;
/// the dialog is then not shown and the answer is used once.
class FileDialogs {
 public:
  /// Existing files, several at once; empty when the user cancels.
  static QStringList OpenFiles(QWidget* parent, const QString& caption, const QString& filter);
  /// An existing folder; empty when the user cancels.
  static QString OpenFolder(QWidget* parent, const QString& caption);
  /// A file name to save to; empty when the user cancels.
  static QString SaveFile(QWidget* parent, const QString& caption, const QString& filter);

  /// The answer of the next dialog (an empty list: cancelled). One answer per dialog.
  static void SetNextAnswer(const QStringList& answer);
};

}  // namespace qndv::gui
