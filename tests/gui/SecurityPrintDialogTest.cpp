// The security print dialog: what it shows, the job name source, the checks on OK with
// their messages.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "DialogTestSupport.h"
#include "WindowTestSupport.h"
#include "core/config/ResourceIds.h"
#include "gui/dialogs/SecurityPrintDialog.h"

using qndv::SecurityPrintSettings;
using qndv::gui::SecurityPrintDialog;
using qndv::test::Named;
using qndv::test::Type;
namespace res = qndv::res;

namespace {

// The security print dialog's controls, looked up by the resource ids of their labels. Found() is
// false when any of the six lookups gave a null pointer.
struct Controls {
  explicit Controls(QWidget* d)
      : userName(Named<QLineEdit>(d, res::kUserNameLabel)),
        pin(Named<QLineEdit>(d, res::kPinLabel)),
        jobNameSource(Named<QComboBox>(d, res::kJobNameSourceLabel)),
        jobName(Named<QLineEdit>(d, res::kJobNameLabel)),
        ok(Named<QPushButton>(d, res::kOkButton)),
        cancel(Named<QPushButton>(d, res::kCancelButton)) {}
  bool Found() const { return userName && pin && jobNameSource && jobName && ok && cancel; }
  QLineEdit* userName;
  QLineEdit* pin;
  QComboBox* jobNameSource;
  QLineEdit* jobName;
  QPushButton* ok;
  QPushButton* cancel;
};

// Builds a confirmed record (set 1). The brace list follows the member order set, user name, PIN,
// job name source, job name.
SecurityPrintSettings Set(const std::string& user, const std::string& pin, int source,
                          const std::string& jobName) {
  return {1, user, pin, source, jobName};
}

// Field-by-field comparison of all five members, used for both the accepted and the untouched
// records.
bool Same(const SecurityPrintSettings& a, const SecurityPrintSettings& b) {
  return a.set == b.set && a.userName == b.userName && a.pin == b.pin &&
         a.jobNameSource == b.jobNameSource && a.jobName == b.jobName;
}

}  // namespace

// Each slot builds a SecurityPrintDialog over a record the test owns and checks that record after
// OK or Cancel.
class SecurityPrintDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void checksOnOk_data();
  void checksOnOk();
  void opensWithTheCurrentValues();
  void opensEmptyWhenNothingIsSet();
  void fileNameAsJobNameForgetsTheTypedOne();
  void cancelChangesNothing();
  void everyControlHasItsOwnName();
};

// Each row types a user name and a PIN and presses OK; "message" is the expected resource id, or 0
// for acceptance. The rows show that the name refuses a space, a double quote and non-ASCII but
// accepts other punctuation. They also show that the PIN must be digits only, refused at 3 and
// accepted at 4 and 12.
void SecurityPrintDialogTest::checksOnOk_data() {
  QTest::addColumn<QString>("userName");
  QTest::addColumn<QString>("pin");
  QTest::addColumn<int>("message");
  QTest::newRow("no user name") << ""
                                << "1234" << res::kSecurityUserNameEmpty;
  QTest::newRow("space") << "a b"
                         << "1234" << res::kSecurityUserNameInvalid;
  QTest::newRow("double quote") << "a\"b"
                                << "1234" << res::kSecurityUserNameInvalid;
  QTest::newRow("beyond ASCII") << QString::fromUtf8("\xc3\xa9") << "1234"
                                << res::kSecurityUserNameInvalid;
  // The user name is checked before the PIN.
  QTest::newRow("both wrong") << ""
                              << "" << res::kSecurityUserNameEmpty;
  QTest::newRow("no PIN") << "alice"
                          << "" << res::kSecurityPinEmpty;
  QTest::newRow("PIN of 3") << "alice"
                            << "123" << res::kSecurityPinInvalid;
  QTest::newRow("PIN with a letter") << "alice"
                                     << "12a4" << res::kSecurityPinInvalid;
  QTest::newRow("PIN with a space") << "alice"
                                    << "12 45" << res::kSecurityPinInvalid;
  QTest::newRow("PIN of 4") << "alice"
                            << "1234" << 0;
  QTest::newRow("PIN of 12, punctuation in the name") << "a!~#"
                                                      << "123456789012" << 0;
}

// The record starts default. On refusal it must still equal a default record and the dialog stays
// visible. On acceptance it must equal Set(name, PIN, 0, ""), because the job name source is left
// at index 0 and no job name is typed.
void SecurityPrintDialogTest::checksOnOk() {
  QFETCH(QString, userName);
  QFETCH(QString, pin);
  QFETCH(int, message);
  SecurityPrintSettings current;
  SecurityPrintDialog dialog(current);
  dialog.show();
  Controls c(&dialog);
  QVERIFY(c.Found());
  qndv::test::MessageLog messages;
  Type(c.userName, userName);
  Type(c.pin, pin);
  QTest::mouseClick(c.ok, Qt::LeftButton);
  if (message != 0) {
    QCOMPARE(messages.ids, QList<int>{message});
    QVERIFY(dialog.isVisible());
    QVERIFY(Same(current, SecurityPrintSettings{}));
    return;
  }
  QVERIFY(messages.ids.empty());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(Same(current, Set(userName.toStdString(), pin.toStdString(), 0, "")));
}

// A confirmed record is shown as it is; job name source 1 leaves the job name field enabled.
void SecurityPrintDialogTest::opensWithTheCurrentValues() {
  SecurityPrintSettings current = Set("alice", "123456", 1, "Plans");
  SecurityPrintDialog dialog(current);
  Controls c(&dialog);
  QCOMPARE(c.userName->text(), QStringLiteral("alice"));
  QCOMPARE(c.pin->text(), QStringLiteral("123456"));
  QCOMPARE(c.jobNameSource->currentIndex(), 1);
  QCOMPARE(c.jobName->text(), QStringLiteral("Plans"));
  QVERIFY(c.jobName->isEnabled());
}

// With set cleared to 0, the dialog is expected to ignore the values in the record: empty fields,
// source 0 and a disabled job name.
void SecurityPrintDialogTest::opensEmptyWhenNothingIsSet() {
  // Values never confirmed are not shown, even when something is in them.
  SecurityPrintSettings current = Set("alice", "123456", 1, "Plans");
  current.set = 0;
  SecurityPrintDialog dialog(current);
  Controls c(&dialog);
  QVERIFY(c.userName->text().isEmpty() && c.pin->text().isEmpty() && c.jobName->text().isEmpty());
  QCOMPARE(c.jobNameSource->currentIndex(), 0);
  QVERIFY(!c.jobName->isEnabled());
}

// Switching the source back to 0 must disable and empty the job name, and returning to 1 must not
// bring "Plans" back. OK then stores only "Elevations", typed after the last switch, with source
// 1.
void SecurityPrintDialogTest::fileNameAsJobNameForgetsTheTypedOne() {
  SecurityPrintSettings current;
  SecurityPrintDialog dialog(current);
  dialog.show();
  Controls c(&dialog);
  c.jobNameSource->setCurrentIndex(1);
  QVERIFY(c.jobName->isEnabled());
  Type(c.jobName, "Plans");
  c.jobNameSource->setCurrentIndex(0);
  QVERIFY(!c.jobName->isEnabled());
  QVERIFY(c.jobName->text().isEmpty());
  c.jobNameSource->setCurrentIndex(1);
  QVERIFY(c.jobName->text().isEmpty());
  Type(c.jobName, "Elevations");
  Type(c.userName, "alice");
  Type(c.pin, "2468");
  QTest::mouseClick(c.ok, Qt::LeftButton);
  QVERIFY(Same(current, Set("alice", "2468", 1, "Elevations")));
}

// Changing the name and the source and then cancelling must leave the record exactly as
// constructed.
void SecurityPrintDialogTest::cancelChangesNothing() {
  SecurityPrintSettings current = Set("alice", "123456", 1, "Plans");
  SecurityPrintDialog dialog(current);
  dialog.show();
  Controls c(&dialog);
  Type(c.userName, "bob");
  c.jobNameSource->setCurrentIndex(0);
  QTest::mouseClick(c.cancel, Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY(Same(current, Set("alice", "123456", 1, "Plans")));
}

// Every control is expected to have its own name, and the window must have a title.
void SecurityPrintDialogTest::everyControlHasItsOwnName() {
  SecurityPrintSettings current;
  SecurityPrintDialog dialog(current);
  QCOMPARE(qndv::test::UnnamedOrRepeatedControls(&dialog), QStringList());
  QVERIFY(!dialog.windowTitle().isEmpty());
}

// The .moc include is required because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(SecurityPrintDialogTest)
#include "SecurityPrintDialogTest.moc"
