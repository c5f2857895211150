#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace qndv {
class CPrintJob;
}

namespace qndv::gui {

/// The job list as the list view shows it: one row per entry of the application's
/// CPrintJob, columns file name, format and copies. Copies and format are edited in place
/// (the delegates); the copies rule lives in the core and its messages are reported
/// through copiesMessages().
class JobListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { FileNameColumn = 0, FormatColumn = 1, CopiesColumn = 2, ColumnCount = 3 };

  explicit JobListModel(qndv::CPrintJob& job, QObject* parent = nullptr);
  ~JobListModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  /// Copies: the text of the editor (the core's rule applies); format: the chosen name.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  /// Drag and drop of files and folders from a file manager: local file URLs.
  QStringList mimeTypes() const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;
  Qt::DropActions supportedDropActions() const override;

  /// The format names of the extension table, for the format editor.
  const QStringList& FormatNames() const { return formatNames_; }

  /// Call around changes made to the job list behind the model's back.
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }

  /// Moves the entries of `rows` one place up (or down), from the edge they move to: the
  /// first entry that stands at the edge stops the move. Returns the rows where the
  /// entries of `rows` stand afterwards.
  QList<int> MoveRows(const QList<int>& rows, bool up);
  /// Removes and deletes the entries of `rows`.
  void RemoveRows(QList<int> rows);
  /// Removes and deletes every entry.
  void RemoveAll();
  /// Every row's copies changed (common copies).
  void CopiesChanged();

 signals:
  /// Files or folders were dropped on the list; the window adds them.
  void filesDropped(const QStringList& paths);
  /// The copies editor closed with these messages to show (126, 515).
  void copiesMessages(const QList<int>& messageIds);

 private:
  qndv::CPrintJob& job_;
  QStringList formatNames_;
};

}  // namespace qndv::gui
