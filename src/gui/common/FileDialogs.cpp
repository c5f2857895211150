/*
 * Shows the program's file and folder dialogs, unless a test queued an answer. A single static
 * slot holds that answer, and the next dialog call takes it and clears it. SaveFile also records
 * its proposal, so a test can check it even when no dialog appears.
 */
#include "gui/common/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace qndv::gui {

namespace {

std::optional<QStringList>& NextAnswer() {
  static std::optional<QStringList> answer;
  return answer;
}

// The answer a test gave, used once.
std::optional<QStringList> TakeNextAnswer() {
  // Moving out of an optional leaves it engaged with a moved-from list, so the reset is what
  // empties the slot.
  std::optional<QStringList> answer = std::move(NextAnswer());
  NextAnswer().reset();
  return answer;
}

QString& LastProposal() {
  static QString proposal;
  return proposal;
}

}  // namespace

QStringList FileDialogs::OpenFiles(QWidget* parent, const QString& caption, const QString& filter) {
  if (auto answer = TakeNextAnswer()) return *answer;
  return QFileDialog::getOpenFileNames(parent, caption, QString(), filter);
}

QString FileDialogs::OpenFolder(QWidget* parent, const QString& caption) {
  // value(0) gives an empty string for an empty answer, which callers read as a cancel.
  if (auto answer = TakeNextAnswer()) return answer->value(0);
  return QFileDialog::getExistingDirectory(parent, caption);
}

QString FileDialogs::SaveFile(QWidget* parent, const QString& caption, const QString& filter,
                              const QString& proposed, const QString& defaultSuffix) {
  // Recorded before the test answer is checked, so LastSaveProposal works on both paths.
  LastProposal() = proposed;
  if (auto answer = TakeNextAnswer()) return answer->value(0);
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix);
  if (!proposed.isEmpty()) {
    const QFileInfo where(proposed);
    // The proposal is split into the folder to open and the name or pattern to preselect.
    dialog.setDirectory(where.absolutePath());
    dialog.selectFile(where.fileName());
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

QString FileDialogs::LastSaveProposal() { return LastProposal(); }

void FileDialogs::SetNextAnswer(const QStringList& answer) { NextAnswer() = answer; }

}  // namespace qndv::gui
