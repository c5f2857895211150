/*
 * Drives the main window end to end. init gives each test a fresh AppServices and MainWindow,
 * whose controls are found by object name, and the tests check the effect on app_->jobList, on the
 * kept values, and on the message ids recorded in messages_. Files come from File under files_,
 * file dialogs are answered ahead through FileDialogs::SetNextAnswer, and a modal dialog is closed
 * by a zero-time timer started before the call that opens it. Tests that need another
 * configuration reset the window, write the user configuration, and build the window again so that
 * it reads the file when constructed.
 */
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "WindowTestSupport.h"
#include "core/config/ConfigValues.h"
#include "core/config/KeptValues.h"
#include "core/config/ResourceIds.h"
#include "core/joblist/CPrintJob.h"
#include "core/secureprint/LoginName.h"
#include "gui/app/AppServices.h"
#include "gui/app/Application.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/ResourceText.h"
#include "gui/mainwindow/JobListModel.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/send/WindowUserInterface.h"

using qndv::gui::AppServices;
using qndv::gui::FileDialogs;
using qndv::gui::MainWindow;

namespace {

// The private-print marker of this test's Res.ini, unlike the stored " *".
constexpr const char* kResStrings = "653=<private>\n";

// Names are joined with commas, for example "b.plt,a.plt".
QString Names(const qndv::CPrintJob& job) {
  QStringList names;
  for (int i = 0; i < job.GetCount(); ++i) {
    names << QString::fromStdString(job.GetAt(i)->GetFileName());
  }
  return names.join(',');
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void listsComeFromTheConfigurationWithTheMarker();
  void withNoOwnerRegisteredTheLoginNameIsOffered();
  void keptValuesAreSavedOnClose();
  void addedFilesStandAfterTheListInReverseDialogOrder();
  void folderAddsItsSubfoldersWithTheCommonCopies();
  void droppedFilesAndFoldersAreAdded();
  void collateAppliesTheCommonCopies();
  void editingOneEntryWhileCollatedSwitchesCollateOff();
  void emptyPrinterNumberIsRefused();
  void moveCommandsCarryTheSelection();
  void removeCommands();
  void securityPrintCancelledFirstTimeStaysOff();
  void printerSettingsChecksTheFile();
  void escapeAndEnterKeepTheWindowOpen();
  void missingHelpFileIsNamed();
  void everyControlHasItsOwnName();
  void startUpChecksTheInstallation();
  void registrationSwitchesEndAtOnce_data();
  void registrationSwitchesEndAtOnce();

 private:
  QString File(const QString& name);
  template <class T>
  T* Child(const char* name) {
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }
  void Select(const QList<int>& rows);

  qndv::test::ProgramFolderCopy folder_{kResStrings};
  qndv::test::TempDir files_;
  qndv::test::MessageLog messages_;
  std::unique_ptr<AppServices> app_;
  std::unique_ptr<MainWindow> window_;
};

// The parent folders are created first so that names such as "tree/A/z.plt" work. Each file gets
// the same short plot text, and the full path comes back.
QString MainWindowTest::File(const QString& name) {
  const std::string path = files_ / name.toStdString();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  qndv::test::WriteFile(path, "IN;PA0,0;\n");
  return QString::fromStdString(path);
}

// The help file path is set before the window is built from *app_. The messages are cleared after
// showing, so any messages from start-up are not counted against a test.
void MainWindowTest::init() {
  app_ = std::make_unique<AppServices>();
  app_->helpFile = folder_.Home() + "/help/index.html";
  window_ = std::make_unique<MainWindow>(*app_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  messages_.Clear();
}

// The window is destroyed before app_, because it was built over a reference to *app_.
void MainWindowTest::cleanup() {
  window_.reset();
  app_.reset();
}

// Any earlier selection is cleared, and each listed row is then selected whole, as a user's row
// selection would be.
void MainWindowTest::Select(const QList<int>& rows) {
  QTableView* view = window_->JobView();
  view->clearSelection();
  for (int row : rows) {
    view->selectionModel()->select(window_->Model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

// The window is destroyed first, so the new one reads the configuration and kept values written
// here. The stored "plotter-b *" is shown with this test's "<private>" marker, and the kept name
// in that form picks it. The job list then takes that host and queue number 7.
void MainWindowTest::listsComeFromTheConfigurationWithTheMarker() {
  window_.reset();
  folder_.WriteUserConfig(
      "[Printer Name]\nplotter-a=0\nplotter-b *=1\n\n[Owner Name]\nalice=\nbob=\n");
  qndv::KeptValues kept;
  kept.printerName = "plotter-b<private>";
  kept.ownerName = "bob";
  kept.printerNo = 7;
  kept.printerSetting = "no such settings";
  QVERIFY(qndv::SaveKeptValues(kept));
  window_ = std::make_unique<MainWindow>(*app_);

  auto* printer = Child<QComboBox>("printer");
  QCOMPARE(printer->count(), 2);
  QCOMPARE(printer->itemText(1), QString("plotter-b<private>"));
  QCOMPARE(printer->currentText(), QString("plotter-b<private>"));
  QCOMPARE(app_->jobList.GetHost(), std::string("plotter-b<private>"));
  QCOMPARE(Child<QComboBox>("owner")->currentText(), QString("bob"));
  QCOMPARE(Child<QSpinBox>("printerNumber")->value(), 7);
  QCOMPARE(app_->jobList.GetQueueNumber(), 7);
  // A kept settings choice that is gone: the first choice, the printer's defaults.
  QCOMPARE(Child<QComboBox>("settings")->currentText(), qndv::gui::ResText(145));
}

// With an empty owner section, the owner list holds just one entry, the shown login name.
void MainWindowTest::withNoOwnerRegisteredTheLoginNameIsOffered() {
  window_.reset();
  folder_.WriteUserConfig("[Printer Name]\nplotter-a=0\n\n[Owner Name]\n");
  window_ = std::make_unique<MainWindow>(*app_);
  auto* owner = Child<QComboBox>("owner");
  const QString login = QString::fromStdString(qndv::ShownLoginName());
  QVERIFY(!login.isEmpty());
  QCOMPARE(owner->count(), 1);
  QCOMPARE(owner->itemText(0), login);
}

// Closing saves the edited printer text, owner, number and the settings entry shown in its combo.
void MainWindowTest::keptValuesAreSavedOnClose() {
  Child<QComboBox>("printer")->setEditText("10.0.0.9");
  Child<QComboBox>("owner")->setEditText("carol");
  Child<QSpinBox>("printerNumber")->setValue(12);
  QVERIFY(window_->close());
  const qndv::KeptValues kept = qndv::LoadKeptValues();
  QCOMPARE(kept.printerName, std::string("10.0.0.9"));
  QCOMPARE(kept.ownerName, std::string("carol"));
  QCOMPARE(kept.printerNo, 12);
  QCOMPARE(QString::fromStdString(kept.printerSetting),
           Child<QComboBox>("settings")->currentText());
}

// Each batch is added after the list, in the reverse of the dialog's order, so a,b then c,d,e give
// b,a,e,d,c. The .tif file at index 3 gets the format TIFF6. An empty answer adds nothing and
// shows no message.
void MainWindowTest::addedFilesStandAfterTheListInReverseDialogOrder() {
  FileDialogs::SetNextAnswer({File("a.plt"), File("b.plt")});
  window_->AddFiles();
  QCOMPARE(Names(app_->jobList), QString("b.plt,a.plt"));
  FileDialogs::SetNextAnswer({File("c.plt"), File("d.tif"), File("e.plt")});
  QTest::mouseClick(Child<QPushButton>("addFiles"), Qt::LeftButton);
  QCOMPARE(Names(app_->jobList), QString("b.plt,a.plt,e.plt,d.tif,c.plt"));
  QCOMPARE(window_->Model()->rowCount(), 5);
  QCOMPARE(app_->jobList.GetAt(3)->GetFormatName(), std::string("TIFF6"));
  // Cancelled: nothing changes.
  FileDialogs::SetNextAnswer({});
  window_->AddFiles();
  QCOMPARE(app_->jobList.GetCount(), 5);
  QVERIFY(messages_.ids.isEmpty());
}

// The deepest folder's files come first: tree/A/deep/y, then tree/A/z, then tree's own b and c.
// With collate on, each entry gets the common copies, 4. The looped link adds nothing further.
void MainWindowTest::folderAddsItsSubfoldersWithTheCommonCopies() {
  File("tree/b.plt");
  File("tree/A/z.plt");
  File("tree/A/deep/y.plt");
  File("tree/c.plt");
  // A link back to the folder itself must not make the walk endless.
  std::filesystem::create_directory_symlink(files_ / "tree", files_ / "tree/A/loop");
  auto* collate = Child<QCheckBox>("collate");
  auto* copies = Child<QSpinBox>("commonCopies");
  collate->click();
  copies->setValue(4);
  FileDialogs::SetNextAnswer({QString::fromStdString(files_ / "tree")});
  window_->AddFolder();
  QCOMPARE(Names(app_->jobList), QString("y.plt,z.plt,b.plt,c.plt"));
  for (int i = 0; i < app_->jobList.GetCount(); ++i) {
    QCOMPARE(app_->jobList.GetAt(i)->GetCopies(), 4);
  }
  // Dropped: a file and a folder, in the order given.
  window_->AddPaths({File("single.plt"), QString::fromStdString(files_ / "tree/A/deep")});
  QCOMPARE(Names(app_->jobList), QString("y.plt,z.plt,b.plt,c.plt,single.plt,y.plt"));
}

// The drag enter must be accepted, or no drop follows. Both drops add first.plt and then the
// dropped folder's inner.plt, and a name already listed is added again, giving four rows.
void MainWindowTest::droppedFilesAndFoldersAreAdded() {
  File("dropped/sub/inner.plt");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(File("first.plt")),
                QUrl::fromLocalFile(QString::fromStdString(files_ / "dropped"))});
  // On the list, and anywhere else on the window.
  for (QWidget* target : {window_->JobView()->viewport(), static_cast<QWidget*>(window_.get())}) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
  QCOMPARE(Names(app_->jobList), QString("first.plt,inner.plt,first.plt,inner.plt"));
  QCOMPARE(window_->Model()->rowCount(), 4);
}

// The common copies field is disabled until collate is checked. The 3 set beforehand is applied to
// every entry when the box is checked.
void MainWindowTest::collateAppliesTheCommonCopies() {
  FileDialogs::SetNextAnswer({File("a.plt"), File("b.plt")});
  window_->AddFiles();
  auto* collate = Child<QCheckBox>("collate");
  auto* copies = Child<QSpinBox>("commonCopies");
  QVERIFY(!copies->isEnabled());
  copies->setValue(3);
  collate->click();
  QVERIFY(copies->isEnabled());
  QCOMPARE(app_->jobList.GetAt(0)->GetCopies(), 3);
  QCOMPARE(app_->jobList.GetAt(1)->GetCopies(), 3);
  QVERIFY(app_->jobList.GetCollate());

  // 0 typed and left: message 126, the entries keep theirs, the field shows the first's.
  copies->setFocus();
  QTRY_VERIFY(copies->hasFocus());
  copies->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(copies, "0");
  Child<QComboBox>("owner")->setFocus();
  QTRY_COMPARE(messages_.ids, QList<int>{126});
  QCOMPARE(copies->value(), 3);
  QCOMPARE(app_->jobList.GetAt(1)->GetCopies(), 3);

  // Unchecking disables the field again and switches collate off in the job list.
  collate->click();
  QVERIFY(!copies->isEnabled());
  QVERIFY(!app_->jobList.GetCollate());
}

// view->edit opens the delegate's spin as a child of the view. Changing entry 1 to 5 while
// collated shows 515, leaves entry 0 at 2, and switches collate off both in the window and in the
// job list.
void MainWindowTest::editingOneEntryWhileCollatedSwitchesCollateOff() {
  FileDialogs::SetNextAnswer({File("a.plt"), File("b.plt")});
  window_->AddFiles();
  Child<QSpinBox>("commonCopies")->setValue(2);
  Child<QCheckBox>("collate")->click();
  QTableView* view = window_->JobView();
  const QModelIndex cell = window_->Model()->index(1, qndv::gui::JobListModel::CopiesColumn);
  view->edit(cell);
  auto* editor = view->findChild<QSpinBox*>();
  QVERIFY(editor);
  editor->setValue(5);
  view->setFocus();  // the editor loses the focus and closes
  QTRY_COMPARE(messages_.ids, QList<int>{515});
  QCOMPARE(app_->jobList.GetAt(1)->GetCopies(), 5);
  QCOMPARE(app_->jobList.GetAt(0)->GetCopies(), 2);
  QVERIFY(!Child<QCheckBox>("collate")->isChecked());
  QVERIFY(!Child<QSpinBox>("commonCopies")->isEnabled());
  QVERIFY(!app_->jobList.GetCollate());
}

// The typed 42 reaches the queue number while typing, before any focus loss. An emptied field,
// once left, shows 697 and goes back to 42.
void MainWindowTest::emptyPrinterNumberIsRefused() {
  auto* number = Child<QSpinBox>("printerNumber");
  number->setFocus();
  QTRY_VERIFY(number->hasFocus());
  number->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(number, "42");
  QCOMPARE(app_->jobList.GetQueueNumber(), 42);
  number->findChild<QLineEdit*>()->selectAll();
  QTest::keyClick(number, Qt::Key_Backspace);
  Child<QComboBox>("owner")->setFocus();
  QTRY_COMPARE(messages_.ids, QList<int>{697});
  QCOMPARE(number->value(), 42);
  QCOMPARE(app_->jobList.GetQueueNumber(), 42);
}

// d,c,b,a added gives a,b,c,d. Rows 1 and 2 (b,c) moved up give b,c,a,d, now at rows 0 and 1.
// Moving down twice takes them to rows 2 and 3, giving a,d,b,c, after which a third move down
// changes nothing.
void MainWindowTest::moveCommandsCarryTheSelection() {
  FileDialogs::SetNextAnswer({File("d.plt"), File("c.plt"), File("b.plt"), File("a.plt")});
  window_->AddFiles();
  QCOMPARE(Names(app_->jobList), QString("a.plt,b.plt,c.plt,d.plt"));
  Select({1, 2});
  QTest::mouseClick(Child<QPushButton>("moveUp"), Qt::LeftButton);
  QCOMPARE(Names(app_->jobList), QString("b.plt,c.plt,a.plt,d.plt"));
  // The selection went with them: the next move meets the edge and stops.
  QTest::mouseClick(Child<QPushButton>("moveUp"), Qt::LeftButton);
  QCOMPARE(Names(app_->jobList), QString("b.plt,c.plt,a.plt,d.plt"));
  QTest::mouseClick(Child<QPushButton>("moveDown"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>("moveDown"), Qt::LeftButton);
  QCOMPARE(Names(app_->jobList), QString("a.plt,d.plt,b.plt,c.plt"));
  QTest::mouseClick(Child<QPushButton>("moveDown"), Qt::LeftButton);
  QCOMPARE(Names(app_->jobList), QString("a.plt,d.plt,b.plt,c.plt"));
}

// c,b,a added gives a,b,c; removing rows 0 and 2 leaves b.
void MainWindowTest::removeCommands() {
  FileDialogs::SetNextAnswer({File("c.plt"), File("b.plt"), File("a.plt")});
  window_->AddFiles();
  Select({0, 2});
  QTest::mouseClick(Child<QPushButton>("remove"), Qt::LeftButton);
  QCOMPARE(Names(app_->jobList), QString("b.plt"));
  QTest::mouseClick(Child<QPushButton>("removeAll"), Qt::LeftButton);
  QCOMPARE(app_->jobList.GetCount(), 0);
  QCOMPARE(window_->Model()->rowCount(), 0);
}

// The settings button stays disabled while the box is off. The click runs the modal dialog, and
// the timer's lambda then runs inside that dialog's event loop and closes it. The cancel shows 564
// and leaves the box, the button and the job list's flag off.
void MainWindowTest::securityPrintCancelledFirstTimeStaysOff() {
  auto* security = Child<QCheckBox>("securityPrint");
  auto* settings = Child<QPushButton>("securitySettings");
  QVERIFY(!settings->isEnabled());
  // The dialog opens modally: it is cancelled as soon as it shows.
  QTimer::singleShot(0, this, [] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QApplication::activeModalWidget()->close();
  });
  security->click();
  QCOMPARE(messages_.ids, QList<int>{564});
  QVERIFY(!security->isChecked());
  QVERIFY(!settings->isEnabled());
  QVERIFY(!app_->jobList.GetSecurityPrint());

  // A screen reader toggles the box without a click: the dialog opens all the same.
  messages_.Clear();
  QTimer::singleShot(0, this, [] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QApplication::activeModalWidget()->close();
  });
  security->toggle();
  QCOMPARE(messages_.ids, QList<int>{564});
  QVERIFY(!security->isChecked());
}

// With a settings file copied in, the sheet opens on the chosen "default" file, and the list read
// afterwards holds "full". Once default.org is removed, the sheet shows 480 instead, and the combo
// stays enabled.
void MainWindowTest::printerSettingsChecksTheFile() {
  auto* settings = Child<QComboBox>("settings");
  std::filesystem::copy_file(std::string(QNDV_TEST_DATA) + "/jobcompose/full.prn",
                             folder_.Home() + "/PrinterSetting/full.prn");
  const QString chosen = settings->currentText();
  // The sheet opens on the chosen file; closed without a save, it leaves the choice.
  QString opened;
  QTimer::singleShot(0, this, [&opened] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    opened = QApplication::activeModalWidget()->windowTitle();
    QApplication::activeModalWidget()->close();
  });
  window_->EditPrinterSettings();
  QVERIFY(messages_.ids.isEmpty());
  QVERIFY(opened.contains("default"));
  // The list is read again afterwards, the choice kept.
  QVERIFY(settings->findText("full") >= 0);
  QCOMPARE(settings->currentText(), chosen);
  messages_.Clear();
  std::filesystem::remove(folder_.Home() + "/PrinterSetting/default.org");
  window_->EditPrinterSettings();
  QCOMPARE(messages_.ids, QList<int>{480});
  QVERIFY(settings->isEnabled());
  // After the options sheet, even cancelled, the lists are read again (a printer entry is
  // written as soon as it is added), the current choices kept.
  folder_.WriteUserConfig("[Printer Name]\nnew-plotter=0\n\n[Owner Name]\nalice=\n");
  auto* printer = Child<QComboBox>("printer");
  printer->setEditText("typed-host");
  messages_.Clear();
  QTimer::singleShot(0, this, [] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QApplication::activeModalWidget()->close();
  });
  QTest::mouseClick(Child<QPushButton>("options"), Qt::LeftButton);
  QVERIFY(messages_.ids.isEmpty());
  QCOMPARE(printer->itemText(0), QString("new-plotter"));
  QCOMPARE(printer->currentText(), QString("typed-host"));
  QCOMPARE(Child<QComboBox>("owner")->itemText(0), QString("alice"));
}

// Each key goes both to the window and to an editable combo; none of them closes the window or
// shows a message.
void MainWindowTest::escapeAndEnterKeepTheWindowOpen() {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(window_.get(), key);
    QTest::keyClick(Child<QComboBox>("owner"), key);
    QVERIFY(window_->isVisible());
  }
  QVERIFY(messages_.ids.isEmpty());
}

// Help uses the platform's help-contents shortcut. A help file that does not exist gives message
// 1190, whose text holds the full path.
void MainWindowTest::missingHelpFileIsNamed() {
  QAction* help = window_->findChild<QAction*>("actionHelp");
  QVERIFY(help);
  QCOMPARE(help->shortcut(), QKeySequence(QKeySequence::HelpContents));
  help->trigger();
  QCOMPARE(messages_.ids, QList<int>{1190});
  QCOMPARE(messages_.texts.first(),
           QString("[1190] Not Exist Html Help File\n\n   File Path [ %1 ]")
               .arg(QString::fromStdString(app_->helpFile)));
}

// Only visible controls count, and a button without an accessible name is named by its text. Every
// name must be present and different. A label whose whole text reads as an integer fails the test.
void MainWindowTest::everyControlHasItsOwnName() {
  QStringList names;
  QStringList faults;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTableView*>(w);
    if (!control || !w->isVisibleTo(window_.get())) continue;
    QString name = w->accessibleName();
    if (name.isEmpty()) {
      if (auto* b = qobject_cast<QAbstractButton*>(w)) name = b->text();
    }
    if (name.isEmpty()) faults << QString("unnamed %1").arg(w->objectName());
    if (names.contains(name)) faults << QString("repeated %1").arg(name);
    names << name;
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
  QVERIFY(names.contains("Job list"));
  QVERIFY(names.contains("Printer number"));
  QVERIFY(names.contains("Print"));
  // No label shows a raw resource id.
  for (QLabel* label : window_->findChildren<QLabel*>()) {
    bool number = false;
    label->text().toInt(&number);
    QVERIFY2(!number, qPrintable(label->text()));
  }
}

// With no parent window for messages, start-up succeeds silently, finds the help file, creates the
// error log, and stores the install path with a trailing '/'. Once machine.reg is removed, it
// refuses with kNotInstalled.
void MainWindowTest::startUpChecksTheInstallation() {
  qndv::gui::WindowUserInterface ui(nullptr);
  AppServices started;
  QVERIFY(qndv::gui::StartServices(started, ui));
  QVERIFY(messages_.ids.isEmpty());
  QCOMPARE(started.helpFile, folder_.Home() + "/help/index.html");
  QVERIFY(started.errorLog != nullptr);
  QCOMPARE(qndv::ReadText(qndv::ConfigId::InstallPath), folder_.Home() + "/");

  std::filesystem::remove(folder_.Home() + "/machine.reg");
  AppServices refused;
  QVERIFY(!qndv::gui::StartServices(refused, ui));
  QCOMPARE(messages_.ids, QList<int>{qndv::res::kNotInstalled});
}

// A switch starts with '-' or '/' and matches in any case, but only as the whole word: "RegServer"
// and "-RegServerX" are not switches.
void MainWindowTest::registrationSwitchesEndAtOnce_data() {
  QTest::addColumn<QString>("argument");
  QTest::addColumn<bool>("registration");
  QTest::newRow("-RegServer") << "-RegServer" << true;
  QTest::newRow("/UnregServer") << "/UnregServer" << true;
  QTest::newRow("-regserver") << "-regserver" << true;
  QTest::newRow("RegServer") << "RegServer" << false;
  QTest::newRow("-RegServerX") << "-RegServerX" << false;
  QTest::newRow("file") << "/home/plan.plt" << false;
}

// The real program runs with the minimal platform, so no display is needed, and it must end with
// status 0.
void MainWindowTest::registrationSwitchesEndAtOnce() {
  QFETCH(QString, argument);
  QFETCH(bool, registration);
  QCOMPARE(qndv::gui::IsRegistrationSwitch(argument.toStdString()), registration);
  if (registration) {
    // The program ends at once, without a window.
    const qndv::test::ProcessResult run = qndv::test::RunProgram(
        {std::string(QNDV_PROGRAM_DIR) + "/QNDravelle", argument.toStdString()},
        {"QT_QPA_PLATFORM=minimal"});
    QCOMPARE(run.status, 0);
  }
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
