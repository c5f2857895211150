#include "gui/common/FileDialogs.h"

#include <QFileDialog>

namespace qndv::gui {

namespace {

std::optional<QStringList>& NextAnswer() {
  static std::optional<QStringList> answer;
  return answer;
}

// The answer a test gave, used once.
std::optional<QStringList> TakeNextAnswer() {
  std::optional<QStringList> answer = std::move(NextAnswer());
  NextAnswer().reset();
  return answer;
}

}  // namespace

QStringList FileDialogs::OpenFiles(QWidget* parent, const QString& caption, const QString& filter) {
  if (auto answer = TakeNextAnswer()) return *answer;
  return QFileDialog::getOpenFileNames(parent, caption, QString(), filter);
}

QString FileDialogs::OpenFolder(QWidget* parent, const QString& caption) {
  if (auto answer = TakeNextAnswer()) return answer->value(0);
  return QFileDialog::getExistingDirectory(parent, caption);
}

QString FileDialogs::SaveFile(QWidget* parent, const QString& caption, const QString& filter) {
  if (auto answer = TakeNextAnswer()) return answer->value(0);
  return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

void FileDialogs::SetNextAnswer(const QStringList& answer) { NextAnswer() = answer; }

}  // namespace qndv::gui
