#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QTableWidget>

namespace qndv::gui {

/// The grid the settings pages show their tables in. Cells are counted as the pages count
/// them, header cells included: the first FixedRows() rows and FixedCols() columns are
/// header cells (header look, never current, never edited). The pages edit one cell at a
/// time through a GridCellEditor placed over it; the grid itself edits nothing.
class FlexGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  void SetRows(int rows);
  void SetCols(int cols);
  int Rows() const { return rowCount(); }
  int Cols() const { return columnCount(); }
  void SetFixedRows(int rows);
  void SetFixedCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

  /// The current cell: the one under edit.
  void SetCurrent(int row, int col);
  int Row() const { return currentRow(); }
  int Col() const { return currentColumn(); }

  /// Text of the current cell, and of any cell.
  QString Text() const { return TextMatrix(Row(), Col()); }
  void SetText(const QString& text) { SetTextMatrix(Row(), Col(), text); }
  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);

  /// Column widths and row heights in pixels.
  void SetColWidth(int col, int width) { setColumnWidth(col, width); }
  void SetRowHeight(int row, int height) { setRowHeight(row, height); }
  /// The grid's client width: what its columns share.
  int ClientWidth() const;

  /// Where the cell lies, in the coordinates of viewport() (where a cell editor goes).
  QRect CellRect(int row, int col) const;

  void SetCellPicture(int row, int col, const QIcon& picture);
  QIcon CellPicture(int row, int col) const;
  void SetCellAlignment(int row, int col, Qt::Alignment alignment);
  Qt::Alignment CellAlignment(int row, int col) const;
  /// The alignment of every cell of a column, those added later included.
  void SetColAlignment(int col, Qt::Alignment alignment);
  void SetCellBackColor(int row, int col, const QColor& color);
  QColor CellBackColor(int row, int col) const;
  void SetCellForeColor(int row, int col, const QColor& color);
  QColor CellForeColor(int row, int col) const;
  /// The background of the cells that have no colour of their own.
  void SetBackColor(const QColor& color);
  QColor BackColor() const;

 signals:
  /// A cell that is not a header cell was double-clicked (it is the current cell now).
  void cellChosen(int row, int col);
  /// The grid's contents moved, vertically or horizontally.
  void scrolled();

 private:
  QTableWidgetItem* Item(int row, int col);
  void Shape(int row, int col, QTableWidgetItem* item) const;
  void ShapeAll();

  int fixedRows_ = 0;
  int fixedCols_ = 0;
  QHash<int, Qt::Alignment> colAlignment_;
};

}  // namespace qndv::gui
