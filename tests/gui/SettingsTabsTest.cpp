// The pen, colour and stamp tabs of the printer-settings sheet, each shown in a window of
// its own over a settings editor opened on a fixture file: what the tabs show, their
// enabling rules, and their editors committing to the pages and refusing as the pages do.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
#include "gui/controls/FlexGrid.h"
#include "gui/controls/FormatEdit.h"
#include "gui/settingseditor/ColorTab.h"
#include "gui/settingseditor/PenTab.h"
#include "gui/settingseditor/SettingsTab.h"

using qndv::SettingsEditor;
using qndv::gui::ColorTab;
using qndv::gui::FlexGrid;
using qndv::gui::PenTab;
namespace res = qndv::res;

namespace {

const std::string kShipped = QNDV_SOURCE_DIR "/data/PrinterSetting/";

// A settings file of pens: pen 2 cannot be read, pen 3 has a colour the list lacks.
const char* const kPens =
    "[HPGLPen]\n"
    "Pen1=3,ROUND,MITTER,RED\n"
    "Pen2=3,ROUND\n"
    "Pen3=5,TRIANGLE,BEVEL,GREEN\n"
    "Pen4=60,SQUARE,UNJOINT,WHITE\n"
    "PenWidthChange=OFF\n";

// Controls without a name or with another's, leaving out the corner button of the grids,
// which have no header bars and so never show it.
QStringList NamingFaults(QWidget* tab) {
  QStringList faults = qndv::test::UnnamedOrRepeatedControls(tab);
  faults.removeAll(QStringLiteral("unnamed QTableCornerButton"));
  return faults;
}

}  // namespace

class SettingsTabsTest : public QObject {
  Q_OBJECT

 private slots:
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

 private:
  // Opens the editor on a file holding `text`, builds the tab of `index` in a window and
  // fills it as the sheet does when the tab is first shown.
  template <class Tab>
  Tab* Show(SettingsEditor::PageIndex index, const std::string& text);
  template <class Tab>
  Tab* ShowFile(SettingsEditor::PageIndex index, const std::string& path);
  void DoubleClick(FlexGrid* grid, int row, int col);

  qndv::test::ProgramFolderCopy folder_;
  qndv::test::MessageLog messages_;
  std::unique_ptr<qndv::test::TempDir> dir_;
  std::unique_ptr<qndv::CPlotter> plotter_;
  std::unique_ptr<SettingsEditor> editor_;
  std::unique_ptr<QWidget> window_;
  QLineEdit* elsewhere_ = nullptr;
};

void SettingsTabsTest::init() {
  dir_ = std::make_unique<qndv::test::TempDir>();
  plotter_ = std::make_unique<qndv::CPlotter>(kShipped + "PJLConfig.txt", "EN");
  plotter_->LoadConfig();
  messages_.Clear();
}

void SettingsTabsTest::cleanup() {
  window_.reset();
  editor_.reset();
  plotter_.reset();
  dir_.reset();
}

template <class Tab>
Tab* SettingsTabsTest::Show(SettingsEditor::PageIndex index, const std::string& text) {
  const std::string path = *dir_ / "current.prn";
  qndv::test::WriteFile(path, text);
  return ShowFile<Tab>(index, path);
}

template <class Tab>
Tab* SettingsTabsTest::ShowFile(SettingsEditor::PageIndex index, const std::string& path) {
  window_.reset();
  editor_ = std::make_unique<SettingsEditor>(*plotter_, "EN");
  editor_->Open(path);
  window_ = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window_.get());
  auto* tab = new Tab(*editor_);
  layout->addWidget(tab);
  elsewhere_ = new QLineEdit;  // somewhere for the focus to go
  elsewhere_->setAccessibleName(QStringLiteral("elsewhere"));
  layout->addWidget(elsewhere_);
  window_->resize(640, 560);
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) qFatal("window not shown");
  window_->activateWindow();
  editor_->Show(index);
  tab->Fill();
  return tab;
}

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
  QCOMPARE(grid->Rows(), 33);
  QCOMPARE(grid->TextMatrix(0, PenTab::kWidthCol), qndv::gui::ResText(res::kPenWidthHeader));
  QCOMPARE(grid->TextMatrix(32, PenTab::kNumberCol), QStringLiteral("32"));

  // Pen 1: its width, the pictures of its styles (read out by name), a red colour cell.
  QCOMPARE(grid->TextMatrix(1, PenTab::kWidthCol), QStringLiteral("3"));
  QVERIFY(!grid->CellPicture(1, PenTab::kEndCol).isNull());
  QVERIFY(!grid->CellPicture(1, PenTab::kJointCol).isNull());
  QCOMPARE(grid->item(1, PenTab::kEndCol)->data(Qt::AccessibleTextRole).toString(),
           QStringLiteral("Round"));
  QCOMPARE(grid->item(1, PenTab::kJointCol)->data(Qt::AccessibleTextRole).toString(),
           QStringLiteral("Mitre"));
  QCOMPARE(grid->TextMatrix(1, PenTab::kColorCol), qndv::gui::ResText(res::kColorRed));
  QCOMPARE(grid->CellBackColor(1, PenTab::kColorCol), QColor(0xFF, 0, 0));
  QCOMPARE(grid->CellForeColor(1, PenTab::kColorCol), QColor(Qt::white));
  // A colour word the list lacks is saved as black, and shown so.
  QCOMPARE(grid->TextMatrix(3, PenTab::kColorCol), qndv::gui::ResText(res::kColorBlack));
  QCOMPARE(grid->CellBackColor(4, PenTab::kColorCol), QColor(0xFF, 0xFF, 0xFF));
  QCOMPARE(grid->CellForeColor(4, PenTab::kColorCol), QColor(Qt::black));
  // An unreadable pen and one the file does not give show empty rows.
  for (int n : {2, 5, 32}) {
    QCOMPARE(grid->TextMatrix(n, PenTab::kWidthCol), QString());
    QVERIFY(grid->CellPicture(n, PenTab::kEndCol).isNull());
    QCOMPARE(grid->TextMatrix(n, PenTab::kColorCol), QString());
  }
  // The switch follows the page both ways.
  QVERIFY(!tab->WidthChange()->isChecked());
  tab->WidthChange()->click();
  QVERIFY(editor_->Pen().WidthChange());
  QCOMPARE(NamingFaults(tab), QStringList());
}

void SettingsTabsTest::penWidthTypedIsCommittedWhenTheCellIsLeft() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  DoubleClick(tab->Grid(), 1, PenTab::kWidthCol);
  qndv::gui::FormatEdit* edit = tab->WidthEdit();
  QVERIFY(edit->isVisible());
  QTRY_VERIFY(edit->hasFocus());
  QCOMPARE(edit->selectedText(), QStringLiteral("3"));
  QTest::keyClicks(edit, QStringLiteral("1x2"));  // the field takes digits only
  QCOMPARE(edit->text(), QStringLiteral("12"));
  elsewhere_->setFocus();
  QTRY_VERIFY(!edit->isVisible());
  QCOMPARE(editor_->Pen().Pen(1).width, std::string("12"));
  QCOMPARE(tab->Grid()->TextMatrix(1, PenTab::kWidthCol), QStringLiteral("12"));
  QVERIFY(messages_.ids.isEmpty());

  // A pen the file did not give takes a width and is written from now on.
  DoubleClick(tab->Grid(), 7, PenTab::kWidthCol);
  QTRY_VERIFY(edit->hasFocus());
  QTest::keyClicks(edit, QStringLiteral("4"));
  QTest::keyClick(edit, Qt::Key_Tab);
  QTRY_VERIFY(!edit->isVisible());
  QVERIFY(editor_->Pen().Pen(7).held);
  QCOMPARE(editor_->Pen().Pen(7).width, std::string("4"));
  QCOMPARE(tab->Grid()->TextMatrix(7, PenTab::kColorCol), qndv::gui::ResText(res::kColorBlack));
}

void SettingsTabsTest::refusedPenWidthKeepsTheFocusAndTheText() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  qndv::gui::FormatEdit* edit = tab->WidthEdit();
  for (const char* typed : {"51", "0", ""}) {
    messages_.Clear();
    DoubleClick(tab->Grid(), 1, PenTab::kWidthCol);
    QTRY_VERIFY(edit->hasFocus());
    edit->clear();
    QTest::keyClicks(edit, QString::fromLatin1(typed));
    elsewhere_->setFocus();
    QTRY_COMPARE(messages_.ids, QList<int>{res::kPenWidthOutOfRange});
    QVERIFY(messages_.texts[0].contains(QStringLiteral("from 1 to 50")));
    QVERIFY(edit->isVisible());
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QString::fromLatin1(typed));
    QCOMPARE(edit->selectedText(), QString::fromLatin1(typed));
    QCOMPARE(editor_->Pen().Pen(1).width, std::string("3"));
    // The sheet's save cannot go past it either.
    QVERIFY(!tab->CommitOpenEdit());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!edit->isVisible());
  }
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
  const Case cases[] = {{PenTab::kEndCol, tab->EndList(), 1, 3},
                        {PenTab::kJointCol, tab->JointList(), 2, 1},
                        {PenTab::kColorCol, tab->ColorList(), 2, 0}};
  for (const Case& c : cases) {
    DoubleClick(tab->Grid(), 1, c.col);
    QTRY_VERIFY(c.list->hasFocus());
    QCOMPARE(c.list->currentIndex(), c.shown);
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
  QCOMPARE(tab->EndList()->currentIndex(), -1);
  elsewhere_->setFocus();
  QTRY_VERIFY(!tab->EndList()->isVisible());
  QVERIFY(!editor_->Pen().Pen(2).held);
}

void SettingsTabsTest::penEditorsOpenFromTheKeyboard() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  FlexGrid* grid = tab->Grid();
  grid->setFocus();
  grid->SetCurrent(3, PenTab::kWidthCol);
  QTest::keyClick(grid, Qt::Key_F2);
  QTRY_VERIFY(tab->WidthEdit()->hasFocus());
  QCOMPARE(tab->WidthEdit()->text(), QStringLiteral("5"));
  QTest::keyClick(tab->WidthEdit(), Qt::Key_Escape);
  grid->SetCurrent(3, PenTab::kColorCol);
  QTest::keyClick(grid, Qt::Key_Space);
  QTRY_VERIFY(tab->ColorList()->hasFocus());
}

void SettingsTabsTest::unreadablePensAreToldOnce() {
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  QTRY_COMPARE(messages_.ids, QList<int>{res::kPenValueUnreadable});
  tab->Fill();
  QTest::qWait(0);
  QCOMPARE(messages_.ids, QList<int>{res::kPenValueUnreadable});
  Show<PenTab>(SettingsEditor::kPen, "[HPGLPen]\nPen1=3,ROUND,MITTER,RED\n");
  QTest::qWait(0);
  QCOMPARE(messages_.ids, QList<int>{res::kPenValueUnreadable});
}

void SettingsTabsTest::penSaveRefusalOpensTheRefusedWidth() {
  // Pen 4's width is beyond the range: the save refuses it and the sheet asks the tab
  // to put the focus there.
  auto* tab = Show<PenTab>(SettingsEditor::kPen, kPens);
  QCOMPARE(editor_->Pen().Validate(), res::kPenWidthOutOfRange);
  tab->FocusRefusal(res::kPenWidthOutOfRange);
  QVERIFY(tab->WidthEdit()->isVisible());
  QTRY_VERIFY(tab->WidthEdit()->hasFocus());
  QCOMPARE(tab->WidthEdit()->text(), QStringLiteral("60"));
  QCOMPARE(tab->Grid()->Row(), 4);
  // Left unchanged it is no edit and no message; a width in range is taken.
  QTest::keyClicks(tab->WidthEdit(), QStringLiteral("50"));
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
  QCOMPARE(grid->TextMatrix(3, ColorTab::kRasterCol), qndv::gui::ResText(res::kColorRed));
  QCOMPARE(grid->TextMatrix(5, ColorTab::kVectorCol), qndv::gui::ResText(res::kColorRed));
  QCOMPARE(tab->TiffMode()->currentText(), QStringLiteral("Halftone"));
  QCOMPARE(NamingFaults(tab), QStringList());

  // Replacement off: the table empties and greys out, the TIFF mode goes.
  tab->Replace()->click();
  QVERIFY(!page.ReplacementActive());
  QVERIFY(!grid->isEnabled());
  QCOMPARE(grid->TextMatrix(1, ColorTab::kRasterCol), QString());
  QCOMPARE(tab->TiffMode()->count(), 0);
  QVERIFY(!tab->TiffMode()->isEnabled());
  // On again: the defaults, black everywhere but white for white in vector drawing, and
  // the third TIFF mode.
  tab->Replace()->click();
  QVERIFY(grid->isEnabled());
  QCOMPARE(grid->TextMatrix(1, ColorTab::kVectorCol), qndv::gui::ResText(res::kColorWhite));
  QCOMPARE(grid->TextMatrix(1, ColorTab::kRasterCol), qndv::gui::ResText(res::kColorBlack));
  QCOMPARE(grid->TextMatrix(8, ColorTab::kVectorCol), qndv::gui::ResText(res::kColorBlack));
  QCOMPARE(tab->TiffMode()->currentIndex(), 2);
  tab->TiffMode()->setCurrentIndex(3);
  QCOMPARE(page.TiffModeValue(), std::string("DIFFUSION"));

  // Raster colour off: its list, the replacement switch and the table go out of use.
  tab->RasterOff()->click();
  QVERIFY(page.RasterColourOff());
  QVERIFY(!tab->RasterColor()->isEnabled());
  QCOMPARE(tab->RasterColor()->currentIndex(), -1);
  QVERIFY(!tab->Replace()->isEnabled());
  QVERIFY(!grid->isEnabled());
  QCOMPARE(grid->TextMatrix(1, ColorTab::kVectorCol), QString());
  QVERIFY(!tab->TiffMode()->isEnabled());
  tab->RasterOff()->click();
  QVERIFY(tab->RasterColor()->isEnabled());
  QCOMPARE(tab->RasterColor()->currentIndex(), 1);
  QVERIFY(grid->isEnabled());
  tab->RasterColor()->setCurrentIndex(2);
  QCOMPARE(page.RasterColour(), qndv::ColorPage::kRed);
}

void SettingsTabsTest::colorCellListCommits() {
  auto* tab = ShowFile<ColorTab>(SettingsEditor::kColor, kShipped + "Standard.prn");
  DoubleClick(tab->Grid(), 4, ColorTab::kVectorCol);
  QComboBox* list = tab->CellList();
  QTRY_VERIFY(list->hasFocus());
  QCOMPARE(list->accessibleName(), qndv::gui::ResText(res::kVectorDrawingHeader));
  QCOMPARE(list->currentIndex(), 1);  // green prints black
  list->setCurrentIndex(2);
  elsewhere_->setFocus();
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(editor_->Color().Cell(3, qndv::ColorPage::Drawing::kVector), std::optional<size_t>(2));
  QCOMPARE(tab->Grid()->TextMatrix(4, ColorTab::kVectorCol), qndv::gui::ResText(res::kColorRed));
  QCOMPARE(tab->Grid()->CellBackColor(4, ColorTab::kVectorCol), QColor(0xFF, 0, 0));
}

QTEST_MAIN(SettingsTabsTest)
#include "SettingsTabsTest.moc"
