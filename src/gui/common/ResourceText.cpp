/*
 * Converts resource strings from the std::string resource table into Qt strings, and gives a
 * widget the application font and a caption.
 */
#include "gui/common/ResourceText.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "core/config/ResourceStrings.h"

namespace qndv::gui {

QString ResText(int id) { return QString::fromStdString(Resources().Get(id)); }

QString ResFormat(int id, const QStringList& inserts) {
  std::vector<std::string> values;
  values.reserve(inserts.size());
  for (const QString& insert : inserts) values.push_back(insert.toStdString());
  return QString::fromStdString(Resources().Format(id, values));
}

void Localize(QWidget* widget, int captionId) {
  // The widget takes the application-wide font, which start-up may have changed to the configured
  // face and size.
  widget->setFont(QApplication::font());
  if (captionId != 0) widget->setWindowTitle(ResText(captionId));
}

}  // namespace qndv::gui
