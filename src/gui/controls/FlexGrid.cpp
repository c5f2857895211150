/*
 * Builds a read-only cell grid on QTableWidget in which the first fixedRows_ rows and fixedCols_
 * columns act as headers. Cells are made on demand by Item(), and every new or reshaped cell goes
 * through Shape(), which gives header cells the button colours and no selection, and applies any
 * column alignment. Changing the size or the header counts reshapes all cells.
 */
#include "gui/controls/FlexGrid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace qndv::gui {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  // Qt's own headers are hidden because the header cells here are ordinary rows and columns that
  // the pages count.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectItems);
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    // A double-click on a header cell is ignored, so cellChosen never reports one.
    if (IsFixed(row, col)) return;
    SetCurrent(row, col);
    emit cellChosen(row, col);
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::SetRows(int rows) {
  setRowCount(rows);
  ShapeAll();
}

void FlexGrid::SetCols(int cols) {
  setColumnCount(cols);
  ShapeAll();
}

void FlexGrid::SetFixedRows(int rows) {
  fixedRows_ = rows;
  ShapeAll();
}

void FlexGrid::SetFixedCols(int cols) {
  fixedCols_ = cols;
  ShapeAll();
}

void FlexGrid::SetCurrent(int row, int col) {
  // Out-of-range and header cells are ignored, so this call never makes a header cell current.
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols() || IsFixed(row, col)) return;
  setCurrentCell(row, col);
}

QTableWidgetItem* FlexGrid::Item(int row, int col) {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return nullptr;
  QTableWidgetItem* cell = item(row, col);
  // A missing item is made on demand and shaped before setItem, so it has the header look or the
  // column alignment from the start.
  if (!cell) {
    cell = new QTableWidgetItem;
    Shape(row, col, cell);
    setItem(row, col, cell);  // the grid owns it
  }
  return cell;
}

void FlexGrid::Shape(int row, int col, QTableWidgetItem* cell) const {
  if (IsFixed(row, col)) {
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setBackground(palette().button());
    cell->setForeground(palette().buttonText());
  } else {
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  if (colAlignment_.contains(col)) cell->setTextAlignment(colAlignment_.value(col));
}

void FlexGrid::ShapeAll() {
  for (int row = 0; row < Rows(); ++row) {
    for (int col = 0; col < Cols(); ++col) {
      // Header cells get an item even when empty, so their button background shows; other cells
      // stay without one until written.
      if (IsFixed(row, col)) Item(row, col);  // a header cell shows its look even empty
      if (QTableWidgetItem* cell = item(row, col)) Shape(row, col, cell);
    }
  }
  // If larger header counts now cover the current cell, the current cell is cleared; a current
  // cell at (1,0) is cleared by SetFixedRows(2).
  if (IsFixed(Row(), Col())) setCurrentCell(-1, -1);
}

QString FlexGrid::TextMatrix(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (QTableWidgetItem* cell = Item(row, col)) cell->setText(text);
}

int FlexGrid::ClientWidth() const { return viewport()->width(); }

QRect FlexGrid::CellRect(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  if (cell) return visualItemRect(cell);
  // A cell without an item still has a place, taken from the row and column positions in the
  // viewport.
  return QRect(columnViewportPosition(col), rowViewportPosition(row), columnWidth(col),
               rowHeight(row));
}

void FlexGrid::SetCellPicture(int row, int col, const QIcon& picture) {
  if (QTableWidgetItem* cell = Item(row, col)) cell->setIcon(picture);
}

QIcon FlexGrid::CellPicture(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell ? cell->icon() : QIcon();
}

void FlexGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment) {
  if (QTableWidgetItem* cell = Item(row, col)) cell->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  if (cell) return Qt::Alignment(cell->textAlignment());
  // Without an item, the column's alignment is reported, or left and vertically centred when the
  // column has none.
  return colAlignment_.value(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment) {
  colAlignment_.insert(col, alignment);
  // Existing rows get items made for this column, so the alignment shows at once.
  for (int row = 0; row < Rows(); ++row) SetCellAlignment(row, col, alignment);
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& color) {
  if (QTableWidgetItem* cell = Item(row, col)) cell->setBackground(color);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  // A cell whose background brush is NoBrush reports the grid's background instead.
  return cell && cell->background().style() != Qt::NoBrush ? cell->background().color()
                                                           : BackColor();
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& color) {
  if (QTableWidgetItem* cell = Item(row, col)) cell->setForeground(color);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell && cell->foreground().style() != Qt::NoBrush ? cell->foreground().color()
                                                           : palette().color(QPalette::Text);
}

void FlexGrid::SetBackColor(const QColor& color) {
  QPalette colours = palette();
  // The grid background is the palette's Base colour, which cells without their own brush show.
  colours.setColor(QPalette::Base, color);
  setPalette(colours);
}

QColor FlexGrid::BackColor() const { return palette().color(QPalette::Base); }

}  // namespace qndv::gui
