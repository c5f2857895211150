// The private print dialog in both modes: what it shows, what it enables, the checks on
// OK with their messages, and the record it stores.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "DialogTestSupport.h"
#include "WindowTestSupport.h"
#include "core/config/CRegistry.h"
#include "core/config/ResourceIds.h"
#include "core/config/SettingsKey.h"
#include "core/secureprint/LoginName.h"
#include "core/secureprint/PrivatePrintStore.h"
#include "gui/dialogs/PrivatePrintDialog.h"

using qndv::PrivatePrintSettings;
using qndv::gui::PrivatePrintDialog;
using qndv::test::Named;
using qndv::test::Type;
namespace res = qndv::res;

// Registers the dialog mode and the settings record with Qt's meta-type system. Without this, the
// QTest::addColumn and QFETCH calls below that carry these two types would not compile.
Q_DECLARE_METATYPE(PrivatePrintDialog::Mode)
Q_DECLARE_METATYPE(qndv::PrivatePrintSettings)

namespace {

// Short names for the two timing values. The rows and the expected records below use them: kStored
// means the values are kept for every print, and kAsk means the dialog asks at print time.
constexpr int kStored = qndv::kPrivatePrintUseStored;
constexpr int kAsk = qndv::kPrivatePrintAskAtPrintTime;

// Builds a record field by field, in the order set, name source, timing, entered name, password,
// daid. For example, Record(1, 1, kStored, "alice", "secret", "D1") is a confirmed record whose
// entered name "alice" is used for every print.
PrivatePrintSettings Record(int set, int source, int timing, const std::string& name,
                            const std::string& password, const std::string& daid) {
  PrivatePrintSettings s;
  s.set = set;
  s.userNameSource = source;
  s.timing = timing;
  s.enteredUserName = name;
  s.password = password;
  s.daid = daid;
  return s;
}

// The dialog's controls, found by the names a screen reader gives them.
struct Controls {
  // Each pointer is looked up with Named<T> and the resource id of the control's label. Found()
  // below is false as soon as any lookup gave a null pointer. Tests that call it before using the
  // pointers fail cleanly instead of dereferencing null.
  explicit Controls(QWidget* d)
      : source(Named<QComboBox>(d, res::kPrivateOwnerLabel)),
        userName(Named<QLineEdit>(d, res::kUserNameLabel)),
        password(Named<QLineEdit>(d, res::kPasswordLabel)),
        daid(Named<QLineEdit>(d, res::kDaidLabel)),
        useStored(Named<QRadioButton>(d, res::kPrivateUseStored)),
        ask(Named<QRadioButton>(d, res::kPrivateAskAtPrintTime)),
        ok(Named<QPushButton>(d, res::kOkButton)),
        cancel(Named<QPushButton>(d, res::kCancelButton)) {}
  // True only when all eight lookups succeeded.
  bool Found() const {
    return source && userName && password && daid && useStored && ask && ok && cancel;
  }
  QComboBox* source;
  QLineEdit* userName;
  QLineEdit* password;
  QLineEdit* daid;
  QRadioButton* useStored;
  QRadioButton* ask;
  QPushButton* ok;
  QPushButton* cancel;
};

// The login name the dialog is expected to show, disabled, whenever the owner source is index 0.
QString Login() { return QString::fromStdString(qndv::ShownLoginName()); }

// Reads the record back through a fresh CRegistry under the settings key, so a test sees what the
// dialog wrote to the user registry rather than the in-memory record. The load's return value is
// not checked, so only the contents of s are compared.
PrivatePrintSettings StoredRecord() {
  qndv::CRegistry registry;
  PrivatePrintSettings s;
  qndv::LoadPrivatePrintSettings(registry, qndv::GetSettingsKeyPath(), s);
  return s;
}

// Compares the same six fields Record sets, one by one. This lets tests check both the caller's
// record and the stored record against an expected one.
bool Same(const PrivatePrintSettings& a, const PrivatePrintSettings& b) {
  return a.set == b.set && a.userNameSource == b.userNameSource && a.timing == b.timing &&
         a.enteredUserName == b.enteredUserName && a.password == b.password && a.daid == b.daid;
}

}  // namespace

// Each slot builds a PrivatePrintDialog over a record the test owns and inspects that record after
// OK or Cancel. The dialog is expected to write into that record only on accepted input.
class PrivatePrintDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function and every data row. Pointing XDG_CONFIG_HOME at a new
  // temporary directory means registry writes never reach the real user configuration, and
  // StoredRecord starts empty. Replacing config_ deletes the previous directory.
  void init() {
    // Each case stores into a user registry of its own.
    config_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
  }

  void opensWithTheRecord_data();
  void opensWithTheRecord();
  void checksOnOk_data();
  void checksOnOk();
  void ownerChangeClearsThePasswordAndKeepsTheTypedName();
  void askingAtPrintTimeInTheSettingsKeepsNoPassword();
  void aScreenReaderChoosesTheTimingToo();
  void askingAtPrintTimeChangesOnlyTheMarkAtPrintTime();
  void settingsOkStoresTheRecordAndMakesItCurrent();
  void askingAtPrintTimeStoresNoPassword();
  void printTimeStartsEmptyAndStoresNothing();
  void cancelChangesNothing();
  void aRecordThatCannotBeStoredKeepsTheDialogOpen_data();
  void aRecordThatCannotBeStoredKeepsTheDialogOpen();
  void everyControlHasItsOwnName();

 private:
  // Keeps the current temporary directory alive until the next init or the end of the run;
  // destroying it removes the folder.
  std::unique_ptr<QTemporaryDir> config_;
};

// Each row is a record and the Settings-mode dialog state expected right after construction.
// "othersEnabled" covers the password, owner source and daid together, since the rows expect them
// to be enabled or disabled as one. For example, "stored, login name" expects source 0, Login()
// shown in a disabled name field, and "secret" editable.
void PrivatePrintDialogTest::opensWithTheRecord_data() {
  QTest::addColumn<PrivatePrintSettings>("record");
  QTest::addColumn<int>("source");
  QTest::addColumn<QString>("userName");
  QTest::addColumn<bool>("userNameEnabled");
  QTest::addColumn<QString>("password");
  QTest::addColumn<bool>("othersEnabled");
  QTest::addColumn<QString>("daid");
  QTest::addColumn<bool>("useStored");

  // A record with set 0 is expected to show the login name, an empty password and the ask timing,
  // with the other fields disabled.
  QTest::newRow("never set") << Record(0, 0, kAsk, "", "", "") << 0 << Login() << false << ""
                             << false << "" << false;
  // A record never confirmed is shown as a fresh start whatever it holds.
  QTest::newRow("never set, entered name and password")
      << Record(0, 1, kAsk, "alice", "secret", "D1") << 0 << Login() << false << "" << false << "D1"
      << false;
  // Confirmed and stored: the entered name, password and daid are shown, all editable, with "use
  // stored" checked.
  QTest::newRow("stored, entered name") << Record(1, 1, kStored, "alice", "secret", "D1") << 1
                                        << "alice" << true << "secret" << true << "D1" << true;
  // Source 0 shows the login name, not the stored "alice", and keeps the name field disabled while
  // the password stays editable.
  QTest::newRow("stored, login name") << Record(1, 0, kStored, "alice", "secret", "") << 0
                                      << Login() << false << "secret" << true << "" << true;
  // Asking at print time disables source, password and daid, but the daid text "D9" is still
  // shown.
  QTest::newRow("asked at print time")
      << Record(1, 0, kAsk, "", "", "D9") << 0 << Login() << false << "" << false << "D9" << false;
  // The answer of an earlier print is current, but no password is shown to be stored.
  QTest::newRow("asked, answered at a print") << Record(1, 1, kAsk, "bob", "9876", "D9") << 1
                                              << "bob" << false << "" << false << "D9" << false;
}

// The dialog is never shown. isEnabled and isChecked reflect only what the dialog set on its
// controls during construction. QTEST compares each value with the named column of the current
// row.
void PrivatePrintDialogTest::opensWithTheRecord() {
  QFETCH(PrivatePrintSettings, record);
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::Settings, record);
  Controls c(&dialog);
  QVERIFY(c.Found());
  // The combo index is the name source: 0 for the login name, 1 for an entered name.
  QTEST(c.source->currentIndex(), "source");
  QTEST(c.userName->text(), "userName");
  QTEST(c.userName->isEnabled(), "userNameEnabled");
  QTEST(c.password->text(), "password");
  QTEST(c.password->isEnabled(), "othersEnabled");
  QTEST(c.source->isEnabled(), "othersEnabled");
  QTEST(c.daid->isEnabled(), "othersEnabled");
  QTEST(c.daid->text(), "daid");
  QTEST(c.useStored->isChecked(), "useStored");
  // Exactly one of the two timing radio buttons must be checked.
  QCOMPARE(c.ask->isChecked(), !c.useStored->isChecked());
}

// Each row picks a mode, a timing and the field values, then presses OK. "message" is the resource
// id of the single message expected, or 0 when the dialog must accept. Several rows carry more
// than one fault, to pin the order of checks: name, then password, then daid.
void PrivatePrintDialogTest::checksOnOk_data() {
  QTest::addColumn<PrivatePrintDialog::Mode>("mode");
  QTest::addColumn<bool>("useStored");
  QTest::addColumn<int>("source");
  QTest::addColumn<QString>("userName");
  QTest::addColumn<QString>("password");
  QTest::addColumn<QString>("daid");
  QTest::addColumn<int>("message");

  const auto S = PrivatePrintDialog::Mode::Settings;
  const auto P = PrivatePrintDialog::Mode::PrintTime;
  // 31 ASCII letters plus one two-byte UTF-8 character make 32 characters but 33 bytes. The row
  // shows the name limit is counted in encoded bytes, not characters.
  const QString a31 = QString(31, 'a');
  QTest::newRow("empty name") << S << true << 1 << ""
                              << ""
                              << "" << res::kPrivateUserNameEmpty;
  QTest::newRow("only spaces") << S << true << 1 << "   "
                               << ""
                               << "" << res::kPrivateUserNameEmpty;
  QTest::newRow("double quote") << S << true << 1 << "a\"b"
                                << ""
                                << "" << res::kPrivateUserNameInvalid;
  QTest::newRow("33 bytes in 32 characters")
      << S << true << 1 << a31 + QString::fromUtf8("\xc3\xa9") << ""
      << "" << res::kPrivateUserNameInvalid;
  // The name is checked before the password, the password before the identifier.
  QTest::newRow("name before password") << S << true << 1 << "a\"b"
                                        << "abc"
                                        << "" << res::kPrivateUserNameInvalid;
  // A 3-character password is refused, while 12 characters (row "password of 12") are accepted.
  QTest::newRow("password of 3") << S << true << 1 << "alice"
                                 << "abc"
                                 << "" << res::kPrivatePasswordInvalid;
  // A password with a non-ASCII character is refused even though its length is otherwise accepted.
  QTest::newRow("password beyond ASCII")
      << S << true << 1 << "alice" << QString::fromUtf8("ab\xc3\xa9") << ""
      << res::kPrivatePasswordInvalid;
  // Source 0 leaves the name unchecked. A bad password and a bad daid together yield only the
  // password message.
  QTest::newRow("password before identifier")
      << S << true << 0 << ""
      << "abc" << QString::fromUtf8("D\xc3\xa9") << res::kPrivatePasswordInvalid;
  // With the password empty, the non-ASCII daid is the first fault found.
  QTest::newRow("identifier beyond ASCII")
      << S << true << 0 << ""
      << "" << QString::fromUtf8("D\xc3\xa9") << res::kPrivateDaidInvalid;
  // Login name, empty password and empty daid are accepted: an empty password is allowed.
  QTest::newRow("login name, no password") << S << true << 0 << ""
                                           << ""
                                           << "" << 0;
  QTest::newRow("all given, spaces allowed") << S << true << 1 << "Drafting Room"
                                             << "pass word"
                                             << "D-01 x" << 0;
  QTest::newRow("password of 12") << S << true << 0 << ""
                                  << "123456789012"
                                  << "" << 0;
  // Asked at print time, the settings hold nothing to check.
  QTest::newRow("settings, ask") << S << false << 0 << ""
                                 << ""
                                 << "" << 0;
  // At print time the values are checked whichever timing is chosen.
  QTest::newRow("print time, empty name") << P << false << 1 << ""
                                          << ""
                                          << "" << res::kPrivateUserNameEmpty;
  // In PrintTime mode, choosing the ask timing leaves the fields enabled, so the 2-character
  // password is still typed and refused.
  QTest::newRow("print time, short password") << P << false << 0 << ""
                                              << "12"
                                              << "" << res::kPrivatePasswordInvalid;
  // PrintTime with the stored timing: a daid made only of a non-ASCII character is refused.
  QTest::newRow("print time, stored timing, bad identifier")
      << P << true << 0 << ""
      << "" << QString::fromUtf8("\xc3\xa9") << res::kPrivateDaidInvalid;
  QTest::newRow("print time, valid") << P << false << 1 << "bob"
                                     << "9876"
                                     << "X" << 0;
}

// current starts default-constructed, and before keeps a copy so a refused OK can be shown to
// leave it untouched. show() is needed so the mouse clicks reach visible widgets and so isVisible
// afterwards means the dialog stayed open. The MessageLog must exist before OK is pressed to
// capture the message ids.
void PrivatePrintDialogTest::checksOnOk() {
  QFETCH(PrivatePrintDialog::Mode, mode);
  QFETCH(bool, useStored);
  QFETCH(int, source);
  QFETCH(QString, userName);
  QFETCH(QString, password);
  QFETCH(QString, daid);
  QFETCH(int, message);

  PrivatePrintSettings current;
  const PrivatePrintSettings before = current;
  PrivatePrintDialog dialog(mode, current);
  dialog.show();
  Controls c(&dialog);
  QVERIFY(c.Found());
  qndv::test::MessageLog messages;
  // The timing is chosen first because in Settings mode the ask button disables the fields. The
  // values are then typed only if the source combo is still enabled; row "settings, ask" types
  // nothing.
  QTest::mouseClick(useStored ? c.useStored : c.ask, Qt::LeftButton);
  if (c.source->isEnabled()) {
    c.source->setCurrentIndex(source);
    // The name is typed only for source 1; with source 0 the field shows the disabled login name.
    if (source == 1) Type(c.userName, userName);
    Type(c.password, password);
    Type(c.daid, daid);
  }
  QTest::mouseClick(c.ok, Qt::LeftButton);

  // Refusal path: exactly one message with the expected id, the dialog still open, and the record
  // identical to before.
  if (message != 0) {
    QCOMPARE(messages.ids, QList<int>{message});
    QVERIFY(dialog.isVisible());
    QVERIFY(Same(current, before));
    return;
  }
  QVERIFY(messages.ids.empty());
  // Acceptance path: the record becomes confirmed (set 1) and its timing follows the radio button.
  // The field values are compared only when they could be edited.
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(current.set, 1);
  QCOMPARE(current.timing, useStored ? kStored : kAsk);
  if (c.source->isEnabled()) {
    QCOMPARE(current.userNameSource, source);
    if (source == 1) QCOMPARE(QString::fromStdString(current.enteredUserName), userName);
    QCOMPARE(QString::fromStdString(current.password), password);
    QCOMPARE(QString::fromStdString(current.daid), daid);
  }
}

// Switching to the login name is expected to show Login() disabled and clear the password.
// Switching back to 1 is expected to restore "carol", the name typed before the switch rather than
// the record's "alice", and to clear the "1234" typed meanwhile.
void PrivatePrintDialogTest::ownerChangeClearsThePasswordAndKeepsTheTypedName() {
  PrivatePrintSettings current = Record(1, 1, kStored, "alice", "secret", "");
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::Settings, current);
  Controls c(&dialog);
  Type(c.userName, "carol");
  c.source->setCurrentIndex(0);
  QCOMPARE(c.userName->text(), Login());
  QVERIFY(!c.userName->isEnabled());
  QVERIFY(c.password->text().isEmpty());
  Type(c.password, "1234");
  c.source->setCurrentIndex(1);
  QCOMPARE(c.userName->text(), QStringLiteral("carol"));
  QVERIFY(c.userName->isEnabled());
  QVERIFY(c.password->text().isEmpty());
}

// In Settings mode, clicking "ask" must drop the record's "secret" and disable all four value
// controls. QVERIFY2 names the failing control by its accessible name. Clicking "use stored" again
// re-enables them.
void PrivatePrintDialogTest::askingAtPrintTimeInTheSettingsKeepsNoPassword() {
  PrivatePrintSettings current = Record(1, 1, kStored, "alice", "secret", "D1");
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::Settings, current);
  dialog.show();
  Controls c(&dialog);
  QTest::mouseClick(c.ask, Qt::LeftButton);
  QVERIFY(c.password->text().isEmpty());
  for (QWidget* w : {static_cast<QWidget*>(c.source), static_cast<QWidget*>(c.userName),
                     static_cast<QWidget*>(c.password), static_cast<QWidget*>(c.daid)}) {
    QVERIFY2(!w->isEnabled(), qPrintable(w->accessibleName()));
  }
  QTest::mouseClick(c.useStored, Qt::LeftButton);
  QVERIFY(c.source->isEnabled() && c.userName->isEnabled() && c.password->isEnabled() &&
          c.daid->isEnabled());
}

// The toggle is done through the accessibility action interface, not a mouse click. A failed
// QVERIFY inside the lambda returns only from the lambda, so the test records the failure and goes
// on.
void PrivatePrintDialogTest::aScreenReaderChoosesTheTimingToo() {
  // Assistive technology toggles a radio button without clicking it.
  PrivatePrintSettings current = Record(1, 1, kStored, "alice", "secret", "D1");
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::Settings, current);
  dialog.show();
  Controls c(&dialog);
  auto toggle = [](QWidget* w) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w);
    QVERIFY(button && button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  };
  toggle(c.ask);
  QVERIFY(c.ask->isChecked());
  QVERIFY(!c.password->isEnabled() && c.password->text().isEmpty());
  toggle(c.useStored);
  QVERIFY(c.useStored->isChecked());
  QVERIFY(c.password->isEnabled() && c.userName->isEnabled());
}

// In PrintTime mode, switching the timing to "ask" keeps the typed "1234" and leaves every value
// control enabled, unlike Settings mode.
void PrivatePrintDialogTest::askingAtPrintTimeChangesOnlyTheMarkAtPrintTime() {
  PrivatePrintSettings current;
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::PrintTime, current);
  dialog.show();
  Controls c(&dialog);
  QTest::mouseClick(c.useStored, Qt::LeftButton);
  Type(c.password, "1234");
  QTest::mouseClick(c.ask, Qt::LeftButton);
  QCOMPARE(c.password->text(), QStringLiteral("1234"));
  QVERIFY(c.ask->isChecked());
  QVERIFY(c.source->isEnabled() && c.password->isEnabled() && c.daid->isEnabled());
}

// After OK, the caller's record and the record read back from the registry must both equal the
// entered values, with set 1 and the stored timing.
void PrivatePrintDialogTest::settingsOkStoresTheRecordAndMakesItCurrent() {
  PrivatePrintSettings current;
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::Settings, current);
  dialog.show();
  Controls c(&dialog);
  QTest::mouseClick(c.useStored, Qt::LeftButton);
  c.source->setCurrentIndex(1);
  Type(c.userName, "alice");
  Type(c.password, "s3cret");
  Type(c.daid, "D-01");
  QTest::mouseClick(c.ok, Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));

  const PrivatePrintSettings expected = Record(1, 1, kStored, "alice", "s3cret", "D-01");
  QVERIFY(Same(current, expected));
  QVERIFY(Same(StoredRecord(), expected));
}

// Pressing OK without changes keeps the ask timing and the daid "D9" but empties the password
// taken from the record.
void PrivatePrintDialogTest::askingAtPrintTimeStoresNoPassword() {
  // The values answered at an earlier print are current; confirming the settings that ask
  // at every print must not keep that password.
  PrivatePrintSettings current = Record(1, 1, kAsk, "bob", "9876", "D9");
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::Settings, current);
  dialog.show();
  Controls c(&dialog);
  QTest::mouseClick(c.ok, Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(current.password.empty());
  QCOMPARE(current.timing, kAsk);
  QCOMPARE(current.daid, std::string("D9"));
}

// The record holds "bob" and "D1", yet in PrintTime mode the fields start empty and enabled, with
// "ask" checked. After OK the caller's record gets set 1, the record's timing, the typed name and
// password, and the untouched empty daid. The registry must still read as a default record, so
// nothing was written.
void PrivatePrintDialogTest::printTimeStartsEmptyAndStoresNothing() {
  PrivatePrintSettings current = Record(1, 1, kAsk, "bob", "", "D1");
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::PrintTime, current);
  dialog.show();
  Controls c(&dialog);
  QVERIFY(c.ask->isChecked());
  QVERIFY(c.userName->text().isEmpty() && c.password->text().isEmpty() && c.daid->text().isEmpty());
  QVERIFY(c.source->isEnabled() && c.userName->isEnabled() && c.password->isEnabled() &&
          c.daid->isEnabled());
  c.source->setCurrentIndex(0);
  QCOMPARE(c.userName->text(), Login());

  c.source->setCurrentIndex(1);
  Type(c.userName, "carol");
  Type(c.password, "9876");
  QTest::mouseClick(c.ok, Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(Same(current, Record(1, 1, kAsk, "carol", "9876", "")));
  QVERIFY(Same(StoredRecord(), PrivatePrintSettings{}));
}

// Runs in both modes in turn. Edits followed by Cancel must give a Rejected result, leave the
// caller's record equal to its copy, and leave the registry empty. The second pass shares the
// first pass's registry folder, which Cancel left empty.
void PrivatePrintDialogTest::cancelChangesNothing() {
  for (auto mode : {PrivatePrintDialog::Mode::Settings, PrivatePrintDialog::Mode::PrintTime}) {
    PrivatePrintSettings current = Record(1, 1, kStored, "alice", "secret", "D1");
    const PrivatePrintSettings before = current;
    PrivatePrintDialog dialog(mode, current);
    dialog.show();
    Controls c(&dialog);
    Type(c.userName, "carol");
    Type(c.password, "9876");
    QTest::mouseClick(c.cancel, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(Same(current, before));
    QVERIFY(Same(StoredRecord(), PrivatePrintSettings{}));
  }
}

// Two ways the record passes every field check but storing it fails, each with its own message id.
void PrivatePrintDialogTest::aRecordThatCannotBeStoredKeepsTheDialogOpen_data() {
  QTest::addColumn<bool>("registryWritable");
  QTest::addColumn<QString>("userName");
  QTest::addColumn<int>("message");
  // A full name, password and identifier make a record longer than its 99 bytes.
  QTest::newRow("too long") << true << QString(32, 'n') << res::kPrivatePrintRecordTooLong;
  // The name is short here; the failure comes only from the unwritable registry folder set up in
  // the test.
  QTest::newRow("registry not writable") << false << "alice" << res::kPrivatePrintNotStored;
}

void PrivatePrintDialogTest::aRecordThatCannotBeStoredKeepsTheDialogOpen() {
  QFETCH(bool, registryWritable);
  QFETCH(QString, userName);
  QFETCH(int, message);
  // A configuration folder below a plain file can never be made.
  if (!registryWritable) qputenv("XDG_CONFIG_HOME", "/dev/null/config");
  // The record starts with the ask timing. The test switches to "use stored" and fills every field
  // with values the checks accept: a 32-character name in the "too long" row, a 12-digit password
  // and a 32-character daid.
  PrivatePrintSettings current = Record(1, 0, kAsk, "", "", "");
  const PrivatePrintSettings before = current;
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::Settings, current);
  dialog.show();
  Controls c(&dialog);
  qndv::test::MessageLog messages;
  QTest::mouseClick(c.useStored, Qt::LeftButton);
  c.source->setCurrentIndex(1);
  Type(c.userName, userName);
  Type(c.password, "123456789012");
  Type(c.daid, QString(32, 'd'));
  QTest::mouseClick(c.ok, Qt::LeftButton);
  // Exactly one message is expected, the dialog stays open, and the caller's record is unchanged
  // although the field checks passed.
  QCOMPARE(messages.ids, QList<int>{message});
  QVERIFY(dialog.isVisible());
  QVERIFY(Same(current, before));
}

// For both modes, UnnamedOrRepeatedControls is expected to report nothing, and the window title
// must not be empty.
void PrivatePrintDialogTest::everyControlHasItsOwnName() {
  for (auto mode : {PrivatePrintDialog::Mode::Settings, PrivatePrintDialog::Mode::PrintTime}) {
    PrivatePrintSettings current;
    PrivatePrintDialog dialog(mode, current);
    QCOMPARE(qndv::test::UnnamedOrRepeatedControls(&dialog), QStringList());
    QVERIFY(!dialog.windowTitle().isEmpty());
  }
}

// QTEST_MAIN supplies main() with the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PrivatePrintDialogTest)
#include "PrivatePrintDialogTest.moc"
