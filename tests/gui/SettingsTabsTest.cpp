// The pen, colour and stamp tabs of the printer-settings sheet, each shown in a window of
// its own over a settings editor opened on a fixture file: what the tabs show, their
// enabling rules, and their editors committing to the pages and refusing as the pages do.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <string>

#include "DialogTestSupport.h"
#include "WindowTestSupport.h"
#include "core/config/ResourceIds.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/ColorPage.h"
#include "core/settingseditor/PenPage.h"
#include "core/settingseditor/SettingsEditor.h"
#include "core/settingseditor/StampPage.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/FormatEdit.h"
#include "gui/send/WindowUserInterface.h"
#include "gui/settingseditor/ColorTab.h"
#include "gui/settingseditor/PenTab.h"
#include "gui/settingseditor/SettingsTab.h"
#include "gui/settingseditor/SettingsTabFactory.h"
#include "gui/settingseditor/StampTab.h"

using qndv::SettingsEditor;
using qndv::gui::ColorTab;
using qndv::gui::FlexGrid;
using qndv::gui::PenTab;
using qndv::gui::StampTab;
namespace res = qndv::res;

namespace {

// Folder of the shipped printer-setting files. The macro is joined to the literal at compile time,
// and the trailing slash lets file names be appended directly, as in kShipped + "Standard.prn".
const std::string kShipped = QNDV_SOURCE_DIR "/data/PrinterSetting/";

// A settings file of pens: pen 2 cannot be read, pen 3 has a colour the list lacks.
const char* const kPens =
    "[HPGLPen]\n"
    "Pen1=3,ROUND,MITTER,RED\n"
    "Pen2=3,ROUND\n"
    "Pen3=5,TRIANGLE,BEVEL,GREEN\n"
    "Pen4=60,SQUARE,UNJOINT,WHITE\n"
    "PenWidthChange=OFF\n";

// Controls without a name or with another's. Left out: the parts of compound controls,
// the field of a spin box (the spin box has the name) and the corner button of a grid
// (the grids have no header bars and so never show it).
QStringList NamingFaults(QWidget* tab) {
  // Gathers every control of interest under `tab`, then checks accessible names in that order. An
  // empty name is also recorded as seen, so two unnamed controls report both "unnamed" and a
  // repeated empty name. The tests expect an empty list back.
  QStringList faults;
  QSet<QString> seen;
  QList<QWidget*> controls;
  for (auto* w : tab->findChildren<QLineEdit*>()) {
    // A line edit whose parent is a spin box is skipped here, because the spin box itself is added
    // by the next loop and carries the name.
    if (!qobject_cast<QAbstractSpinBox*>(w->parentWidget())) controls << w;
  }
  for (auto* w : tab->findChildren<QAbstractSpinBox*>()) controls << w;
  for (auto* w : tab->findChildren<QComboBox*>()) controls << w;
  // Check boxes and push buttons both arrive as QAbstractButton. The corner button is matched by
  // class name with inherits(), because its class is private to Qt.
  for (auto* w : tab->findChildren<QAbstractButton*>()) {
    if (!w->inherits("QTableCornerButton")) controls << w;
  }
  for (auto* w : tab->findChildren<FlexGrid*>()) controls << w;
  // `seen` is filled as the loop goes, so the first control with a name is never flagged and only
  // later ones with the same name are.
  for (QWidget* w : controls) {
    const QString name = w->accessibleName();
    if (name.isEmpty()) faults << QStringLiteral("unnamed %1").arg(w->objectName());
    if (seen.contains(name)) faults << QStringLiteral("repeated \"%1\"").arg(name);
    seen.insert(name);
  }
  return faults;
}

// The first stamp's keys of a settings file, with `extra` lines added to [Stamp].
std::string StampFile(const std::string& extra = {}) {
  // The joined literals are one const char*, and adding the std::string `extra` yields a
  // std::string. Because `extra` goes last, its lines fall inside [Stamp] after the first stamp's
  // position key.
  return "[PaperSize]\nPaper1Size=A0\n[Stamp]\nStampID=ON\nStampNO=3\nStampColor=RED\n"
         "StampDate=YMD\nStampDateDelimiter=.\nStampNumbering=USER\n"
         "StampNumberingString=REV-B\nStampPositionXYRotate1=30,40,90\n" +
         extra;
}

}  // namespace

// QtTest runs each private slot as a test and calls init before it and cleanup after it. Each test
// therefore starts with a fresh temp folder, plotter, editor and window.
class SettingsTabsTest : public QObject {
  Q_OBJECT

 private slots:
  // Loads the plotter from the shipped PJL config for "EN" and clears the message log, so each
  // test's assertions see only its own messages.
  void init();
  void cleanup();

  void penGridShowsThePens();
  void penWidthTypedIsCommittedWhenTheCellIsLeft();
  void refusedPenWidthKeepsTheFocusAndTheText();
  void penStyleAndColourListsCommit();
  void penEditorsOpenFromTheKeyboard();
  void unreadablePensAreToldOnce();
  void penSaveRefusalOpensTheRefusedWidth();

  void colorTabFollowsRasterAndReplacementSwitches();
  void colorCellListCommits();

  void stampTabShowsThePageAndFollowsItsEnablingRules();
  void stampSwitchIsRefusedWhileAutomaticPaperIsOn();
  void numberingTextWithADoubleQuoteIsRefused();
  void stampNumberOutOfRangeIsRefusedAndStepsStayInRange();
  void printerPositionsBoxLocksAndClearsTheGrid();
  void stampPositionCellsCommitAndRefuse();
  void stampRegistrationAsksForThePrinter();
  void stampSaveRefusalsPutTheFocusWhereTheValueIs();
  void everyControlOfTheTabsHasItsOwnName();

 private:
  // Opens the editor on a file holding `text`, builds the tab of `index` in a window and
  // fills it as the sheet does when the tab is first shown.
  template <class Tab>
  Tab* Show(SettingsEditor::PageIndex index, const std::string& text);
  template <class Tab>
  Tab* ShowFile(SettingsEditor::PageIndex index, const std::string& path);
  void DoubleClick(FlexGrid* grid, int row, int col);

  // Built with the test object and kept across all tests, unlike the members that init and cleanup
  // rebuild.
  qndv::test::ProgramFolderCopy folder_;
  // Collects the messages raised during a test. Tests compare `ids` and read the matching entry of
  // `texts`, such as texts[0] for the first message.
  qndv::test::MessageLog messages_;
  std::unique_ptr<qndv::test::TempDir> dir_;
  std::unique_ptr<qndv::CPlotter> plotter_;
  std::unique_ptr<SettingsEditor> editor_;
  std::unique_ptr<QWidget> window_;
  // Owned by window_ through its layout, hence a raw pointer. It dangles once window_ is reset and
  // is set again by each ShowFile.
  QLineEdit* elsewhere_ = nullptr;
};

void SettingsTabsTest::init() {
  dir_ = std::make_unique<qndv::test::TempDir>();
  plotter_ = std::make_unique<qndv::CPlotter>(kShipped + "PJLConfig.txt", "EN");
  plotter_->LoadConfig();
  messages_.Clear();
}

// Teardown runs in reverse order of dependency. Tabs in the window hold the editor, the editor was
// built on *plotter_, and the file lives in dir_.
void SettingsTabsTest::cleanup() {
  window_.reset();
  editor_.reset();
  plotter_.reset();
  dir_.reset();
}

template <class Tab>
Tab* SettingsTabsTest::Show(SettingsEditor::PageIndex index, const std::string& text) {
  // Every Show writes the same file name, so a second Show in one test overwrites the first file
  // before the editor reopens it.
  const std::string path = *dir_ / "current.prn";
  qndv::test::WriteFile(path, text);
  return ShowFile<Tab>(index, path);
}

template <class Tab>
Tab* SettingsTabsTest::ShowFile(SettingsEditor::PageIndex index, const std::string& path) {
  // The old window goes first, because its tab refers to the editor that the next line destroys by
  // replacing editor_.
  window_.reset();
  editor_ = std::make_unique<SettingsEditor>(*plotter_, "EN");
  editor_->Open(path);
  window_ = std::make_unique<QWidget>();
  // The layout belongs to the window, and addWidget reparents the tab and the spare field to it.
  // That is why neither is deleted here.
  auto* layout = new QVBoxLayout(window_.get());
  // Built as the sheet builds it.
  auto* tab = qobject_cast<Tab*>(qndv::gui::MakeSettingsTab(index, *editor_, nullptr));
  // A null result means `index` makes a tab of another type than `Tab`. qFatal then aborts the
  // whole run rather than letting a test use a null pointer.
  if (!tab) qFatal("no such tab");
  layout->addWidget(tab);
  // Tests move the focus here to make an open cell editor or field lose focus, which is when the
  // tab commits or refuses.
  elsewhere_ = new QLineEdit;  // somewhere for the focus to go
  elsewhere_->setAccessibleName(QStringLiteral("elsewhere"));
  layout->addWidget(elsewhere_);
  window_->resize(640, 560);
  window_->show();
  // Mouse, key and focus checks need a shown window. If it never shows, the run stops here.
  if (!QTest::qWaitForWindowExposed(window_.get())) qFatal("window not shown");
  // Widget focus is only reported inside the active window, so the QTRY_VERIFY(hasFocus) checks
  // depend on this call.
  window_->activateWindow();
  // The page is told it is shown before the tab reads it. Filling happens only after the window is
  // up, so messages raised while filling land in messages_ during the test.
  editor_->Show(index);
  tab->Fill();
  return tab;
}

// Scrolls first, because rows such as 32 may lie outside the viewport and CellRect gives viewport
// coordinates. The single click makes the cell current before the double click opens its editor.
void SettingsTabsTest::DoubleClick(FlexGrid* grid, int row, int col) {
  grid->scrollToItem(grid->item(row, col));
  const QPoint at = grid->CellRect(row, col).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// ----- pens ---------------------------------------------------------------------------

void SettingsTabsTest::penGridShowsThePens() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  FlexGrid* grid = tab->Grid();
  // Row 0 is the header, followed by one row for each pen from 1 to 32.
  QCOMPARE(grid->Rows(), 33);
  QCOMPARE(grid->TextMatrix(0, PenTab::kWidthCol), qndv::gui::ResText(res::kPenWidthHeader));
  QCOMPARE(grid->TextMatrix(32, PenTab::kNumberCol), QStringLiteral("32"));

  // Pen 1: its width, the pictures of its styles (read out by name), a red colour cell.
  QCOMPARE(grid->TextMatrix(1, PenTab::kWidthCol), QStringLiteral("3"));
  // The end and joint columns show pictures rather than text, so the words are checked through the
  // accessible text role below.
  QVERIFY(!grid->CellPicture(1, PenTab::kEndCol).isNull());
  QVERIFY(!grid->CellPicture(1, PenTab::kJointCol).isNull());
  QCOMPARE(grid->item(1, PenTab::kEndCol)->data(Qt::AccessibleTextRole).toString(),
           QStringLiteral("Round"));
  QCOMPARE(grid->item(1, PenTab::kJointCol)->data(Qt::AccessibleTextRole).toString(),
           QStringLiteral("Mitre"));
  QCOMPARE(grid->TextMatrix(1, PenTab::kColorCol), qndv::gui::ResText(res::kColorRed));
  // A red cell gets white text, while the white cell of pen 4 below gets black text.
  QCOMPARE(grid->CellBackColor(1, PenTab::kColorCol), QColor(0xFF, 0, 0));
  QCOMPARE(grid->CellForeColor(1, PenTab::kColorCol), QColor(Qt::white));
  // A colour word the list lacks is saved as black, and shown so.
  QCOMPARE(grid->TextMatrix(3, PenTab::kColorCol), qndv::gui::ResText(res::kColorBlack));
  QCOMPARE(grid->CellBackColor(4, PenTab::kColorCol), QColor(0xFF, 0xFF, 0xFF));
  QCOMPARE(grid->CellForeColor(4, PenTab::kColorCol), QColor(Qt::black));
  // An unreadable pen and one the file does not give show empty rows.
  for (int n : {2, 5, 32}) {
    // Row 2 is the pen with only two values, and rows 5 and 32 are pens absent from the file.
    QCOMPARE(grid->TextMatrix(n, PenTab::kWidthCol), QString());
    QVERIFY(grid->CellPicture(n, PenTab::kEndCol).isNull());
    QCOMPARE(grid->TextMatrix(n, PenTab::kColorCol), QString());
  }
  // The switch follows the page both ways.
  QVERIFY(!tab->WidthChange()->isChecked());
  // click() emits clicked as well as toggled, as a user's click does, and the page must follow it
  // at once.
  tab->WidthChange()->click();
  QVERIFY(editor_->Pen().WidthChange());
  QCOMPARE(NamingFaults(tab), QStringList());
}

void SettingsTabsTest::penWidthTypedIsCommittedWhenTheCellIsLeft() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  DoubleClick(tab->Grid(), 1, PenTab::kWidthCol);
  qndv::gui::FormatEdit* edit = tab->WidthEdit();
  // The editor shows on the double click, but its focus can arrive only after queued events, hence
  // the QTRY for focus.
  QVERIFY(edit->isVisible());
  QTRY_VERIFY(edit->hasFocus());
  // The whole old width is selected, so the typed text replaces it instead of being appended.
  QCOMPARE(edit->selectedText(), QStringLiteral("3"));
  QTest::keyClicks(edit, QStringLiteral("1x2"));  // the field takes digits only
  QCOMPARE(edit->text(), QStringLiteral("12"));
  // Moving the focus away is what commits the typed width. The editor then hides.
  elsewhere_->setFocus();
  QTRY_VERIFY(!edit->isVisible());
  // The page keeps the width as text exactly as typed.
  QCOMPARE(editor_->Pen().Pen(1).width, std::string("12"));
  QCOMPARE(tab->Grid()->TextMatrix(1, PenTab::kWidthCol), QStringLiteral("12"));
  QVERIFY(messages_.ids.isEmpty());

  // A pen the file did not give takes a width and is written from now on.
  DoubleClick(tab->Grid(), 7, PenTab::kWidthCol);
  QTRY_VERIFY(edit->hasFocus());
  QTest::keyClicks(edit, QStringLiteral("4"));
  // Leaving with Tab commits just as moving the focus away does.
  QTest::keyClick(edit, Qt::Key_Tab);
  QTRY_VERIFY(!edit->isVisible());
  // `held` marks the pen as one the page now writes.
  QVERIFY(editor_->Pen().Pen(7).held);
  QCOMPARE(editor_->Pen().Pen(7).width, std::string("4"));
  // A new pen shows black as its colour.
  QCOMPARE(tab->Grid()->TextMatrix(7, PenTab::kColorCol), qndv::gui::ResText(res::kColorBlack));
}

void SettingsTabsTest::refusedPenWidthKeepsTheFocusAndTheText() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  qndv::gui::FormatEdit* edit = tab->WidthEdit();
  // Tries a value above 50, one below 1, and an empty field, each expected to give the same
  // refusal.
  for (const char* typed : {"51", "0", ""}) {
    messages_.Clear();
    DoubleClick(tab->Grid(), 1, PenTab::kWidthCol);
    QTRY_VERIFY(edit->hasFocus());
    // Clearing first makes the empty case really empty. The other cases would replace the selected
    // text anyway.
    edit->clear();
    QTest::keyClicks(edit, QString::fromLatin1(typed));
    elsewhere_->setFocus();
    // The refusal may come only after the focus event is handled, hence the QTRY.
    QTRY_COMPARE(messages_.ids, QList<int>{res::kPenWidthOutOfRange});
    QVERIFY(messages_.texts[0].contains(QStringLiteral("from 1 to 50")));
    QVERIFY(edit->isVisible());
    QTRY_VERIFY(edit->hasFocus());
    // The refused text stays and is fully selected, so the user can retype it at once.
    QCOMPARE(edit->text(), QString::fromLatin1(typed));
    QCOMPARE(edit->selectedText(), QString::fromLatin1(typed));
    // A refusal leaves the page's width as the file gave it.
    QCOMPARE(editor_->Pen().Pen(1).width, std::string("3"));
    // The sheet's save cannot go past it either.
    QVERIFY(!tab->CommitOpenEdit());
    // Escape drops the typed text and closes the editor without touching the page.
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!edit->isVisible());
  }
  // After all three refusals the grid still shows the file's width.
  QCOMPARE(tab->Grid()->TextMatrix(1, PenTab::kWidthCol), QStringLiteral("3"));
}

void SettingsTabsTest::penStyleAndColourListsCommit() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  struct Case {
    int col;
    QComboBox* list;
    int shown;   // the entry the list opens on for pen 1
    int chosen;  // the entry chosen
  };
  // For pen 1 (ROUND, MITTER, RED) the lists open on end index 1, joint index 2 and colour index
  // 2. The chosen indices 3, 1 and 0 give TRIANGLE, BEVEL and WHITE, as checked below.
  const Case cases[] = {{PenTab::kEndCol, tab->EndList(), 1, 3},
                        {PenTab::kJointCol, tab->JointList(), 2, 1},
                        {PenTab::kColorCol, tab->ColorList(), 2, 0}};
  for (const Case& c : cases) {
    DoubleClick(tab->Grid(), 1, c.col);
    QTRY_VERIFY(c.list->hasFocus());
    QCOMPARE(c.list->currentIndex(), c.shown);
    // Setting the index alone commits nothing. The commit comes when the list loses focus on the
    // next line.
    c.list->setCurrentIndex(c.chosen);
    elsewhere_->setFocus();
    QTRY_VERIFY(!c.list->isVisible());
  }
  const qndv::PenEntry& pen = editor_->Pen().Pen(1);
  QCOMPARE(pen.end, std::string("TRIANGLE"));
  QCOMPARE(pen.joint, std::string("BEVEL"));
  QCOMPARE(pen.color, std::string("WHITE"));
  FlexGrid* grid = tab->Grid();
  QCOMPARE(grid->item(1, PenTab::kEndCol)->data(Qt::AccessibleTextRole).toString(),
           QStringLiteral("Triangle"));
  QCOMPARE(grid->CellBackColor(1, PenTab::kColorCol), QColor(0xFF, 0xFF, 0xFF));

  // A list left as it opened changes nothing: the unread pen 2 stays unwritten.
  DoubleClick(grid, 2, PenTab::kEndCol);
  QTRY_VERIFY(tab->EndList()->hasFocus());
  // An unread pen has no value, so no entry is selected.
  QCOMPARE(tab->EndList()->currentIndex(), -1);
  elsewhere_->setFocus();
  QTRY_VERIFY(!tab->EndList()->isVisible());
  QVERIFY(!editor_->Pen().Pen(2).held);
}

void SettingsTabsTest::penEditorsOpenFromTheKeyboard() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  FlexGrid* grid = tab->Grid();
  grid->setFocus();
  // Pen 3's width is 5. F2 opens the text editor on the current cell, and Space opens the list on
  // the colour column.
  grid->SetCurrent(3, PenTab::kWidthCol);
  QTest::keyClick(grid, Qt::Key_F2);
  QTRY_VERIFY(tab->WidthEdit()->hasFocus());
  QCOMPARE(tab->WidthEdit()->text(), QStringLiteral("5"));
  // Escape closes the editor without committing, so the grid can take the next key.
  QTest::keyClick(tab->WidthEdit(), Qt::Key_Escape);
  grid->SetCurrent(3, PenTab::kColorCol);
  QTest::keyClick(grid, Qt::Key_Space);
  QTRY_VERIFY(tab->ColorList()->hasFocus());
}

void SettingsTabsTest::unreadablePensAreToldOnce() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  // Opening the file reports the unreadable pen 2 once, possibly after queued events.
  QTRY_COMPARE(messages_.ids, QList<int>{res::kPenValueUnreadable});
  tab->Fill();
  // qWait(0) runs queued events, so a second report posted by the repeated Fill would show up in
  // the next check.
  QTest::qWait(0);
  QCOMPARE(messages_.ids, QList<int>{res::kPenValueUnreadable});
  // A new file without unreadable pens adds no message, so the log still holds only the first one.
  Show<PenTab>(SettingsEditor::kPen, "[HPGLPen]\nPen1=3,ROUND,MITTER,RED\n");
  QTest::qWait(0);
  QCOMPARE(messages_.ids, QList<int>{res::kPenValueUnreadable});
}

void SettingsTabsTest::penSaveRefusalOpensTheRefusedWidth() {
  // Pen 4's width is beyond the range: the save refuses it and the sheet asks the tab
  // to put the focus there.
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  // Validate gives the refusal id, and 0 when the page is accepted.
  QCOMPARE(editor_->Pen().Validate(), res::kPenWidthOutOfRange);
  tab->FocusRefusal(res::kPenWidthOutOfRange);
  QVERIFY(tab->WidthEdit()->isVisible());
  QTRY_VERIFY(tab->WidthEdit()->hasFocus());
  QCOMPARE(tab->WidthEdit()->text(), QStringLiteral("60"));
  // Row 4 is pen 4, the one with width 60.
  QCOMPARE(tab->Grid()->Row(), 4);
  // Left unchanged it is no edit and no message; a width in range is taken.
  QTest::keyClicks(tab->WidthEdit(), QStringLiteral("50"));
  // The commit succeeds and Validate then gives 0 only because the typed 50 replaced the 60 the
  // editor opened on.
  QVERIFY(tab->CommitOpenEdit());
  QCOMPARE(editor_->Pen().Validate(), 0);
}

// ----- colours ------------------------------------------------------------------------

void SettingsTabsTest::colorTabFollowsRasterAndReplacementSwitches() {
  auto* tab = ShowFile<ColorTab>(SettingsEditor::kColor, kShipped + "Standard.prn");
  const qndv::ColorPage& page = editor_->Color();
  FlexGrid* grid = tab->Grid();
  // Standard: black raster colour, the replacement in use with halftone.
  QCOMPARE(tab->RasterColor()->currentIndex(), 1);
  QVERIFY(tab->RasterColor()->isEnabled());
  QVERIFY(tab->Replace()->isChecked());
  QVERIFY(grid->isEnabled());
  // Row 3 of the raster column and row 5 of the vector column read red in the shipped file.
  QCOMPARE(grid->TextMatrix(3, ColorTab::kRasterCol), qndv::gui::ResText(res::kColorRed));
  QCOMPARE(grid->TextMatrix(5, ColorTab::kVectorCol), qndv::gui::ResText(res::kColorRed));
  QCOMPARE(tab->TiffMode()->currentText(), QStringLiteral("Halftone"));
  QCOMPARE(NamingFaults(tab), QStringList());

  // Replacement off: the table empties and greys out, the TIFF mode goes.
  tab->Replace()->click();
  QVERIFY(!page.ReplacementActive());
  QVERIFY(!grid->isEnabled());
  QCOMPARE(grid->TextMatrix(1, ColorTab::kRasterCol), QString());
  // The TIFF mode list is emptied, not just disabled.
  QCOMPARE(tab->TiffMode()->count(), 0);
  QVERIFY(!tab->TiffMode()->isEnabled());
  // On again: the defaults, black everywhere but white for white in vector drawing, and
  // the third TIFF mode.
  tab->Replace()->click();
  QVERIFY(grid->isEnabled());
  QCOMPARE(grid->TextMatrix(1, ColorTab::kVectorCol), qndv::gui::ResText(res::kColorWhite));
  QCOMPARE(grid->TextMatrix(1, ColorTab::kRasterCol), qndv::gui::ResText(res::kColorBlack));
  QCOMPARE(grid->TextMatrix(8, ColorTab::kVectorCol), qndv::gui::ResText(res::kColorBlack));
  // Index 2 is the third mode. Choosing index 3 below is committed to the page at once as
  // "DIFFUSION".
  QCOMPARE(tab->TiffMode()->currentIndex(), 2);
  tab->TiffMode()->setCurrentIndex(3);
  QCOMPARE(page.TiffModeValue(), std::string("DIFFUSION"));

  // Raster colour off: its list, the replacement switch and the table go out of use.
  tab->RasterOff()->click();
  QVERIFY(page.RasterColourOff());
  QVERIFY(!tab->RasterColor()->isEnabled());
  // While raster colour is off, the list shows no choice. Switching back restores index 1, the
  // earlier choice.
  QCOMPARE(tab->RasterColor()->currentIndex(), -1);
  QVERIFY(!tab->Replace()->isEnabled());
  QVERIFY(!grid->isEnabled());
  QCOMPARE(grid->TextMatrix(1, ColorTab::kVectorCol), QString());
  QVERIFY(!tab->TiffMode()->isEnabled());
  tab->RasterOff()->click();
  QVERIFY(tab->RasterColor()->isEnabled());
  QCOMPARE(tab->RasterColor()->currentIndex(), 1);
  QVERIFY(grid->isEnabled());
  // Lists outside the grid commit on the change itself, with no focus move.
  tab->RasterColor()->setCurrentIndex(2);
  QCOMPARE(page.RasterColour(), qndv::ColorPage::kRed);
}

void SettingsTabsTest::colorCellListCommits() {
  auto* tab = ShowFile<ColorTab>(SettingsEditor::kColor, kShipped + "Standard.prn");
  DoubleClick(tab->Grid(), 4, ColorTab::kVectorCol);
  QComboBox* list = tab->CellList();
  QTRY_VERIFY(list->hasFocus());
  QCOMPARE(list->accessibleName(), qndv::gui::ResText(res::kVectorDrawingHeader));
  // Grid row 4 is colour index 3 of the page, since row 0 is the header, as Cell(3, kVector) below
  // shows.
  QCOMPARE(list->currentIndex(), 1);  // green prints black
  // Index 2 is red: the page then holds 2 for that cell, and the cell turns red.
  list->setCurrentIndex(2);
  elsewhere_->setFocus();
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(editor_->Color().Cell(3, qndv::ColorPage::Drawing::kVector), std::optional<size_t>(2));
  QCOMPARE(tab->Grid()->TextMatrix(4, ColorTab::kVectorCol), qndv::gui::ResText(res::kColorRed));
  QCOMPARE(tab->Grid()->CellBackColor(4, ColorTab::kVectorCol), QColor(0xFF, 0, 0));
}

// ----- stamps -------------------------------------------------------------------------

void SettingsTabsTest::stampTabShowsThePageAndFollowsItsEnablingRules() {
  auto* tab = Show<StampTab>(SettingsEditor::kStamp1, StampFile());
  // The switch, number, colour (index 1 is red), date and numbering all come from the [Stamp] keys
  // of StampFile.
  QCOMPARE(tab->Switch()->currentIndex(), int(qndv::StampPage::kOn));
  QCOMPARE(tab->Number()->text(), QStringLiteral("3"));
  QCOMPARE(tab->Color()->currentIndex(), 1);
  QVERIFY(!tab->Color()->itemIcon(1).isNull());
  QCOMPARE(tab->Date()->currentText(), QStringLiteral("Year Month Day"));
  QCOMPARE(tab->Delimiter()->currentText(), QStringLiteral("."));
  QVERIFY(tab->Delimiter()->isEnabled());
  QCOMPARE(tab->Numbering()->currentIndex(), int(qndv::StampPage::kUserNumbering));
  QVERIFY(tab->NumberingText()->isEnabled());
  QCOMPARE(tab->NumberingText()->text(), QStringLiteral("REV-B"));
  QVERIFY(!tab->PrinterPositions()->isChecked());
  QVERIFY(tab->Grid()->isEnabled());
  FlexGrid* grid = tab->Grid();
  // Row 1's paper size is A0, from Paper1Size, and its position is 30, 40, 90. Row 2 has no
  // position key and shows 0.
  QCOMPARE(grid->TextMatrix(1, StampTab::kSizeCol), QStringLiteral("A0"));
  QCOMPARE(grid->TextMatrix(15, StampTab::kSizeCol), QStringLiteral("A3x7"));
  QCOMPARE(grid->TextMatrix(1, StampTab::kXCol), QStringLiteral("30"));
  QCOMPARE(grid->TextMatrix(1, StampTab::kYCol), QStringLiteral("40"));
  QCOMPARE(grid->TextMatrix(1, StampTab::kRotationCol), QStringLiteral("90"));
  QCOMPARE(grid->TextMatrix(2, StampTab::kXCol), QStringLiteral("0"));

  // No date: no delimiter. Numbering other than the user's text: no text.
  tab->Date()->setCurrentIndex(0);
  QVERIFY(!tab->Delimiter()->isEnabled());
  tab->Numbering()->setCurrentIndex(qndv::StampPage::kLabelNumbering);
  QVERIFY(!tab->NumberingText()->isEnabled());
  // These list changes reach the page at once, so the page is read right after without any focus
  // change.
  tab->Color()->setCurrentIndex(2);
  tab->Switch()->setCurrentIndex(qndv::StampPage::kAsOnPrinter);
  const qndv::StampPage& page = editor_->Stamp1();
  QVERIFY(!page.DelimiterEnabled());
  QCOMPARE(page.NumberingIndex(), int(qndv::StampPage::kLabelNumbering));
  QCOMPARE(page.ColorIndex(), 2);
  QCOMPARE(page.SwitchIndex(), int(qndv::StampPage::kAsOnPrinter));
  // Index 2 is a date format again, so the delimiter comes back.
  tab->Date()->setCurrentIndex(2);
  QVERIFY(tab->Delimiter()->isEnabled());
  QVERIFY(messages_.ids.isEmpty());
}

void SettingsTabsTest::stampSwitchIsRefusedWhileAutomaticPaperIsOn() {
  auto* tab = Show<StampTab>(SettingsEditor::kStamp2,
                             "[PaperSize]\nPaper1Size=AUTO_A1\n[Stamp]\nStampID=OFF\n"
                             "Stamp2ID=OFF\n");
  // The file gives automatic paper through its Paper1Size value, which this test depends on.
  QVERIFY(editor_->Sheet().GetAutoPaper());
  for (int index : {int(qndv::StampPage::kOn), int(qndv::StampPage::kAsOnPrinter)}) {
    messages_.Clear();
    // Both kOn and kAsOnPrinter are refused the same way: one message, the list back on kOff, and
    // the sheet's second stamp still off.
    tab->Switch()->setCurrentIndex(index);
    QCOMPARE(messages_.ids, QList<int>{res::kStampWhileAutoPaper});
    QCOMPARE(tab->Switch()->currentIndex(), int(qndv::StampPage::kOff));
    QVERIFY(!editor_->Sheet().GetStamp2On());
  }
  // Once automatic paper is off, the stamp may go on.
  QCOMPARE(editor_->Sheet().SetAutoPaper(false), 0);
  messages_.Clear();
  tab->Switch()->setCurrentIndex(qndv::StampPage::kOn);
  QVERIFY(messages_.ids.isEmpty());
  QVERIFY(editor_->Sheet().GetStamp2On());
}

void SettingsTabsTest::numberingTextWithADoubleQuoteIsRefused() {
  auto* tab = Show<StampTab>(SettingsEditor::kStamp1, StampFile());
  QLineEdit* text = tab->NumberingText();
  text->setFocus();
  QTRY_VERIFY(text->hasFocus());
  // The double quote is the only difference from the text accepted later in this test.
  qndv::test::Type(text, QStringLiteral("SHEET \"A\""));
  elsewhere_->setFocus();
  QTRY_COMPARE(messages_.ids, QList<int>{res::kStampNumberingTextRefused});
  QVERIFY(messages_.texts[0].contains(QStringLiteral("16")));
  // A save asked for at once (the focus went to its button) is refused without telling
  // it twice.
  QVERIFY(!tab->CommitOpenEdit());
  // Still one message: the refusal already shown is not repeated by the save.
  QCOMPARE(messages_.ids.size(), 1);
  QTRY_VERIFY(text->hasFocus());
  QCOMPARE(text->text(), QStringLiteral("SHEET \"A\""));
  // The whole refused text is selected for retyping, and the page keeps its earlier text.
  QCOMPARE(text->selectedText(), text->text());
  QCOMPARE(editor_->Stamp1().NumberingText(), std::string("REV-B"));
  // A save cannot go past it; the text the page takes goes through.
  QVERIFY(!tab->CommitOpenEdit());
  QCoreApplication::processEvents();  // the focus goes back into the field
  messages_.Clear();
  qndv::test::Type(text, QStringLiteral("SHEET A"));
  QTest::keyClick(text, Qt::Key_Tab);
  // The commit follows the Tab focus change, hence the QTRY.
  QTRY_COMPARE(editor_->Stamp1().NumberingText(), std::string("SHEET A"));
  QVERIFY(messages_.ids.isEmpty());
  QVERIFY(tab->CommitOpenEdit());
}

void SettingsTabsTest::stampNumberOutOfRangeIsRefusedAndStepsStayInRange() {
  auto* tab = Show<StampTab>(SettingsEditor::kStamp1, StampFile());
  QSpinBox* number = tab->Number();
  number->setFocus();
  QTRY_VERIFY(number->hasFocus());
  // Selecting all makes "75" replace the 3 rather than extend it.
  number->selectAll();
  QTest::keyClicks(number, QStringLiteral("75"));
  elsewhere_->setFocus();
  QTRY_COMPARE(messages_.ids, QList<int>{res::kStampNumberOutOfRange});
  QVERIFY(messages_.texts[0].contains(QStringLiteral("from 1 to 60")));
  // After the refusal, the focus returns to the spin box with 75 still in it.
  QTRY_VERIFY(number->hasFocus());
  QCOMPARE(number->text(), QStringLiteral("75"));
  QCOMPARE(editor_->Stamp1().StampNumber(), std::string("3"));
  // The buttons bring it back within the range, and what they show is taken.
  number->stepBy(1);
  QCOMPARE(number->value(), 60);
  QCOMPARE(editor_->Stamp1().StampNumber(), std::string("60"));
  // A further step up stays at 60, and a step down from 1 stays at 1.
  number->stepBy(1);
  QCOMPARE(number->value(), 60);
  number->setValue(1);
  number->stepBy(-1);
  QCOMPARE(number->value(), 1);
  // Only the first refusal was reported: steps are never refused.
  QCOMPARE(messages_.ids.size(), 1);
}

void SettingsTabsTest::printerPositionsBoxLocksAndClearsTheGrid() {
  // A LOCAL value for the third position turns the printer-positions box on for the whole stamp.
  auto* tab = Show<StampTab>(SettingsEditor::kStamp1, StampFile("StampPositionXYRotate3=LOCAL\n"));
  FlexGrid* grid = tab->Grid();
  QVERIFY(tab->PrinterPositions()->isChecked());
  QVERIFY(!grid->isEnabled());
  // Unchecking clears every position to 0, including row 1's 30, 40, 90 from the file.
  tab->PrinterPositions()->click();
  QVERIFY(!editor_->Stamp1().PrinterPositions());
  QVERIFY(grid->isEnabled());
  for (int row = 1; row <= qndv::StampPage::kPositionCount; ++row) {
    for (int col : {StampTab::kXCol, StampTab::kYCol, StampTab::kRotationCol})
      QCOMPARE(grid->TextMatrix(row, col), QStringLiteral("0"));
  }
  // Set again, the grid cannot be edited.
  tab->PrinterPositions()->click();
  QVERIFY(!grid->isEnabled());
  grid->SetCurrent(2, StampTab::kXCol);
  // A disabled grid gets no mouse events, so the test emits the choice signal directly. The
  // disabled grid must not open the editor.
  emit grid->cellChosen(2, StampTab::kXCol);
  QVERIFY(!tab->CellEdit()->isVisible());
}

void SettingsTabsTest::stampPositionCellsCommitAndRefuse() {
  auto* tab = Show<StampTab>(SettingsEditor::kStamp1, StampFile());
  qndv::gui::FormatEdit* edit = tab->CellEdit();
  struct Case {
    int col;
    const char* typed;
    int refusal;  // 0: taken
  };
  // 1000 is above the X range, and an empty Y is refused. 125 is taken, and 999 is taken because
  // the top bound is included.
  const Case cases[] = {{StampTab::kXCol, "1000", res::kStampXOutOfRange},
                        {StampTab::kYCol, "", res::kStampYOutOfRange},
                        {StampTab::kXCol, "125", 0},
                        {StampTab::kYCol, "999", 0}};
  for (const Case& c : cases) {
    messages_.Clear();
    // Every case edits row 4, so the last accepted X and Y are what the page holds afterwards.
    DoubleClick(tab->Grid(), 4, c.col);
    QTRY_VERIFY(edit->hasFocus());
    // The editor takes its accessible name from the column header of the cell it edits.
    QCOMPARE(edit->accessibleName(), tab->Grid()->TextMatrix(0, c.col));
    edit->clear();
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    elsewhere_->setFocus();
    if (c.refusal == 0) {
      QTRY_VERIFY(!edit->isVisible());
      QCOMPARE(tab->Grid()->TextMatrix(4, c.col), QString::fromLatin1(c.typed));
      QVERIFY(messages_.ids.isEmpty());
    } else {
      QTRY_COMPARE(messages_.ids, QList<int>{c.refusal});
      QVERIFY(messages_.texts[0].contains(QStringLiteral("from 0 to 999")));
      QTRY_VERIFY(edit->hasFocus());
      QCOMPARE(edit->text(), QString::fromLatin1(c.typed));
      // Escape drops the refused text so the next case opens on a closed editor.
      QTest::keyClick(edit, Qt::Key_Escape);
    }
  }
  const qndv::StampPage::Position& p = editor_->Stamp1().PositionAt(4);
  QCOMPARE(p.x, std::string("125"));
  QCOMPARE(p.y, std::string("999"));

  DoubleClick(tab->Grid(), 4, StampTab::kRotationCol);
  QTRY_VERIFY(tab->RotationList()->hasFocus());
  // Index 0 is shown for a position with no rotation. Index 3 gives "270" in the page and the
  // grid.
  QCOMPARE(tab->RotationList()->currentIndex(), 0);
  tab->RotationList()->setCurrentIndex(3);
  elsewhere_->setFocus();
  QTRY_VERIFY(!tab->RotationList()->isVisible());
  QCOMPARE(editor_->Stamp1().PositionAt(4).rotation, std::string("270"));
  QCOMPARE(tab->Grid()->TextMatrix(4, StampTab::kRotationCol), QStringLiteral("270"));
}

void SettingsTabsTest::stampRegistrationAsksForThePrinter() {
  auto* tab = Show<StampTab>(SettingsEditor::kStamp1, StampFile());
  QVERIFY(!tab->Registration()->isEnabled());  // nobody has named the printer
  qndv::gui::WindowUserInterface ui(window_.get());
  // An empty printer name together with an interface is enough to enable the button. Clicking it
  // then reports that no printer is known.
  tab->SetPrinterContact("", &ui);
  QVERIFY(tab->Registration()->isEnabled());
  tab->Registration()->click();
  QCOMPARE(messages_.ids, QList<int>{res::kNoPrinterForStampRegistration});
  // The window is still enabled after the click, so it was not left locked.
  QVERIFY(window_->isEnabled());
}

void SettingsTabsTest::stampSaveRefusalsPutTheFocusWhereTheValueIs() {
  // Values of the file that the page refuses at save; the sheet then tells the tab.
  std::string number = StampFile();
  // "StampNO=3" is 9 characters, so this replaces the key whole and yields "StampNO=99", above 60.
  // find() needs the key to be present.
  number.replace(number.find("StampNO=3"), 9, "StampNO=99");
  struct Case {
    std::string file;
    int refusal;
  };
  // 1200 is the Y of position 2, above 999. FocusRefusal should therefore open the cell editor on
  // row 2 of the Y column.
  const Case cases[] = {{StampFile("StampPositionXYRotate2=30,1200,0\n"), res::kStampYOutOfRange},
                        {number, res::kStampNumberOutOfRange}};
  for (const Case& c : cases) {
    // Each case calls Show again, so the window and editor of the previous case are replaced.
    auto* tab = Show<StampTab>(SettingsEditor::kStamp1, c.file);
    QCOMPARE(editor_->Stamp1().Validate(), c.refusal);
    tab->FocusRefusal(c.refusal);
    if (c.refusal == res::kStampYOutOfRange) {
      QVERIFY(tab->CellEdit()->isVisible());
      QTRY_VERIFY(tab->CellEdit()->hasFocus());
      QCOMPARE(tab->CellEdit()->text(), QStringLiteral("1200"));
      QCOMPARE(tab->Grid()->Row(), 2);
      QCOMPARE(tab->Grid()->Col(), int(StampTab::kYCol));
    } else {
      QTRY_VERIFY(tab->Number()->hasFocus());
      QCOMPARE(tab->Number()->text(), QStringLiteral("99"));
    }
  }
}

void SettingsTabsTest::everyControlOfTheTabsHasItsOwnName() {
  // The four tabs side by side, as the sheet holds them.
  Show<PenTab>(SettingsEditor::kPen, StampFile());
  // These tabs are built without a parent and are not filled. addWidget reparents them into the
  // window.
  auto* colors = new ColorTab(*editor_);
  auto* first = new StampTab(*editor_, qndv::StampPage::Stamp::kFirst);
  auto* second = new StampTab(*editor_, qndv::StampPage::Stamp::kSecond);
  for (QWidget* tab :
       {static_cast<QWidget*>(colors), static_cast<QWidget*>(first), static_cast<QWidget*>(second)})
    window_->layout()->addWidget(tab);
  // The check runs over the whole window, so it also includes the field named "elsewhere" and
  // compares names across all four tabs.
  QCOMPARE(NamingFaults(window_.get()), QStringList());
  QCOMPARE(first->Switch()->accessibleName(), QStringLiteral("Stamp printing"));
  // The suffix on the second stamp's controls is what keeps them apart from the first stamp's.
  QCOMPARE(second->Switch()->accessibleName(), QStringLiteral("Stamp printing (Second stamp)"));
}

// Creates the application and runs the slots. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(SettingsTabsTest)
#include "SettingsTabsTest.moc"
