/*
 * Qt Test suite that drives the settings sheet dialog the way a user would and checks both the
 * widgets and the preset files it writes. Before every test slot, init builds a fresh CPlotter, a
 * SettingsEditor over it and a SettingsSheet over the editor, opens the defaults and shows the
 * sheet. cleanup destroys them in reverse order and deletes the two scratch presets a test may
 * leave behind. Saves go through FileDialogs::SetNextAnswer, which sets the path the next save
 * dialog hands back, and an empty answer stands for a cancelled dialog. Results are read back from
 * the written file with CProfile and from the message ids and texts that MessageLog records.
 */
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "DialogTestSupport.h"
#include "WindowTestSupport.h"
#include "core/config/CProfile.h"
#include "core/config/ProgramFolder.h"
#include "core/config/ResourceIds.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/FinisherPage.h"
#include "core/settingseditor/GeneralPage.h"
#include "core/settingseditor/PaperScalePage.h"
#include "core/settingseditor/SettingsEditor.h"
#include "gui/app/AppServices.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/ResourceText.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/FractionSpinBox.h"
#include "gui/controls/GridCellEditor.h"
#include "gui/controls/SpinBoxEx.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/settingseditor/PaperScaleTab.h"
#include "gui/settingseditor/SettingsSheet.h"
#include "gui/settingseditor/SettingsTab.h"
#include "gui/settingseditor/SettingsTabFactory.h"

using qndv::SettingsEditor;
using qndv::gui::FileDialogs;
using qndv::gui::SettingsSheet;
namespace res = qndv::res;

namespace {

// Turns std::string paths and profile values into QString so QCOMPARE can print both sides when a
// comparison fails.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// A settings file as a user's preset may hold it: the shipped "Standard" with some keys
// replaced.
std::string StandardWith(const std::vector<std::array<const char*, 3>>& changes) {
  // Builds a preset that differs from the shipped Standard.prn only in `changes`, each given as a
  // section, key, value triple, and returns the path of that copy.
  const std::string path = qndv::GetSettingsFolder() + "Standard.prn";
  const std::string copy = qndv::GetSettingsFolder() + "Changed.prn";
  // overwrite_existing is needed because a test can call this twice, as
  // printAnywayFollowsAutomaticPaperAndManualFeed does. Without it, copy_file would throw once
  // Changed.prn exists, so each call starts again from Standard.
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
  qndv::CProfile file(copy);
  for (const auto& [section, key, value] : changes) file.WriteString(section, key, value);
  return copy;
}

}  // namespace

// Each slot gets its own plotter, editor and sheet from init. Members are declared plotter,
// editor, sheet, so default destruction runs sheet first, then editor, then plotter. That order
// matters because each object is built over a reference to the one before it.
class SettingsSheetTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before every test slot and cleanup after it, including once per data row.
  void init();
  void cleanup();
  void tabsInOrderEachLoadedWhenFirstShown();
  void everyControlHasItsOwnName();
  void saveProposesAPatternForTheDefaultsAndWritesTheChosenFile();
  // Supplies the rows for the slot of the same name; Qt Test runs that slot once per row.
  void reservedNamesAreRefusedAndNothingIsWritten_data();
  void reservedNamesAreRefusedAndNothingIsWritten();
  void cancelledSaveChangesNothing();
  void pageRefusalShowsItsTabAndWritesNothing();
  void stampRefusalNamesItsLimitOnItsTab();
  void writeFailureGivesTheSystemsReason();
  void returnNeitherSavesNorCloses();
  void sizeListsEditTheRowsAndSaveTheirValues();
  void automaticPaperIsRefusedWhileAStampIsOn();
  void scalingIsHeldWithinItsRange();
  void printAnywayFollowsAutomaticPaperAndManualFeed();
  void mainWindowSelectsTheSavedSettings();
  void finisherApFormExcludesFoldAndProgram();
  void finisherJpFormFoldBoxAndStackBin();
  void finisherTcFormProgramAndBinNumbers();

 private:
  // Replaces the fixture's objects with new ones opened on `path`. Tests call it when they need a
  // preset other than the defaults, or an edition other than EN.
  void Open(const std::string& path, const std::string& edition = "EN");
  std::string Folder() const { return qndv::GetSettingsFolder(); }
  template <class T>
  T* On(const char* name) {
    // Looks the control up by object name among all descendants of the sheet. qFatal ends the
    // whole run when the name is missing, so a renamed control fails at once instead of leading to
    // a null dereference.
    T* child = sheet_->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }
  // Opens the sheet for `edition` on Standard with `changes` and shows the finisher tab.
  void OpenFinisher(const std::string& edition,
                    const std::vector<std::array<const char*, 3>>& changes) {
    // The finisher tab is shown before any check, so its controls exist by the time On or Has look
    // for them.
    Open(StandardWith(changes), edition);
    QVERIFY(sheet_->ShowPage(SettingsEditor::kFinisher));
  }
  // Used to assert that a control is absent, since each finisher form creates only its own set of
  // controls.
  bool Has(const char* name) const {
    return sheet_->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr;
  }
  // Clicks the real button rather than calling Save, so the whole path runs, file dialog included.
  void ClickSave() { QTest::mouseClick(On<QPushButton>("save"), Qt::LeftButton); }
  QStringList TabTitles() const {
    QStringList titles;
    // Collects the tab captions in display order, for comparison with the page titles.
    for (int i = 0; i < sheet_->Tabs()->count(); ++i) titles << sheet_->Tabs()->tabText(i);
    return titles;
  }

  qndv::test::ProgramFolderCopy folder_;
  qndv::test::MessageLog messages_;
  // Owned here so the editor's reference to it outlives the editor; Open rebuilds it for each
  // edition.
  std::unique_ptr<qndv::CPlotter> plotter_;
  std::unique_ptr<SettingsEditor> editor_;
  std::unique_ptr<SettingsSheet> sheet_;
};

// Every test starts from default.org unless it calls Open itself.
void SettingsSheetTest::init() { Open(Folder() + "default.org"); }

void SettingsSheetTest::Open(const std::string& path, const std::string& edition) {
  // The sheet goes first and then the editor, because each holds a reference into the next object
  // that is about to be replaced.
  sheet_.reset();
  editor_.reset();
  // The edition is given to both the plotter and the editor. The finisher tests rely on it to get
  // different control sets.
  plotter_ = std::make_unique<qndv::CPlotter>(qndv::CPlotter::DefaultPath(), edition);
  plotter_->LoadConfig();
  editor_ = std::make_unique<SettingsEditor>(*plotter_, edition);
  editor_->Open(path);
  sheet_ = std::make_unique<SettingsSheet>(*editor_, false);
  sheet_->show();
  // Waiting for exposure lets the first tab finish its show-time loading before a test inspects
  // it.
  QVERIFY(QTest::qWaitForWindowExposed(sheet_.get()));
  // Messages raised while opening are dropped, so each test's expected list holds only what its
  // own steps caused.
  messages_.Clear();
}

void SettingsSheetTest::cleanup() {
  sheet_.reset();
  editor_.reset();
  plotter_.reset();
  // std::filesystem::remove returns false instead of throwing when the file is absent, so tests
  // that wrote nothing still clean up.
  for (const char* name : {"Site.prn", "Changed.prn"}) std::filesystem::remove(Folder() + name);
}

void SettingsSheetTest::tabsInOrderEachLoadedWhenFirstShown() {
  // The tabs this build has, in the pages' order; paper and scale and general always.
  QStringList expected;
  // Builds the expected list from whichever pages have a tab in this build, so editions with
  // optional tabs still pass, as long as the tab order follows the page order.
  for (int i = 0; i < SettingsEditor::kPageCount; ++i) {
    const auto index = static_cast<SettingsEditor::PageIndex>(i);
    if (sheet_->Tab(index)) expected << qndv::gui::ResText(qndv::SettingsEditor::PageTitleId(index));
  }
  QCOMPARE(TabTitles(), expected);
  QVERIFY(sheet_->Tab(SettingsEditor::kPaperScale) && sheet_->Tab(SettingsEditor::kGeneral));
  QCOMPARE(TabTitles().first(), qndv::gui::ResText(res::kPaperScaleTab));
  QCOMPARE(TabTitles().last(), qndv::gui::ResText(res::kGeneralTab));
  // The defaults by the name the main window lists them under.
  QVERIFY(sheet_->windowTitle().contains(qndv::gui::ResText(res::kDefaultSettingsName)));

  // The first tab is loaded as the sheet opens; the others when first shown.
  QVERIFY(editor_->PaperScale().IsShown());
  // Only the first tab is loaded at open; General stays unloaded until it is made current.
  QVERIFY(!editor_->General().IsShown());
  sheet_->Tabs()->setCurrentWidget(sheet_->Tab(SettingsEditor::kGeneral));
  QVERIFY(editor_->General().IsShown());
  // The General page, loaded from the defaults, shows its default choice.
  QCOMPARE(On<QComboBox>("printAnyway")->currentText(), Q("Wait for the right paper"));
  QVERIFY(messages_.ids.isEmpty());
}

void SettingsSheetTest::everyControlHasItsOwnName() {
  // Visiting every tab forces the lazily loaded pages to create their controls before the search
  // below.
  for (int i = 0; i < sheet_->Tabs()->count(); ++i) sheet_->Tabs()->setCurrentIndex(i);
  // Every control a user operates, the grids and their cell editors included; not the
  // parts a spin box or a grid is made of.
  QStringList faults;
  QSet<QString> seen;
  for (QWidget* w : sheet_->findChildren<QWidget*>()) {
    // Counts buttons, combo boxes, spin boxes, table views and line edits as controls.
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTableView*>(w) ||
                         qobject_cast<QLineEdit*>(w);
    QWidget* owner = w->parentWidget();
    // Skips widgets whose direct parent is a spin box or a table view, such as a spin box's own
    // line edit.
    if (!control || qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QTableView*>(owner)) {
      continue;
    }
    const QString name = w->accessibleName();
    // The object name identifies an unnamed control in the failure text, since its accessible name
    // is empty.
    if (name.isEmpty()) faults << QStringLiteral("unnamed ") + w->objectName();
    // Two unnamed controls give two "unnamed" faults and also one "repeated" fault for the empty
    // name.
    if (seen.contains(name)) faults << QStringLiteral("repeated ") + name;
    seen.insert(name);
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  // Confirms that grids really were among the controls checked.
  QVERIFY(seen.contains(qndv::gui::ResText(res::kScaleGridName)));
}

void SettingsSheetTest::saveProposesAPatternForTheDefaultsAndWritesTheChosenFile() {
  // The dialog will answer with Site.prn in the settings folder.
  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  ClickSave();
  // For the defaults the proposal is a wildcard pattern in the settings folder rather than a file
  // name.
  QCOMPARE(FileDialogs::LastSaveProposal(), Q(Folder() + "*.prn"));
  QVERIFY(messages_.ids.isEmpty());
  QVERIFY(sheet_->isVisible());  // Save leaves the sheet open
  const qndv::CProfile site(Folder() + "Site.prn");
  // The saved file carries version keys even though the user never edits them.
  QVERIFY(!site.GetString("QNDV", "QNDV Version", "").empty());
  QCOMPARE(Q(site.GetString("QNDV", "RAVOV Version", "")), Q("1.0.0"));
  // A page never shown is copied from the defaults; the shown one is written.
  QCOMPARE(Q(site.GetString("PrintAnyway", "PrintAnyway", "")), Q("WAIT"));
  QCOMPARE(Q(site.GetString("PaperSize", "Paper15Size", "")), Q("AUTO_ROLL1"));
  QCOMPARE(Q(editor_->Sheet().GetSettingsName()), Q("Site"));
  QVERIFY(sheet_->windowTitle().contains("Site"));

  // The sheet goes on with the saved file: the next save proposes it.
  FileDialogs::SetNextAnswer({});
  ClickSave();
  QCOMPARE(FileDialogs::LastSaveProposal(), Q(Folder() + "Site.prn"));
}

void SettingsSheetTest::reservedNamesAreRefusedAndNothingIsWritten_data() {
  QTest::addColumn<QString>("name");
  // Each row names a file that the save must refuse: the defaults' file, the defaults' title, the
  // model description file, and a name without the .prn preset extension.
  QTest::newRow("the defaults' file") << "default.org";
  QTest::newRow("the defaults' title") << "Printer default settings.prn";
  QTest::newRow("the model description") << "PJLConfig.txt";
  QTest::newRow("not a preset") << "Site.txt";
}

void SettingsSheetTest::reservedNamesAreRefusedAndNothingIsWritten() {
  QFETCH(QString, name);
  const std::string path = Folder() + name.toStdString();
  // Existing files are snapshotted so the test can prove their bytes are untouched. For absent
  // names, the check proves that no file was created.
  const bool existed = std::filesystem::exists(path);
  const std::string before = existed ? qndv::test::ReadFile(path) : std::string();
  FileDialogs::SetNextAnswer({Q(path)});
  ClickSave();
  // Exactly one message is expected, the reserved-name refusal, and the sheet stays open.
  QCOMPARE(messages_.ids, QList<int>{res::kReservedSettingsName});
  QVERIFY(sheet_->isVisible());
  QCOMPARE(std::filesystem::exists(path), existed);
  if (existed) QCOMPARE(Q(qndv::test::ReadFile(path)), Q(before));
}

void SettingsSheetTest::cancelledSaveChangesNothing() {
  // An empty answer is the cancelled dialog: no message, and the sheet stays on default.org.
  FileDialogs::SetNextAnswer({});
  ClickSave();
  QVERIFY(messages_.ids.isEmpty());
  QVERIFY(sheet_->isVisible());
  QCOMPARE(Q(editor_->Sheet().CurrentFile()), Q(Folder() + "default.org"));
}

void SettingsSheetTest::pageRefusalShowsItsTabAndWritesNothing() {
  // A preset that came in with automatic paper and a stamp both on.
  Open(StandardWith({{"PaperSize", "Paper1Size", "AUTO_ROLL1"}, {"Stamp", "StampID", "ON"}}));
  // General is made current before saving, so the test can see the sheet move back to the page
  // that refuses.
  sheet_->Tabs()->setCurrentWidget(sheet_->Tab(SettingsEditor::kGeneral));
  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  ClickSave();
  QCOMPARE(messages_.ids, QList<int>{res::kAutoPaperWhileStampOn});
  QVERIFY(!std::filesystem::exists(Folder() + "Site.prn"));
  // The refusing page's tab becomes current and focus goes to the box in conflict.
  QCOMPARE(sheet_->Tabs()->currentWidget(), sheet_->Tab(SettingsEditor::kPaperScale));
  // QTRY_VERIFY keeps processing events and retries, because focus may arrive only after queued
  // events run.
  QTRY_VERIFY(On<QCheckBox>("autoPaper")->hasFocus());
  QVERIFY(sheet_->isVisible());
}

void SettingsSheetTest::stampRefusalNamesItsLimitOnItsTab() {
  // A numbering text with a double quote would break the printer's quoted value.
  Open(StandardWith({{"Stamp", "StampNumberingString", "REV\"B"}}));
  // ShowPage's result doubles as the test for whether this build has a stamp tab.
  if (!sheet_->ShowPage(SettingsEditor::kStamp1)) QSKIP("this build has no stamp tab");
  // Leaving the stamp tab before the save means the refusal has to bring it back.
  sheet_->ShowPage(SettingsEditor::kGeneral);
  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  ClickSave();
  QCOMPARE(messages_.ids, QList<int>{res::kStampNumberingTextRefused});
  // The message text, not only its id, has to state the 16-character limit.
  QVERIFY(messages_.texts.first().contains("up to 16 characters"));  // the limit is named
  QVERIFY(!std::filesystem::exists(Folder() + "Site.prn"));
  QCOMPARE(sheet_->Tabs()->currentWidget(), sheet_->Tab(SettingsEditor::kStamp1));
}

void SettingsSheetTest::writeFailureGivesTheSystemsReason() {
  // A folder that does not exist makes the write fail, and the operating system's reason should
  // appear in the message next to the path.
  const std::string path = Folder() + "no such folder/Site.prn";
  FileDialogs::SetNextAnswer({Q(path)});
  ClickSave();
  QCOMPARE(messages_.ids, QList<int>{res::kSettingsNotSaved});
  QVERIFY(messages_.texts.first().contains(Q(path)));
  QVERIFY(messages_.texts.first().contains("No such file or directory"));
  QVERIFY(sheet_->isVisible());
  // A failed write leaves the sheet on the file it had, so a later save still proposes
  // default.org's pattern.
  QCOMPARE(Q(editor_->Sheet().CurrentFile()), Q(Folder() + "default.org"));
}

void SettingsSheetTest::returnNeitherSavesNorCloses() {
  // Were Return to press Save, it would take this answer and write the file.
  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  // Return and the keypad's Enter are both tried on the Save button, a combo box and another
  // button, because a dialog's default button could answer either key from any focus.
  for (QWidget* focus : {static_cast<QWidget*>(On<QPushButton>("save")),
                         static_cast<QWidget*>(On<QComboBox>("inputGroup")),
                         static_cast<QWidget*>(On<QPushButton>("outputAsInput"))}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Enter);
  }
  // A Return sent to the sheet itself must not close it either.
  QTest::keyClick(sheet_.get(), Qt::Key_Return);
  QVERIFY(sheet_->isVisible());
  QVERIFY(!std::filesystem::exists(Folder() + "Site.prn"));
  QVERIFY(messages_.ids.isEmpty());
  // The last click cancels, so this test ends having written nothing.
  FileDialogs::SetNextAnswer({});  // the answer goes unused
  ClickSave();
}

void SettingsSheetTest::sizeListsEditTheRowsAndSaveTheirValues() {
  // Opens Standard.prn itself, not a copy, because the test only saves to Site.prn.
  Open(Folder() + "Standard.prn");
  auto* tab = static_cast<qndv::gui::PaperScaleTab*>(sheet_->Tab(SettingsEditor::kPaperScale));
  qndv::gui::FlexGrid* scale = tab->ScaleGrid();
  qndv::gui::FlexGrid* paper = tab->PaperGrid();
  // Row 0 holds the headers, column 0 the input size and column 1 the output size; the paper
  // grid's column 1 comes from the paper labels.
  QCOMPARE(scale->TextMatrix(0, 0), qndv::gui::ResText(res::kInputSizeHeader));
  QCOMPARE(scale->TextMatrix(1, 0), Q("A0"));
  QCOMPARE(scale->TextMatrix(1, 1), Q(editor_->PaperScale().OutputSizeLabel(1)));
  QVERIFY(paper->isEnabled());
  QCOMPARE(paper->TextMatrix(1, 1), Q(editor_->PaperScale().PaperSizeLabel(1)));

  // A double click places the row's list over the cell; a choice is the row's new size.
  emit scale->cellChosen(2, 1);
  auto* list = On<QComboBox>("outputSizeList");
  QVERIFY(tab->ScaleEditor()->IsOpen());
  QCOMPARE(list->count(), static_cast<int>(editor_->PaperScale().OutputSizeChoices(2).size()));
  QVERIFY(list->count() > 1);
  const int a3 = list->findText("A3");
  QVERIFY(a3 >= 0);
  list->setCurrentIndex(a3);
  // QComboBox::setCurrentIndex does not emit activated, so the signal is emitted by hand to commit
  // the choice, as a user's pick would.
  emit list->activated(a3);
  QVERIFY(!tab->ScaleEditor()->IsOpen());
  QCOMPARE(scale->TextMatrix(2, 1), Q("A3"));
  QCOMPARE(Q(editor_->PaperScale().OutputSizeLabel(2)), Q("A3"));

  // Another output group refills the rows with its sizes in list order.
  auto* output = On<QComboBox>("outputGroup");
  // Switching the output group to ANSI refills every row with that group's first size, and the
  // paper grid's column 0 follows the scale grid's output column.
  output->setCurrentIndex(output->findText("ANSI"));
  QCOMPARE(scale->TextMatrix(1, 1), Q(editor_->PaperScale().OutputSizeChoices(1).front()));
  QCOMPARE(paper->TextMatrix(1, 0), scale->TextMatrix(1, 1));

  // An edit still open when Save is pressed is committed first.
  emit scale->cellChosen(3, 1);
  list->setCurrentIndex(list->count() - 1);
  const QString last = list->currentText();
  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  QVERIFY(sheet_->Save());
  QCOMPARE(scale->TextMatrix(3, 1), last);
  const qndv::CProfile site(Folder() + "Site.prn");
  QCOMPARE(Q(site.GetString("PaperGroup", "OutputPaperGroup", "")), Q("ANSI"));
  QVERIFY(!site.GetString("OutputSize", "Output3Size", "").empty());
  // The file stores a size value rather than the label, so FindSizeLabel maps it back for
  // comparison with the text that was chosen.
  QCOMPARE(Q(plotter_->FindSizeLabel(1, "ANSI", site.GetString("OutputSize", "Output3Size", ""))),
           last);
}

void SettingsSheetTest::automaticPaperIsRefusedWhileAStampIsOn() {
  // Because a stamp is on, ticking automatic paper has to be refused.
  Open(Folder() + "Standard.prn");  // its first stamp is on
  auto* automatic = On<QCheckBox>("autoPaper");
  QVERIFY(!automatic->isChecked());
  QTest::mouseClick(automatic, Qt::LeftButton);
  // One refusal message; the box, the editor's value and the paper grid all stay as before.
  QCOMPARE(messages_.ids, QList<int>{res::kAutoPaperWhileStampOn});
  QVERIFY(!automatic->isChecked());
  QVERIFY(!editor_->Sheet().GetAutoPaper());
  QVERIFY(On<qndv::gui::FlexGrid>("paperGrid")->isEnabled());
}

void SettingsSheetTest::scalingIsHeldWithinItsRange() {
  // A preset without a scaling value opens with 100.0; 500 typed gives 400.0 on leaving.
  Open(StandardWith({{"PageScaling", "PageScalingValue", "HP-PJL_NOTHING"}}));
  auto* scaling = On<qndv::gui::FractionSpinBox>("scaling");
  QCOMPARE(scaling->text(), Q("100.0"));
  // The scaling field stays disabled until its enabling box is ticked.
  QVERIFY(!scaling->isEnabled());
  On<QCheckBox>("scalingOn")->click();
  QVERIFY(scaling->isEnabled());
  scaling->setFocus();
  auto* field = scaling->findChild<QLineEdit*>();
  // Selecting all makes the typed 500 replace the 100.0 shown.
  field->selectAll();
  QTest::keyClicks(field, "500");
  // Moving focus away commits the typed value; 500 is above the range, so it is held at 400.0, and
  // that value is both shown and kept by the editor.
  On<QCheckBox>("autoPaper")->setFocus();  // leaving the field takes the number
  QCOMPARE(scaling->text(), Q("400.0"));
  QCOMPARE(editor_->PaperScale().Scaling(), 400.0);

  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  QVERIFY(sheet_->Save());
  const qndv::CProfile site(Folder() + "Site.prn");
  // Saving writes both the enable switch and the held value, not the 500 typed.
  QCOMPARE(Q(site.GetString("PageScaling", "PageScalingEnable", "")), Q("ON"));
  QCOMPARE(Q(site.GetString("PageScaling", "PageScalingValue", "")), Q("400.0"));
}

void SettingsSheetTest::printAnywayFollowsAutomaticPaperAndManualFeed() {
  // The stamp is off here, so automatic paper may be ticked without a refusal.
  Open(StandardWith({{"Stamp", "StampID", "OFF"}}));
  sheet_->ShowPage(SettingsEditor::kGeneral);
  auto* printAnyway = On<QComboBox>("printAnyway");
  auto* manualFeed = On<QCheckBox>("manualFeed");
  // While paper rows are chosen the print-anyway list has nothing to govern and stays disabled.
  QVERIFY(!printAnyway->isEnabled());  // the paper rows are chosen: nothing to print anyway

  sheet_->ShowPage(SettingsEditor::kPaperScale);
  // Ticking automatic paper disables and clears the paper grid and enables the print-anyway list.
  QTest::mouseClick(On<QCheckBox>("autoPaper"), Qt::LeftButton);
  QVERIFY(messages_.ids.isEmpty());
  auto* paper = On<qndv::gui::FlexGrid>("paperGrid");
  QVERIFY(!paper->isEnabled());
  QCOMPARE(paper->TextMatrix(1, 1), QString());
  QVERIFY(printAnyway->isEnabled());
  // Manual feed disables the list and unticking it enables it again, so the list depends on both
  // boxes.
  manualFeed->click();
  QVERIFY(!printAnyway->isEnabled());
  manualFeed->click();
  QVERIFY(printAnyway->isEnabled());
  printAnyway->setCurrentIndex(printAnyway->findText("Wait for the right paper"));

  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  QVERIFY(sheet_->Save());
  const qndv::CProfile site(Folder() + "Site.prn");
  QCOMPARE(Q(site.GetString("PrintAnyway", "PrintAnyway", "")), Q("WAIT"));
  // With automatic paper on, the paper rows are saved with the automatic value.
  QCOMPARE(Q(site.GetString("PaperSize", "Paper7Size", "")), Q("AUTO_ROLL1"));

  // A preset fed by hand opens with the list disabled, whatever the paper.
  Open(StandardWith({{"MediaSource", "MediaSource", "MANUAL_FD"},
                     {"PaperSize", "Paper1Size", "AUTO_ROLL1"},
                     {"Stamp", "StampID", "OFF"}}));
  sheet_->ShowPage(SettingsEditor::kGeneral);
  QVERIFY(On<QCheckBox>("manualFeed")->isChecked());
  QVERIFY(!On<QComboBox>("printAnyway")->isEnabled());
}

void SettingsSheetTest::mainWindowSelectsTheSavedSettings() {
  // The fixture's sheet is dropped so the only sheet open is the one the main window opens
  // modally.
  sheet_.reset();
  qndv::gui::AppServices app;
  qndv::gui::MainWindow window(app);
  auto* settings = window.findChild<QComboBox*>(QStringLiteral("settings"));
  settings->setCurrentIndex(settings->findText("Standard"));
  bool ran = false;
  // EditPrinterSettings blocks in the sheet's modal loop, so the steps run from a zero-delay timer
  // that fires inside that loop.
  QTimer::singleShot(0, this, [this, &ran] {
    // Polls until the modal widget is a SettingsSheet, since the timer can fire before the sheet
    // is up.
    QTRY_VERIFY(qobject_cast<SettingsSheet*>(QApplication::activeModalWidget()));
    auto* sheet = qobject_cast<SettingsSheet*>(QApplication::activeModalWidget());
    FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
    QVERIFY(sheet->Save());
    // The sheet opened on the selected Standard preset, so its first save proposes that file.
    QCOMPARE(FileDialogs::LastSaveProposal(), Q(Folder() + "Standard.prn"));
    sheet->reject();
    // `ran` proves the timer's steps were carried out before EditPrinterSettings returned.
    ran = true;
  });
  window.EditPrinterSettings();
  QVERIFY(ran);
  QVERIFY(messages_.ids.isEmpty());
  // After saving, the main window's list selects the saved preset by name.
  QCOMPARE(settings->currentText(), Q("Site"));

  // Closed without a save, the sheet leaves the choice as it was.
  QTimer::singleShot(0, this, [] {
    QTRY_VERIFY(qobject_cast<SettingsSheet*>(QApplication::activeModalWidget()));
    QApplication::activeModalWidget()->close();
  });
  window.EditPrinterSettings();
  QCOMPARE(settings->currentText(), Q("Site"));

  // Saved into another folder, the file is no preset of the list: the choice stays,
  // even under the title of another preset.
  qndv::test::TempDir elsewhere;
  // The exported file takes the name of a listed preset but lives in another folder, so the list
  // must not treat it as that preset.
  const std::string exported = elsewhere / "Standard.prn";
  // Capturing by reference is fine here because the timer fires inside EditPrinterSettings, before
  // `exported` goes out of scope.
  QTimer::singleShot(0, this, [&exported] {
    QTRY_VERIFY(qobject_cast<SettingsSheet*>(QApplication::activeModalWidget()));
    auto* sheet = qobject_cast<SettingsSheet*>(QApplication::activeModalWidget());
    FileDialogs::SetNextAnswer({Q(exported)});
    QVERIFY(sheet->Save());
    sheet->reject();
  });
  window.EditPrinterSettings();
  QVERIFY(std::filesystem::exists(exported));
  QCOMPARE(settings->currentText(), Q("Site"));
}

void SettingsSheetTest::finisherApFormExcludesFoldAndProgram() {
  // The demo edition takes the AP form: folder and folder program, no numbers.
  OpenFinisher("TC_DMO_EN",
               {{"Finisher", "Folder", "UNFOLD"}, {"Finisher", "FolderProgram", "BYPASS"}});
  // None of the controls from the JP or TC forms exist in this form.
  QVERIFY(!Has("noProgram") && !Has("programNumber") && !Has("fold") && !Has("stackBin"));
  auto* folder = On<QComboBox>("folder");
  auto* program = On<QComboBox>("folderProgram");
  QVERIFY(folder->isEnabled() && program->isEnabled());
  // Picking a fold type disables the program list; with No folding and a program picked, the
  // folder list is disabled instead, so only one of the two can be set.
  folder->setCurrentIndex(folder->findText("Fan fold"));
  QVERIFY(folder->isEnabled() && !program->isEnabled());
  folder->setCurrentIndex(folder->findText("No folding"));
  program->setCurrentIndex(program->findText("Program 3"));
  QVERIFY(!folder->isEnabled() && program->isEnabled());

  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  QVERIFY(sheet_->Save());
  const qndv::CProfile site(Folder() + "Site.prn");
  QCOMPARE(Q(site.GetString("Finisher", "Folder", "")), Q("UNFOLD"));
  // The chosen program is saved as its number.
  QCOMPARE(Q(site.GetString("Finisher", "FolderProgram", "")), Q("3"));
}

void SettingsSheetTest::finisherJpFormFoldBoxAndStackBin() {
  // The JP form, opened with folding on and sorting by size.
  OpenFinisher("JP", {{"Finisher", "Folder", "FOLD"}, {"Finisher", "Stacker", "SIZE"}});
  QVERIFY(!Has("folderProgram") && !Has("noProgram"));
  auto* fold = On<QCheckBox>("fold");
  auto* folder = On<QComboBox>("folder");
  QVERIFY(fold->isChecked() && fold->isEnabled());
  QVERIFY(!folder->isEnabled());
  // Sorting by size chooses the bins, so the bin list stays disabled until plain stacking is
  // picked.
  QVERIFY(!On<QComboBox>("stackBin")->isEnabled());  // sorting by size picks the bins
  auto* stacker = On<QComboBox>("stacker");
  stacker->setCurrentIndex(stacker->findText("Stack"));
  QVERIFY(On<QComboBox>("stackBin")->isEnabled());
  // Toggling the fold box enables the folder list; once a fold type is chosen there, the box is
  // disabled.
  fold->click();
  QVERIFY(folder->isEnabled());
  folder->setCurrentIndex(folder->findText("Fan fold"));
  QVERIFY(!fold->isEnabled());  // a fold type is chosen: the box has nothing to say
}

void SettingsSheetTest::finisherTcFormProgramAndBinNumbers() {
  // The TC form, opened with no program, a chosen output bin and bin number 4.
  OpenFinisher("TC", {{"Finisher", "FolderProgramRange", "OFF"},
                      {"Finisher", "FolderOutputBin", "SELECTBIN"},
                      {"Finisher", "FolderBinNoRange", "4"}});
  // The folder and stacker lists of the other forms are absent.
  QVERIFY(!Has("folder") && !Has("folderProgram") && !Has("stacker"));
  auto* none = On<QCheckBox>("noProgram");
  auto* program = On<qndv::gui::SpinBoxEx>("programNumber");
  auto* bin = On<qndv::gui::SpinBoxEx>("binNumber");
  auto* outputBin = On<QComboBox>("folderOutputBin");
  QVERIFY(none->isChecked());
  QCOMPARE(program->value(), 1);  // no program shows the smallest number
  // With no program, the program number, bin number, output bin and margin controls are all
  // disabled.
  for (QWidget* w :
       {static_cast<QWidget*>(program), static_cast<QWidget*>(bin),
        static_cast<QWidget*>(outputBin), static_cast<QWidget*>(On<QComboBox>("folderMargin"))}) {
    QVERIFY(!w->isEnabled());
  }
  none->click();
  QVERIFY(program->isEnabled() && outputBin->isEnabled() && bin->isEnabled());
  // Once enabled, the bin number shows the 4 from the preset.
  QCOMPARE(bin->value(), 4);
  program->setValue(7);
  bin->setValue(12);
  outputBin->setCurrentIndex(outputBin->findText("Top tray"));
  // Top tray disables the bin number, yet the 12 set before is still the value saved below.
  QVERIFY(!bin->isEnabled());

  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  QVERIFY(sheet_->Save());
  const qndv::CProfile site(Folder() + "Site.prn");
  QCOMPARE(Q(site.GetString("Finisher", "FolderProgramRange", "")), Q("7"));
  QCOMPARE(Q(site.GetString("Finisher", "FolderOutputBin", "")), Q("TOPTRAY"));
  QCOMPARE(Q(site.GetString("Finisher", "FolderBinNoRange", "")), Q("12"));

  // Back to no program: saved as OFF.
  none->click();
  QVERIFY(!program->isEnabled());
  FileDialogs::SetNextAnswer({Q(Folder() + "Site.prn")});
  QVERIFY(sheet_->Save());
  QCOMPARE(Q(qndv::CProfile(Folder() + "Site.prn").GetString("Finisher", "FolderProgramRange", "")),
           Q("OFF"));
}

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(SettingsSheetTest)
#include "SettingsSheetTest.moc"
