// The grid of the settings pages and the editors placed over its cells: header cells,
// cell looks, and the commit on focus loss, on Return and on scrolling.
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "gui/controls/FlexGrid.h"
#include "gui/controls/GridCellEditor.h"

using qndv::gui::FlexGrid;
using qndv::gui::GridCellEditor;

namespace {

// One call of the commit function, holding the arguments it received, so tests can check which
// cell was committed and with what text.
struct CommitCall {
  int row;
  int col;
  QString text;
};

}  // namespace

// init builds a grid with 33 rows and 3 columns, where row 0 and column 0 are headers. Rows 1 to
// 32 hold their number, "1" followed by that number, and "B", so cell (3,1) reads "13". The fixed
// 200-pixel height makes the rows overflow, so there is a vertical scroll bar to move.
class GridCellEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    grid_ = new FlexGrid;
    grid_->setAccessibleName(QStringLiteral("pens"));
    grid_->SetRows(33);
    grid_->SetCols(3);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    for (int row = 1; row < 33; ++row) {
      grid_->SetTextMatrix(row, 0, QString::number(row));
      grid_->SetTextMatrix(row, 1, QStringLiteral("1%1").arg(row));
      grid_->SetTextMatrix(row, 2, QStringLiteral("B"));
    }
    grid_->setFixedHeight(200);
    other_ = new QLineEdit;
    other_->setAccessibleName(QStringLiteral("other"));
    layout->addWidget(grid_);
    layout->addWidget(other_);
    // The test object outlives each test, so the recorded calls and the acceptance flag are reset
    // here.
    calls_.clear();
    accept_ = true;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
  }
  void cleanup() { window_.reset(); }

  // Header cells are not selectable. SetCurrent(0,1) is ignored, so the current cell stays (3,2),
  // and a double click on row 0 or column 0 emits no cellChosen. A double click on (2,1) emits it
  // once.
  void headerCellsAreNeverEdited() {
    grid_->SetTextMatrix(0, 1, QStringLiteral("Width"));
    QCOMPARE(grid_->TextMatrix(0, 1), QStringLiteral("Width"));
    QVERIFY(!(grid_->item(0, 1)->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(grid_->item(4, 0)->flags() & Qt::ItemIsSelectable));
    grid_->SetCurrent(3, 2);
    grid_->SetCurrent(0, 1);  // a header cell never becomes current
    QCOMPARE(grid_->Row(), 3);
    QCOMPARE(grid_->Col(), 2);
    QCOMPARE(grid_->Text(), QStringLiteral("B"));

    QSignalSpy chosen(grid_, &FlexGrid::cellChosen);
    DoubleClick(0, 1);
    DoubleClick(2, 0);
    QCOMPARE(chosen.count(), 0);
    DoubleClick(2, 1);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(grid_->Row(), 2);
    QCOMPARE(grid_->Col(), 1);
  }

  // The alignment set for column 1 also reaches rows added later, such as row 39; column 2 keeps
  // left with vertical centre. SetBackColor is the colour of cells without their own. Writing row
  // 99 is ignored, and reading it gives an empty string.
  void cellLooks() {
    grid_->SetColAlignment(1, Qt::AlignCenter);
    grid_->SetRows(40);  // rows added later take the column's alignment
    grid_->SetTextMatrix(39, 1, QStringLiteral("new"));
    QCOMPARE(grid_->CellAlignment(39, 1), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(grid_->CellAlignment(39, 2), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    grid_->SetBackColor(Qt::lightGray);
    QCOMPARE(grid_->CellBackColor(5, 2), QColor(Qt::lightGray));
    grid_->SetCellBackColor(5, 2, Qt::red);
    grid_->SetCellForeColor(5, 2, Qt::white);
    QCOMPARE(grid_->CellBackColor(5, 2), QColor(Qt::red));
    QCOMPARE(grid_->CellForeColor(5, 2), QColor(Qt::white));
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    grid_->SetCellPicture(6, 2, QIcon(picture));
    QVERIFY(!grid_->CellPicture(6, 2).isNull());
    QVERIFY(grid_->CellPicture(7, 2).isNull());
    grid_->SetTextMatrix(99, 1, QStringLiteral("outside"));  // no such row: nothing happens
    QCOMPARE(grid_->TextMatrix(99, 1), QString());
  }

  // Through cellChosen the editor opens over exactly the cell's rectangle, holding the cell's text
  // all selected so typing replaces it. A header cell is refused with false.
  void editFieldOpensOverTheDoubleClickedCell() {
    auto* edit = new QLineEdit;
    GridCellEditor editor(grid_, edit, Recorder());
    connect(grid_, &FlexGrid::cellChosen, &editor, &GridCellEditor::Open);
    DoubleClick(3, 1);
    QVERIFY(editor.IsOpen());
    QCOMPARE(edit->geometry(), grid_->CellRect(3, 1));
    QCOMPARE(edit->text(), QStringLiteral("13"));
    QCOMPARE(edit->selectedText(), QStringLiteral("13"));
    QTRY_VERIFY(edit->hasFocus());
    QVERIFY(!editor.Open(0, 2));  // a header cell
  }

  // "25" replaces the selected "13". On focus loss the commit receives row 3, column 1 and the new
  // text, and the editor closes.
  void focusLossCommits() {
    auto* edit = new QLineEdit;
    GridCellEditor editor(grid_, edit, Recorder());
    QVERIFY(editor.Open(3, 1));
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("25"));
    other_->setFocus();
    QTRY_COMPARE(calls_.size(), 1);
    QCOMPARE(calls_[0].row, 3);
    QCOMPARE(calls_[0].col, 1);
    QCOMPARE(calls_[0].text, QStringLiteral("25"));
    QCOMPARE(grid_->TextMatrix(3, 1), QStringLiteral("25"));
    QVERIFY(!editor.IsOpen());
  }

  // When the commit returns false, the editor stays open, takes the focus back and selects its
  // text, and the cell keeps "13". "30" then replaces that selection. Return commits at once,
  // since the count is checked without waiting.
  void aRefusedCommitKeepsTheEditorOpen() {
    auto* edit = new QLineEdit;
    GridCellEditor editor(grid_, edit, Recorder());
    QVERIFY(editor.Open(3, 1));
    QTRY_VERIFY(edit->hasFocus());
    accept_ = false;
    QTest::keyClicks(edit, QStringLiteral("999"));
    other_->setFocus();
    QTRY_COMPARE(calls_.size(), 1);
    QVERIFY(editor.IsOpen());
    QTRY_VERIFY(edit->hasFocus());
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("999"));
    QCOMPARE(grid_->TextMatrix(3, 1), QStringLiteral("13"));
    accept_ = true;
    QTest::keyClicks(edit, QStringLiteral("30"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(calls_.size(), 2);
    QCOMPARE(grid_->TextMatrix(3, 1), QStringLiteral("30"));
    QVERIFY(!editor.IsOpen());
  }

  // Moving the scroll bar commits within setValue itself, since the call count is checked without
  // waiting, and closes the editor.
  void scrollingCommits() {
    auto* edit = new QLineEdit;
    GridCellEditor editor(grid_, edit, Recorder());
    QVERIFY(editor.Open(2, 1));
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("40"));
    QScrollBar* bar = grid_->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(calls_.size(), 1);
    QCOMPARE(calls_[0].text, QStringLiteral("40"));
    QVERIFY(!editor.IsOpen());
  }

  // Escape closes the editor without a commit. qWait(0) lets the queued focus events run, so a
  // commit arriving late on the focus loss would still be counted.
  void escapeClosesWithoutCommit() {
    auto* edit = new QLineEdit;
    GridCellEditor editor(grid_, edit, Recorder());
    QVERIFY(editor.Open(2, 1));
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("40"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!editor.IsOpen());
    other_->setFocus();
    QTest::qWait(0);
    QCOMPARE(calls_.size(), 0);
    QCOMPARE(grid_->TextMatrix(2, 1), QStringLiteral("12"));
  }

  // Opening a drop-down list picks the entry equal to the cell's text, "B". Its own popup takes
  // the focus without committing. Down then picks "C", which the focus loss commits.
  void dropDownListChoosesTheCellsEntryAndCommitsOnFocusLoss() {
    auto* list = new QComboBox;
    list->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list->setAccessibleName(QStringLiteral("colour"));
    GridCellEditor editor(grid_, list, Recorder());
    QVERIFY(editor.Open(4, 2));
    QCOMPARE(list->currentText(), QStringLiteral("B"));
    QTRY_VERIFY(list->hasFocus());
    list->showPopup();  // its own popup is no focus loss
    QTest::qWait(0);
    list->hidePopup();
    QCOMPARE(calls_.size(), 0);
    QVERIFY(editor.IsOpen());
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("C"));
    other_->setFocus();
    QTRY_COMPARE(calls_.size(), 1);
    QCOMPARE(grid_->TextMatrix(4, 2), QStringLiteral("C"));
    QVERIFY(!editor.IsOpen());
  }

 private:
  // The page's commit: records the call and, when it accepts, writes the cell.
  GridCellEditor::Commit Recorder() {
    // The lambda reads accept_ at each call, so a test can refuse one commit and accept the next.
    return [this](int row, int col, const QString& text) {
      calls_.push_back({row, col, text});
      if (accept_) grid_->SetTextMatrix(row, col, text);
      return accept_;
    };
  }

  // The cell is scrolled into view first so that its rectangle lies in the viewport. The single
  // click before the double click makes the cell current, as a user's first click does.
  void DoubleClick(int row, int col) {
    grid_->scrollToItem(grid_->item(row, col));
    const QPoint at = grid_->CellRect(row, col).center();
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, at);
  }

  std::unique_ptr<QWidget> window_;
  FlexGrid* grid_ = nullptr;
  QLineEdit* other_ = nullptr;
  QList<CommitCall> calls_;
  bool accept_ = true;
};

QTEST_MAIN(GridCellEditorTest)
#include "GridCellEditorTest.moc"
