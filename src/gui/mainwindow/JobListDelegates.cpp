#include "gui/mainwindow/JobListDelegates.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "core/config/ResourceIds.h"
#include "gui/common/ResourceText.h"
#include "gui/mainwindow/JobListModel.h"

namespace qndv::gui {

CopiesDelegate::CopiesDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
CopiesDelegate::~CopiesDelegate() = default;

QWidget* CopiesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
  auto* spin = new QSpinBox(parent);
  // 0 can be typed so that the rule can answer it; the arrows stay within 1 to 99.
  spin->setRange(0, 99);
  spin->setFrame(false);
  spin->setAlignment(Qt::AlignCenter);
  spin->setAccessibleName(ResText(res::kCopiesColumn));
  return spin;
}

void CopiesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* spin = static_cast<QSpinBox*>(editor);
  spin->setValue(index.data(Qt::EditRole).toInt());
  spin->selectAll();
}

void CopiesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
  auto* spin = static_cast<QSpinBox*>(editor);
  model->setData(index, spin->cleanText(), Qt::EditRole);
}

FormatDelegate::FormatDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
FormatDelegate::~FormatDelegate() = default;

QWidget* FormatDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
  auto* combo = new QComboBox(parent);
  if (const auto* model = qobject_cast<const JobListModel*>(index.model())) {
    combo->addItems(model->FormatNames());
  }
  combo->setAccessibleName(ResText(res::kFormatColumn));
  // The choice is taken as soon as it is made, as the drop-down list of the list view does.
  connect(combo, &QComboBox::activated, this, [this, combo](int) {
    auto* self = const_cast<FormatDelegate*>(this);
    emit self->commitData(combo);
    emit self->closeEditor(combo);
  });
  return combo;
}

void FormatDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = static_cast<QComboBox*>(editor);
  const QString current = index.data(Qt::EditRole).toString();
  int at = combo->findText(current);
  if (at < 0 && !current.isEmpty()) {
    // The unknown-format text or a format no longer in the table: shown, kept if not changed.
    combo->insertItem(0, current);
    at = 0;
  }
  combo->setCurrentIndex(at);
}

void FormatDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
  auto* combo = static_cast<QComboBox*>(editor);
  if (combo->currentIndex() >= 0) model->setData(index, combo->currentText(), Qt::EditRole);
}

}  // namespace qndv::gui
