/*
 * Drives the main window against a PrinterSim started per test with chosen options, with its port
 * exported through QNDV_FTP_PORT by a ScopedEnv. Each test checks what reaches the printer's
 * storage folder, the message ids recorded by the MessageLog, the progress dialog, the controls
 * and the status bar. A test normally calls StartPrinter, then Open, adds files through
 * FileDialogs::SetNextAnswer and prints, then waits on IsSending. Cancel and dialog answers are
 * injected from signals or from a 1 ms polling timer. After every ending, no temporary file
 * starting with "KWT" may remain in the program folder's Tmp.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "DialogTestSupport.h"
#include "PrinterSim.h"
#include "WindowTestSupport.h"
#include "core/config/ResourceIds.h"
#include "core/joblist/CPrintJob.h"
#include "core/transport/PrinterStatusQuery.h"
#include "gui/app/AppServices.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/ResourceText.h"
#include "gui/dialogs/PrivatePrintDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/send/WindowUserInterface.h"

using qndv::gui::AppServices;
using qndv::gui::FileDialogs;
using qndv::gui::MainWindow;
using qndv::test::PrinterSim;

namespace {

// Every control the window disables during a send (object names).
const char* const kControls[] = {"jobList",       "addFiles",         "addFolder",
                                 "remove",        "removeAll",        "moveUp",
                                 "moveDown",      "printer",          "printerNumber",
                                 "owner",         "settings",         "editPrinterSettings",
                                 "collate",       "commonCopies",     "reverseOrder",
                                 "securityPrint", "securitySettings", "privateSettings",
                                 "options",       "sendSettings",     "print"};

// Presses the progress dialog's Cancel as a user does.
void PressCancel(QProgressDialog* progress) {
  // QVERIFY in this void helper returns only from the helper. The first QPushButton child is taken
  // to be Cancel, and its text is checked against the Cancel resource before it is clicked.
  QVERIFY(progress);
  auto* cancel = progress->findChild<QPushButton*>();
  QVERIFY(cancel);
  QCOMPARE(cancel->text(), qndv::gui::ResText(qndv::res::kCancelButton));
  cancel->click();
}

// Long enough that the window sees the upload before it ends.
constexpr std::uintmax_t kLargeFileBytes = 64u << 20;

}  // namespace

// The window sending to the simulated printer: what the controls do during and after a
// send, how each ending is reported, and that Cancel and closing end a send cleanly.
class SendTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function and data row.
  void init();
  void cleanup();
  void printDisablesEverythingUntilTheEnd_data();
  void printDisablesEverythingUntilTheEnd();
  void failuresAreReportedInMessageBoxes_data();
  void failuresAreReportedInMessageBoxes();
  void cancelDuringTheUploadIsANormalEnd();
  void cancelBeforeTheUploadSendsNothing_data();
  void cancelBeforeTheUploadSendsNothing();
  void closingDuringASendWaitsForItsEnd();
  void sendSettings_data();
  void sendSettings();
  void firmwareIsSentAfterItsQuestion_data();
  void firmwareIsSentAfterItsQuestion();
  void unconvertiblePdfIsAskedAbout_data();
  void unconvertiblePdfIsAskedAbout();
  void privatePrintIsAskedAtPrintTime_data();
  void privatePrintIsAskedAtPrintTime();
  void webPageRefusals_data();
  void webPageRefusals();
  void closingWhileAWebPageWaitsForThePrinter();

 private:
  // Starts the simulated printer with the storage folder and the given extra options; must come
  // before Open so the port variable is set when the window reads it.
  void StartPrinter(const QStringList& options = {});
  void Open();
  QString Sample(const QString& name);
  QString LargeFile();
  void AddFile(const QString& path);
  // Looks up a window control by object name; returns null when no child has that name.
  QWidget* Control(const char* name) { return window_->findChild<QWidget*>(name); }
  QStringList EnabledControls();
  bool NoJobFileLeft() { return qndv::test::FilesStartingWith(folder_.Tmp(), "KWT").empty(); }
  QStringList Stored();
  /// True when the printer holds `name` with at least the large file's bytes.
  bool WholeFileStored(const std::string& name) {
    const std::string path = storage_ / name;
    return std::filesystem::exists(path) && std::filesystem::file_size(path) >= kLargeFileBytes;
  }

  qndv::test::ProgramFolderCopy folder_;
  qndv::test::TempDir storage_;
  qndv::test::TempDir files_;
  qndv::test::MessageLog messages_;
  std::unique_ptr<PrinterSim> printer_;
  std::unique_ptr<qndv::test::ScopedEnv> port_;
  std::unique_ptr<AppServices> app_;
  std::unique_ptr<MainWindow> window_;
};

void SendTest::init() {
  folder_.WriteUserConfig("[Printer Name]\n127.0.0.1=0\n\n[Owner Name]\nDrafting=\n");
  std::filesystem::remove_all(storage_.Path());
  std::filesystem::create_directories(storage_.Path());
  messages_.Clear();
  messages_.answers.clear();
}

// Order matters: the window was built from *app_, so it is destroyed first. The printer goes
// before its port variable.
void SendTest::cleanup() {
  window_.reset();
  app_.reset();
  printer_.reset();
  port_.reset();
}

// Storage comes first in the argument list, then the test's options. The port variable can only be
// set after the simulator exists, because its port is read from it.
void SendTest::StartPrinter(const QStringList& options) {
  std::vector<std::string> args{"--storage", storage_.Path()};
  for (const QString& o : options) args.push_back(o.toStdString());
  printer_ = std::make_unique<PrinterSim>("127.0.0.1", args);
  port_ =
      std::make_unique<qndv::test::ScopedEnv>("QNDV_FTP_PORT", std::to_string(printer_->Port()));
}

// Waits until the window is exposed so mouse clicks reach it. The printer number is set to 3;
// every stored path expected below begins with "plt03p".
void SendTest::Open() {
  app_ = std::make_unique<AppServices>();
  window_ = std::make_unique<MainWindow>(*app_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  qobject_cast<QSpinBox*>(Control("printerNumber"))->setValue(3);
}

// Copies a sample from the source tree into files_, overwriting any earlier copy, so the window
// always works on a fresh file.
QString SendTest::Sample(const QString& name) {
  const std::string to = files_ / name.toStdString();
  std::filesystem::copy_file(std::string(QNDV_SOURCE_DIR) + "/data/samples/" + name.toStdString(),
                             to, std::filesystem::copy_options::overwrite_existing);
  return QString::fromStdString(to);
}

// Writes a 1 MiB block of 'x' until done reaches kLargeFileBytes: 64 blocks, 67,108,864 bytes.
// This keeps the upload running long enough for the window to see it.
QString SendTest::LargeFile() {
  const std::string path = files_ / "large.plt";
  std::ofstream out(path, std::ios::binary);
  const std::string block(1 << 20, 'x');
  for (std::uintmax_t done = 0; done < kLargeFileBytes; done += block.size()) out << block;
  return QString::fromStdString(path);
}

// The answer must be queued before AddFiles opens its file dialog.
void SendTest::AddFile(const QString& path) {
  FileDialogs::SetNextAnswer({path});
  window_->AddFiles();
}

// Collects the kControls names that are enabled, then every enabled action with an object name.
// Control(name) is dereferenced, so each name in kControls must exist in the window.
QStringList SendTest::EnabledControls() {
  QStringList enabled;
  for (const char* name : kControls) {
    if (Control(name)->isEnabled()) enabled << name;
  }
  for (QAction* action : window_->findChildren<QAction*>()) {
    if (action->isEnabled() && !action->objectName().isEmpty()) enabled << action->objectName();
  }
  return enabled;
}

// Lists every regular file under the storage folder, recursively, as a path relative to it, for
// example "plt03p/floorplan.plt.pjl".
QStringList SendTest::Stored() {
  QStringList names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(storage_.Path())) {
    if (e.is_regular_file()) {
      names << QString::fromStdString(
          std::filesystem::relative(e.path(), storage_.Path()).string());
    }
  }
  return names;
}

// Two variants of the same print: plain, and with collate and security print on, which changes
// what is enabled afterwards.
void SendTest::printDisablesEverythingUntilTheEnd_data() {
  QTest::addColumn<bool>("collate");
  QTest::addColumn<bool>("security");
  QTest::newRow("plain") << false << false;
  QTest::newRow("collate and security print") << true << true;
}

// The printer is started with "--security on" in both rows.
void SendTest::printDisablesEverythingUntilTheEnd() {
  QFETCH(bool, collate);
  QFETCH(bool, security);
  StartPrinter({"--security", "on"});
  Open();
  AddFile(Sample("floorplan.plt"));
  if (collate) qobject_cast<QCheckBox*>(Control("collate"))->click();
  if (security) {
    // The security values are set directly on the services, and the box is checked under a
    // QSignalBlocker so no dialog opens. Because the blocked signal cannot enable
    // securitySettings, the test enables it by hand.
    app_->securityPrint.set = 1;
    app_->securityPrint.userName = "drafter";
    app_->securityPrint.pin = "4711";
    // Checked without its dialog: the values are there already.
    auto* box = qobject_cast<QCheckBox*>(Control("securityPrint"));
    const QSignalBlocker quiet(box);
    box->setChecked(true);
    Control("securitySettings")->setEnabled(true);
  }
  // Right after the click the send must still be running, with no message and every listed control
  // and named action disabled.
  QTest::mouseClick(qobject_cast<QPushButton*>(Control("print")), Qt::LeftButton);
  QVERIFY2(messages_.ids.isEmpty(), qPrintable(messages_.texts.join('\n')));
  QVERIFY(window_->IsSending());
  QCOMPARE(EnabledControls(), QStringList());

  // Waits up to 20 seconds for the send to end.
  QTRY_VERIFY_WITH_TIMEOUT(!window_->IsSending(), 20000);
  QVERIFY2(messages_.ids.isEmpty(), qPrintable(messages_.texts.join('\n')));
  QCOMPARE(Stored(), QStringList{"plt03p/floorplan.plt.pjl"});
  const std::string job = qndv::test::ReadFile(storage_ / "plt03p/floorplan.plt.pjl");
  // The job sent to the printer must carry the owner name from the configuration written in init.
  QVERIFY(job.find("@PJL DEFAULT OWNER = \"Drafting\"\n") != std::string::npos);
  QVERIFY(NoJobFileLeft());
  // Back to idle: everything enabled, except the two that follow their check boxes.
  QStringList expected;
  // The expected idle state is every named action plus kControls, minus commonCopies unless
  // collate was on and minus securitySettings unless security was on. Both lists are sorted
  // because the order of collection differs.
  for (QAction* action : window_->findChildren<QAction*>()) {
    if (!action->objectName().isEmpty()) expected << action->objectName();
  }
  for (const char* name : kControls) {
    const QString n(name);
    if (n == "commonCopies" && !collate) continue;
    if (n == "securitySettings" && !security) continue;
    expected << n;
  }
  QStringList got = EnabledControls();
  got.sort();
  expected.sort();
  QCOMPARE(got, expected);
  QCOMPARE(window_->statusBar()->currentMessage(),
           qndv::gui::ResFormat(qndv::res::kJobSentStatus, {"127.0.0.1"}));
}

// The message column holds the id expected among the recorded messages for each failure. Two rows
// give it as a plain number.
void SendTest::failuresAreReportedInMessageBoxes_data() {
  QTest::addColumn<QStringList>("printerOptions");
  QTest::addColumn<bool>("printerRuns");
  QTest::addColumn<int>("message");
  QTest::newRow("refused login") << QStringList{"--refuse-login"} << true << 531;
  QTest::newRow("missing queue folder")
      << QStringList{"--queues", "5"} << true << int(qndv::res::kQueueFolderMissing);
  QTest::newRow("dropped connection")
      << QStringList{"--drop-after", "1000"} << true << int(qndv::res::kTransferBroken);
  QTest::newRow("unsupported model") << QStringList{"--model", "FenmarkK50"} << true << 722;
  QTest::newRow("no printer") << QStringList{} << false << int(qndv::res::kConnectionRefused);
}

// In the "no printer" row the simulator is destroyed right away, so the port stays set with
// nothing listening. Whatever the failure, the window must end idle: Print enabled, commonCopies
// still off, no progress dialog and no job file left.
void SendTest::failuresAreReportedInMessageBoxes() {
  QFETCH(QStringList, printerOptions);
  QFETCH(bool, printerRuns);
  QFETCH(int, message);
  StartPrinter(printerOptions);
  if (!printerRuns) printer_.reset();  // its port stays set, with nobody listening
  Open();
  AddFile(Sample("floorplan.plt"));
  window_->Print();
  QTRY_VERIFY_WITH_TIMEOUT(!window_->IsSending(), 20000);
  QVERIFY2(messages_.ids.contains(message), qPrintable(messages_.texts.join('\n')));
  QVERIFY(Control("print")->isEnabled());
  QVERIFY(!Control("commonCopies")->isEnabled());
  QVERIFY(NoJobFileLeft());
  QVERIFY(window_->UserInterface()->Progress() == nullptr);
}

// Cancel is pressed as soon as the transfer starts. The ending must show no message, only the
// cancelled status, and the large file must not be stored whole.
void SendTest::cancelDuringTheUploadIsANormalEnd() {
  StartPrinter();
  Open();
  AddFile(LargeFile());
  auto* ui = window_->UserInterface();
  connect(ui, &qndv::gui::WindowUserInterface::transferStarted, ui,
          [ui] { PressCancel(ui->Progress()); });
  window_->Print();
  QTRY_VERIFY_WITH_TIMEOUT(!window_->IsSending(), 20000);
  QVERIFY2(messages_.ids.isEmpty(), qPrintable(messages_.texts.join('\n')));
  QCOMPARE(window_->statusBar()->currentMessage(),
           qndv::gui::ResText(qndv::res::kSendCancelledStatus));
  QVERIFY(!WholeFileStored("plt03p/large.plt.pjl"));
  QVERIFY(NoJobFileLeft());
  QVERIFY(Control("print")->isEnabled());
}

// Each row names the progress label at which Cancel is pressed, plus the printer options that make
// that stage last: "--silent" keeps the printer from answering.
void SendTest::cancelBeforeTheUploadSendsNothing_data() {
  QTest::addColumn<int>("stage");  // the progress label at which Cancel is pressed
  QTest::addColumn<QStringList>("printerOptions");
  QTest::newRow("asking a silent printer")
      << int(qndv::res::kAskingPrinter) << QStringList{"--silent"};
  QTest::newRow("composing") << int(qndv::res::kComposingJob) << QStringList{};
}

// A 1 ms timer polls the progress dialog and presses Cancel once its label equals the row's stage
// text. Cancelling before the upload must leave the storage empty, set the cancelled flag and
// status, and show no message.
void SendTest::cancelBeforeTheUploadSendsNothing() {
  QFETCH(int, stage);
  QFETCH(QStringList, printerOptions);
  StartPrinter(printerOptions);
  Open();
  AddFile(LargeFile());
  auto* ui = window_->UserInterface();
  // Cancel as soon as the progress shows the stage.
  QTimer watch;
  connect(&watch, &QTimer::timeout, ui, [ui, stage] {
    if (ui->Progress() && ui->Progress()->isVisible() &&
        ui->Progress()->labelText() == qndv::gui::ResText(stage)) {
      PressCancel(ui->Progress());
    }
  });
  watch.start(1);
  window_->Print();
  QTRY_VERIFY_WITH_TIMEOUT(!window_->IsSending(), 20000);
  watch.stop();
  QVERIFY(ui->IsCancelled());
  QVERIFY2(messages_.ids.isEmpty(), qPrintable(messages_.texts.join('\n')));
  QCOMPARE(Stored(), QStringList());
  QVERIFY(NoJobFileLeft());
  QVERIFY(Control("print")->isEnabled());
  QCOMPARE(window_->statusBar()->currentMessage(),
           qndv::gui::ResText(qndv::res::kSendCancelledStatus));
}

// close() is called when the transfer starts and must return false while the send runs. The window
// must then hide by itself within 20 seconds, after exactly one kCloseDuringSend message, with the
// send over and no job file left.
void SendTest::closingDuringASendWaitsForItsEnd() {
  StartPrinter();
  Open();
  AddFile(LargeFile());
  auto* ui = window_->UserInterface();
  bool closedAtOnce = true;
  connect(ui, &qndv::gui::WindowUserInterface::transferStarted, this,
          [&] { closedAtOnce = window_->close(); });
  window_->Print();
  QTRY_VERIFY_WITH_TIMEOUT(!window_->isVisible(), 20000);
  QVERIFY(!closedAtOnce);
  QCOMPARE(messages_.ids, QList<int>{qndv::res::kCloseDuringSend});
  QVERIFY(!window_->IsSending());
  QVERIFY(NoJobFileLeft());
}

// Each row chooses a settings entry by its text and an answer to the confirmation. Choosing the
// printer's own defaults leads to a second message, kNoSettingsToSend, and nothing stored.
void SendTest::sendSettings_data() {
  QTest::addColumn<QString>("settings");
  QTest::addColumn<bool>("answer");
  QTest::addColumn<QList<int>>("messages");
  QTest::addColumn<QStringList>("stored");
  QTest::newRow("a settings file") << "full" << true << QList<int>{qndv::res::kSendSettingsConfirm}
                                   << QStringList{"plt03p/SetupPrint.pjl"};
  QTest::newRow("not confirmed") << "full" << false << QList<int>{qndv::res::kSendSettingsConfirm}
                                 << QStringList{};
  QTest::newRow("the printer's own defaults")
      << qndv::gui::ResText(qndv::res::kDefaultSettingsName) << true
      << QList<int>{qndv::res::kSendSettingsConfirm, qndv::res::kNoSettingsToSend} << QStringList{};
}

// Copying full.prn into the PrinterSetting folder before Open makes "full" one of the choices. The
// QCOMPARE after setCurrentIndex fails if findText found no entry with the row's text.
void SendTest::sendSettings() {
  QFETCH(QString, settings);
  QFETCH(bool, answer);
  QFETCH(QList<int>, messages);
  QFETCH(QStringList, stored);
  std::filesystem::copy_file(std::string(QNDV_TEST_DATA) + "/jobcompose/full.prn",
                             folder_.Home() + "/PrinterSetting/full.prn",
                             std::filesystem::copy_options::overwrite_existing);
  StartPrinter({"--model", "FenmarkR410"});
  Open();
  auto* choice = qobject_cast<QComboBox*>(Control("settings"));
  choice->setCurrentIndex(choice->findText(settings));
  QCOMPARE(choice->currentText(), settings);
  messages_.answers = {answer};
  QTest::mouseClick(qobject_cast<QPushButton*>(Control("sendSettings")), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!window_->IsSending(), 20000);
  QCOMPARE(messages_.ids, messages);
  QCOMPARE(Stored(), stored);
  QVERIFY(NoJobFileLeft());
  QVERIFY(Control("sendSettings")->isEnabled());
}

// Rows for the firmware confirmation: declined, accepted, and accepted then cancelled once the
// upload starts.
void SendTest::firmwareIsSentAfterItsQuestion_data() {
  QTest::addColumn<bool>("answer");
  QTest::addColumn<bool>("cancel");  // Cancel pressed when the upload starts
  QTest::addColumn<QList<int>>("messages");
  QTest::newRow("yes") << true << false
                       << QList<int>{qndv::res::kFirmwareConfirm, qndv::res::kFirmwareInstalled};
  QTest::newRow("no") << false << false << QList<int>{qndv::res::kFirmwareConfirm};
  QTest::newRow("yes, then cancelled")
      << true << true << QList<int>{qndv::res::kFirmwareConfirm, qndv::res::kFirmwareCancelled};
}

// Turns on the firmware mode in the extension file: "FWInstMODE=" is 11 characters, so index at+11
// is the '0' that becomes '1'. The firmware file is a header followed by 64 bytes, or by
// kLargeFileBytes when the row cancels, so the upload lasts until Cancel is pressed. Here the
// window is never shown.
void SendTest::firmwareIsSentAfterItsQuestion() {
  QFETCH(bool, answer);
  QFETCH(bool, cancel);
  QFETCH(QList<int>, messages);
  // Firmware installation mode on.
  const std::string ini = folder_.Home() + "/QNDVExtensionFile.ini";
  std::string text = qndv::test::ReadFile(ini);
  if (const size_t at = text.find("FWInstMODE=0"); at != std::string::npos) text[at + 11] = '1';
  qndv::test::WriteFile(ini, text);
  const std::string firmware = files_ / "fw0210.pjl";
  qndv::test::WriteFile(
      firmware, "\x1b%-12345X@PJL UPGRADE\r\n" + std::string(cancel ? kLargeFileBytes : 64, 'f'));
  StartPrinter({"--model", "FenmarkR630"});
  app_ = std::make_unique<AppServices>();
  app_->firmwareInstallMode = true;
  window_ = std::make_unique<MainWindow>(*app_);
  qobject_cast<QSpinBox*>(Control("printerNumber"))->setValue(3);
  auto* choice = qobject_cast<QComboBox*>(Control("settings"));
  // In firmware mode the first settings entry must be the firmware settings name.
  QCOMPARE(choice->itemText(0), qndv::gui::ResText(qndv::res::kFirmwareSettingsName));
  choice->setCurrentIndex(0);
  AddFile(QString::fromStdString(firmware));
  messages_.answers = {answer};
  auto* ui = window_->UserInterface();
  if (cancel) {
    connect(ui, &qndv::gui::WindowUserInterface::transferStarted, ui,
            [ui] { PressCancel(ui->Progress()); });
  }
  window_->Print();
  QTRY_VERIFY_WITH_TIMEOUT(!window_->IsSending(), 20000);
  QCOMPARE(messages_.ids, messages);
  // The first message, the confirmation, must name the firmware file.
  QVERIFY(messages_.texts.first().contains("fw0210.pjl"));
  if (cancel) {
    QVERIFY(!WholeFileStored("plt03p/fw0210.pjl"));
  } else if (answer) {
    QCOMPARE(qndv::test::ReadFile(storage_ / "plt03p/fw0210.pjl"), qndv::test::ReadFile(firmware));
  } else {
    QCOMPARE(Stored(), QStringList());
  }
  QVERIFY(NoJobFileLeft());
}

void SendTest::unconvertiblePdfIsAskedAbout_data() {
  QTest::addColumn<bool>("answer");
  QTest::addColumn<QStringList>("stored");
  QTest::newRow("send the others") << true << QStringList{"plt03p/no-catalog.pdf.pjl"};
  QTest::newRow("send nothing") << false << QStringList{};
}

// The PDF is expected to fail conversion, with one kPdfNotConverted message naming it. Answering
// yes sends the remaining files; answering no stores nothing.
void SendTest::unconvertiblePdfIsAskedAbout() {
  QFETCH(bool, answer);
  QFETCH(QStringList, stored);
  StartPrinter();  // a printer without the PDF option: PDF files are converted
  Open();
  const std::string pdf = files_ / "no-catalog.pdf";
  std::filesystem::copy_file(std::string(QNDV_TEST_DATA) + "/pdf/no-catalog.pdf", pdf,
                             std::filesystem::copy_options::overwrite_existing);
  AddFile(QString::fromStdString(pdf));
  AddFile(Sample("floorplan.plt"));
  messages_.answers = {answer};
  window_->Print();
  QTRY_VERIFY_WITH_TIMEOUT(!window_->IsSending(), 20000);
  QCOMPARE(messages_.ids, QList<int>{qndv::res::kPdfNotConverted});
  QVERIFY(messages_.texts.first().contains("no-catalog.pdf"));
  QCOMPARE(Stored(), stored);
  QVERIFY(NoJobFileLeft());
}

void SendTest::privatePrintIsAskedAtPrintTime_data() {
  QTest::addColumn<bool>("confirm");
  QTest::newRow("confirmed") << true;
  QTest::newRow("cancelled") << false;
}

void SendTest::privatePrintIsAskedAtPrintTime() {
  QFETCH(bool, confirm);
  folder_.WriteUserConfig("[Printer Name]\n127.0.0.1 *=1\n\n[Owner Name]\nDrafting=\n");
  StartPrinter();
  Open();
  QCOMPARE(qobject_cast<QComboBox*>(Control("printer"))->currentText(), QString("127.0.0.1 *"));
  app_->privatePrint.timing = qndv::kPrivatePrintAskAtPrintTime;
  AddFile(Sample("floorplan.plt"));
  // The print-time dialog is answered as soon as it shows.
  bool asked = false;
  QTimer watch;
  // Polls every 1 ms for the active modal widget. Once it is a PrivatePrintDialog, the timer
  // either fills in an entered name and password and presses OK, or presses Cancel.
  connect(&watch, &QTimer::timeout, this, [&] {
    auto* dialog = qobject_cast<qndv::gui::PrivatePrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    asked = true;
    using qndv::test::Named;
    if (confirm) {
      Named<QComboBox>(dialog, qndv::res::kPrivateOwnerLabel)->setCurrentIndex(1);
      qndv::test::Type(Named<QLineEdit>(dialog, qndv::res::kUserNameLabel), "carol");
      qndv::test::Type(Named<QLineEdit>(dialog, qndv::res::kPasswordLabel), "9876");
      Named<QPushButton>(dialog, qndv::res::kOkButton)->click();
    } else {
      Named<QPushButton>(dialog, qndv::res::kCancelButton)->click();
    }
  });
  watch.start(1);
  window_->Print();
  QTRY_VERIFY_WITH_TIMEOUT(!window_->IsSending(), 20000);
  watch.stop();
  QVERIFY(asked);
  QVERIFY(NoJobFileLeft());
  // When confirmed, the job must carry the entered name, and the answered values must remain in
  // app_->privatePrint. When cancelled, nothing is stored, the entered name stays empty and
  // kPrivatePrintCancelled is shown.
  if (confirm) {
    const std::string job = qndv::test::ReadFile(storage_ / "plt03p/floorplan.plt.pjl");
    QVERIFY(job.find("@PJL SET JOBATTR = \"@JOAU=carol\"\n") != std::string::npos);
    // The values entered are the current ones from now on.
    QCOMPARE(app_->privatePrint.enteredUserName, std::string("carol"));
    QCOMPARE(app_->privatePrint.password, std::string("9876"));
    QVERIFY2(messages_.ids.isEmpty(), qPrintable(messages_.texts.join('\n')));
  } else {
    QCOMPARE(Stored(), QStringList());
    QVERIFY(app_->privatePrint.enteredUserName.empty());
    QCOMPARE(messages_.ids, QList<int>{qndv::res::kPrivatePrintCancelled});
  }
}

// An empty printer name and a model the printer refuses, each with the single message expected
// when the home page action is triggered.
void SendTest::webPageRefusals_data() {
  QTest::addColumn<QString>("printer");
  QTest::addColumn<int>("message");
  QTest::newRow("no printer") << "" << int(qndv::res::kNoPrinterForWebPage);
  QTest::newRow("a refused model") << "127.0.0.1" << int(qndv::res::kModelRefused);
}

// The simulator reports a model that is refused here; Print must stay enabled after the refusal.
void SendTest::webPageRefusals() {
  QFETCH(QString, printer);
  QFETCH(int, message);
  StartPrinter({"--model", "FenmarkK50"});
  Open();
  qobject_cast<QComboBox*>(Control("printer"))->setEditText(printer);
  window_->findChild<QAction*>("actionHomePage")->trigger();
  QCOMPARE(messages_.ids, QList<int>{message});
  QVERIFY(Control("print")->isEnabled());
}

// A web page command waits for a silent printer; the window stays alive, and closing it
// ends the question and then closes, without a message.
void SendTest::closingWhileAWebPageWaitsForThePrinter() {
  // The simulator never answers. A single-shot timer closes the window after 200 ms, while
  // trigger() is still waiting, and the time is measured around trigger().
  StartPrinter({"--silent"});
  Open();
  window_->show();
  QTimer::singleShot(200, window_.get(), [this] { window_->close(); });
  QElapsedTimer clock;
  clock.start();
  window_->findChild<QAction*>("actionHomePage")->trigger();
  // Well inside the query's own bound: the close ended it, not the printer.
  QVERIFY(clock.elapsed() < qndv::kStatusQueryTimeLimit.count() * 1000 / 2);
  QTRY_VERIFY(!window_->isVisible());
  QVERIFY2(messages_.ids.isEmpty(), qPrintable(messages_.texts.join('\n')));
}

// The .moc include is required because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(SendTest)
#include "SendTest.moc"
