#pragma once

#include <QStyledItemDelegate>

namespace qndv::gui {

/// The in-place copies editor: a spin box of at most two digits. Its text goes to the
/// model as it is, so that 0 and an empty field reach the core's rule (message 126).
class CopiesDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit CopiesDelegate(QObject* parent = nullptr);
  ~CopiesDelegate() override;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
};

/// The in-place format editor: a drop-down list of the extension table's formats with
/// the entry's format chosen.
class FormatDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit FormatDelegate(QObject* parent = nullptr);
  ~FormatDelegate() override;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
};

}  // namespace qndv::gui
