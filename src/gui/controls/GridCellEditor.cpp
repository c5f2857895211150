/*
 * Places a line edit or a drop-down list over one grid cell and hands its text to a commit
 * callback when editing ends. Both public constructors delegate to the private one, which records
 * the editor as line_ or list_, moves it onto the viewport, and hooks focus loss, key presses and
 * grid scrolling. Open loads the cell's text and shows the editor. CommitOpen calls the commit,
 * then either closes the editor or queues a return of the focus to it. The committing_ flag is
 * shared by CommitOpen, Close and the focus-loss callback, so focus moves caused by a commit or by
 * hiding start no second commit.
 */
#include "gui/controls/GridCellEditor.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "gui/controls/FlexGrid.h"
#include "gui/controls/FocusLossNotifier.h"

namespace qndv::gui {

GridCellEditor::GridCellEditor(FlexGrid* grid, QLineEdit* editor, Commit commit)
    : GridCellEditor(grid, editor, editor, nullptr, std::move(commit)) {}

GridCellEditor::GridCellEditor(FlexGrid* grid, QComboBox* editor, Commit commit)
    : GridCellEditor(grid, editor, nullptr, editor, std::move(commit)) {}

GridCellEditor::GridCellEditor(FlexGrid* grid, QWidget* editor, QLineEdit* line, QComboBox* list,
                               Commit commit)
    : QObject(grid),
      grid_(grid),
      editor_(editor),
      line_(line),
      list_(list),
      commit_(std::move(commit)) {
  editor->setParent(grid->viewport());
  editor->hide();
  editor->installEventFilter(this);
  notifier_ = FocusLossNotifier::Install(editor, [this] {
    // Only a focus that leaves for elsewhere commits: not one that the grid's scrolling
    // or the commit's own message box took.
    if (!committing_) CommitOpen();
  });
  connect(grid, &FlexGrid::scrolled, this, [this] {
    if (!IsOpen()) return;
    if (!CommitOpen()) Place();  // refused: the editor stays over its cell
  });
}

// The notifier is a child of the editor, which lives on the viewport and can outlive this object,
// so it is deleted here and its callback cannot reach a destroyed this.
GridCellEditor::~GridCellEditor() { delete notifier_; }

bool GridCellEditor::IsOpen() const { return editor_ && editor_->isVisible(); }

bool GridCellEditor::Open(int row, int col) {
  if (!grid_ || !editor_ || row < 0 || col < 0 || row >= grid_->Rows() || col >= grid_->Cols() ||
      grid_->IsFixed(row, col)) {
    return false;
  }
  // An editor already open over another cell must commit first; if that commit is refused, the
  // editor stays where it is and Open fails.
  if (IsOpen() && !CommitOpen()) return false;
  row_ = row;
  col_ = col;
  grid_->SetCurrent(row, col);
  grid_->scrollToItem(grid_->item(row, col));
  const QString text = grid_->TextMatrix(row, col);
  if (line_) line_->setText(text);
  // findText gives -1 when no entry matches, which leaves the list with no entry chosen.
  if (list_) list_->setCurrentIndex(list_->findText(text, Qt::MatchExactly));
  Place();
  editor_->show();
  editor_->raise();
  editor_->setFocus(Qt::OtherFocusReason);
  SelectText();
  return true;
}

void GridCellEditor::Place() {
  if (grid_ && editor_) editor_->setGeometry(grid_->CellRect(row_, col_));
}

void GridCellEditor::SelectText() {
  if (line_) line_->selectAll();
}

QString GridCellEditor::EditorText() const {
  if (line_) return line_->text();
  if (list_) return list_->currentText();
  return {};
}

bool GridCellEditor::CommitOpen() {
  if (!IsOpen()) return true;
  // Re-entered while the commit is still running, for example when its message box takes the
  // focus: reports the editor as not closed.
  if (committing_) return false;
  committing_ = true;
  const bool taken = !commit_ || commit_(row_, col_, EditorText());
  committing_ = false;
  if (taken) {
    Close();
  } else {
    // Back to the editor once the focus change that called the commit is over: the field
    // would drop its selection as it finishes losing the focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!IsOpen()) return;
          editor_->setFocus(Qt::OtherFocusReason);
          SelectText();
        },
        Qt::QueuedConnection);
  }
  return taken;
}

void GridCellEditor::Close() {
  if (!editor_ || !editor_->isVisible()) return;
  committing_ = true;  // hiding moves the focus away: that is no commit
  editor_->hide();
  committing_ = false;
  if (grid_) grid_->setFocus(Qt::OtherFocusReason);
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
  // Escape and Return are consumed here, so the editor never sees them. They are only handled
  // while the editor is open.
  if (event->type() == QEvent::KeyPress && IsOpen()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      Close();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CommitOpen();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qndv::gui
