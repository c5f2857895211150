#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace qndv::gui {

class FlexGrid;
class FocusLossNotifier;

/// An editor that a page places over one cell of its grid: an edit field (any QLineEdit,
/// such as a FormatEdit) or a drop-down list (QComboBox). When the editor loses the focus,
/// when Return is pressed in it, or when the grid scrolls, the page's commit is called
/// with the editor's text (in place of the kind numbers that routed this call to the
/// page). A commit that takes the value answers true and the editor hides; one that
/// refuses it (having told the user) answers false and the editor stays open over its
/// cell with its text selected. Escape closes the editor without a commit.
class GridCellEditor : public QObject {
  Q_OBJECT

 public:
  /// The cell under edit is the grid's current cell; `text` is what the editor holds.
  using Commit = std::function<bool(int row, int col, const QString& text)>;

  /// `editor` is reparented onto the grid's viewport and hidden until Open().
  GridCellEditor(FlexGrid* grid, QLineEdit* editor, Commit commit);
  GridCellEditor(FlexGrid* grid, QComboBox* editor, Commit commit);
  ~GridCellEditor() override;

  /// Places the editor over cell (row, col), which becomes the current cell, and gives it
  /// the focus: an edit field with the cell's text selected, a drop-down list with the
  /// entry equal to the cell's text chosen (the page fills the list first). False for a
  /// header cell or one outside the grid.
  bool Open(int row, int col);
  /// Calls the commit when the editor is open; true when the editor is closed afterwards.
  bool CommitOpen();
  /// Hides the editor without a commit.
  void Close();

  bool IsOpen() const;
  int Row() const { return row_; }
  int Col() const { return col_; }
  QWidget* Editor() const { return editor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GridCellEditor(FlexGrid* grid, QWidget* editor, QLineEdit* line, QComboBox* list, Commit commit);
  QString EditorText() const;
  void Place();
  void SelectText();

  QPointer<FlexGrid> grid_;
  QPointer<QWidget> editor_;
  QPointer<FocusLossNotifier> notifier_;  // calls this object: goes with it
  QLineEdit* line_ = nullptr;
  QComboBox* list_ = nullptr;
  Commit commit_;
  int row_ = -1;
  int col_ = -1;
  bool committing_ = false;  // a message box of the commit takes the focus: no second call
};

}  // namespace qndv::gui
