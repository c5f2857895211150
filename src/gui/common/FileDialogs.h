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
  /// A file name to save to; empty when the user cancels. The dialog opens on `proposed`
  /// (a folder and a file name, which may be a pattern such as "*.prn"), adds
  /// `defaultSuffix` to a name typed without one and asks before replacing a file.
  static QString SaveFile(QWidget* parent, const QString& caption, const QString& filter,
                          const QString& proposed = {}, const QString& defaultSuffix = {});
  /// What the last SaveFile proposed (answered by a test or shown).
  static QString LastSaveProposal();

  /// The answer of the next dialog (an empty list: cancelled). One answer per dialog.
  static void SetNextAnswer(const QStringList& answer);
};

}  // namespace qndv::gui
