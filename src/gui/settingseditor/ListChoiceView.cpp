/*
 * Refills a combo box from a page's list and selection with signals blocked, so the refill is not
 * reported as a user choice.
 */
#include "gui/settingseditor/ListChoiceView.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "core/settingseditor/ListChoice.h"

namespace qndv::gui {

void ShowListChoice(QComboBox* box, const ListChoice& choice) {
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& label : choice.Labels()) box->addItem(QString::fromStdString(label));
  box->setCurrentIndex(choice.Selected());
}

}  // namespace qndv::gui
