/*
 * Presents the shared CPrintJob as a flat three-column table for a Qt view, reading every cell
 * straight from the job's entries and writing edits back through them. Format edits store the
 * chosen name as given. Copies edits go through the core's EditEntryCopies rule, whose message ids
 * are passed on by the copiesMessages signal. Dropped local files are not added here but handed to
 * the window through filesDropped. Moves and removals go one row at a time between the matching
 * begin and end calls, while bulk changes made elsewhere are bracketed with BeginReset and
 * EndReset.
 */
#include "gui/mainwindow/JobListModel.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
#include "core/joblist/CPrintJob.h"
#include "core/joblist/CopiesRules.h"
#include "gui/common/ResourceText.h"

namespace qndv::gui {

namespace {
constexpr const char* kUriList = "text/uri-list";
}

JobListModel::JobListModel(qndv::CPrintJob& job, QObject* parent)
    : QAbstractTableModel(parent), job_(job) {
  // The format names are read once, here, so a later change of the extension file is not seen by
  // the format editor.
  const ExtensionTable formats = ExtensionTable::Load(ExtensionFilePath());
  for (const auto& format : formats.Formats()) {
    formatNames_ << QString::fromStdString(format.name);
  }
}

JobListModel::~JobListModel() = default;

int JobListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : job_.GetCount();
}

int JobListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant JobListModel::data(const QModelIndex& index, int role) const {
  // Rows past the job's end give a null entry and so an empty value for every role.
  const CPrintData* entry = index.isValid() ? job_.GetAt(index.row()) : nullptr;
  if (entry == nullptr) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
      switch (index.column()) {
        case FileNameColumn:
          return QString::fromStdString(entry->GetFileName());
        case FormatColumn:
          return QString::fromStdString(entry->GetFormatName());
        case CopiesColumn:
          return entry->GetCopies();
      }
      break;
    case Qt::ToolTipRole:
      if (index.column() == FileNameColumn) return QString::fromStdString(entry->GetSendPath());
      break;
    case Qt::TextAlignmentRole:
      return index.column() == FormatColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignCenter);
  }
  return {};
}

QVariant JobListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  }
  if (role == Qt::DisplayRole) {
    switch (section) {
      case FileNameColumn:
        return ResText(res::kFileNameColumn);
      case FormatColumn:
        return ResText(res::kFormatColumn);
      case CopiesColumn:
        return ResText(res::kCopiesColumn);
    }
  }
  if (role == Qt::TextAlignmentRole) {
    return section == FormatColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignCenter);
  }
  return {};
}

Qt::ItemFlags JobListModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the empty area of the list. Marking it drop-enabled lets files be
  // dropped below the last row or onto an empty list.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (index.column() != FileNameColumn) f |= Qt::ItemIsEditable;
  return f;
}

bool JobListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || job_.GetAt(index.row()) == nullptr) return false;
  if (index.column() == FormatColumn) {
    job_.GetAt(index.row())->SetFormatName(value.toString().toStdString());
  } else if (index.column() == CopiesColumn) {
    QList<int> messages;
    // The editor text is trimmed and passed on as text, so the rule also sees empty and 0 input.
    // It returns the ids of the messages to show.
    for (int id : EditEntryCopies(job_, index.row(), value.toString().trimmed().toStdString())) {
      messages << id;
    }
    if (!messages.isEmpty()) emit copiesMessages(messages);
  } else {
    return false;
  }
  // dataChanged goes out even when the rule refused the value, so the view reads back whatever the
  // entry holds now.
  emit dataChanged(index, index);
  return true;
}

QStringList JobListModel::mimeTypes() const { return {QString::fromLatin1(kUriList)}; }

Qt::DropActions JobListModel::supportedDropActions() const {
  return Qt::CopyAction | Qt::LinkAction;
}

bool JobListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                   const QModelIndex&) const {
  if (!data->hasUrls()) return false;
  const QList<QUrl> urls = data->urls();
  // One local file URL is enough for the drop to be accepted. The other URLs are left out in
  // dropMimeData.
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); });
}

bool JobListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                const QModelIndex& parent) {
  // row and column are ignored, so where the paths go is decided by the window's handler of
  // filesDropped.
  if (!canDropMimeData(data, action, row, column, parent)) return false;
  QStringList paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  emit filesDropped(paths);
  return true;
}

QList<int> JobListModel::MoveRows(const QList<int>& rows, bool up) {
  QList<int> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Working from the edge the entries move toward keeps an entry from being moved into one that
  // has not moved yet. Up with rows {1,2}: 1 goes to 0, then 2 to 1, and {0,1} is returned. Up
  // with {0,2}: 0 stands at the edge, so 2 stays too and {0,2} is returned. Rows outside the list
  // are skipped and not returned.
  if (!up) std::reverse(sorted.begin(), sorted.end());
  QList<int> positions;
  const int last = job_.GetCount() - 1;
  // From the top for up (from the bottom for down); an entry at the edge stops the move,
  // and it and the entries after it stay where they are.
  bool stopped = false;
  for (int row : sorted) {
    if (row < 0 || row > last) continue;
    if (stopped || (up && row == 0) || (!up && row == last)) {
      stopped = true;
      positions << row;
      continue;
    }
    const int target = up ? row - 1 : row + 1;
    // Qt's destination counts rows as they stand before the move. So row 3 going down to 4 is
    // announced with destination 5, while row 3 going up to 2 uses 2.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), up ? target : target + 1);
    std::unique_ptr<CPrintData> entry = job_.RemoveAt(row);
    job_.InsertAt(target, std::move(entry));
    endMoveRows();
    positions << target;
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

void JobListModel::RemoveRows(QList<int> rows) {
  // Descending order removes the highest row first, so the rows still to be removed keep their
  // numbers. Duplicates and rows out of range are dropped.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (int row : rows) {
    if (row < 0 || row >= job_.GetCount()) continue;
    beginRemoveRows(QModelIndex(), row, row);
    job_.RemoveAndDelete(row);
    endRemoveRows();
  }
}

void JobListModel::RemoveAll() {
  beginResetModel();
  job_.RemoveAll();
  endResetModel();
}

void JobListModel::CopiesChanged() {
  // An empty list has no valid index for the range, so nothing is emitted.
  if (job_.GetCount() == 0) return;
  emit dataChanged(index(0, CopiesColumn), index(job_.GetCount() - 1, CopiesColumn));
}

}  // namespace qndv::gui
