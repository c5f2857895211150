// The edit and spin controls typed into key by key, as a user types: refused characters
// are dropped, the spins write their formats, the fraction spin steps from what it shows.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "gui/controls/FocusLossNotifier.h"
#include "gui/controls/FormatEdit.h"
#include "gui/controls/FractionSpinBox.h"
#include "gui/controls/LimitEditValidator.h"
#include "gui/controls/SpinBoxEx.h"
#include "gui/controls/TypingFilter.h"

using qndv::gui::FocusLossNotifier;
using qndv::gui::FormatEdit;
using qndv::gui::FractionSpinBox;
using qndv::gui::LimitEditValidator;
using qndv::gui::SpinBoxEx;
using qndv::gui::TypingFilter;

namespace {

// Types `text` into `target` key by key; characters beyond ASCII, which have no key of
// their own here, arrive as a key event carrying the character, as an input method sends.
void TypeKeys(QWidget* target, const QString& text) {
  // Characters are sent one at a time, so a validator or filter sees the text grow by one
  // character per key, just as it would for a user; QTest::keyClicks turns an ASCII character into
  // its key.
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(target, QString(c));
    } else {
      // Qt::Key_unknown with the character as the event's text means the widget can only take the
      // character from that text, as it would from an input method.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &press);
    }
  }
}

}  // namespace

// init runs before each test function and builds a fresh window with a vertical layout and one
// line edit, other_. Tests move the focus to other_ so that the control under test loses its focus
// the way it does when a user leaves it.
class EditControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    layout_ = new QVBoxLayout(window_.get());
    other_ = new QLineEdit(window_.get());
    other_->setAccessibleName(QStringLiteral("other"));
    layout_->addWidget(other_);
  }
  // Resetting window_ deletes every widget that Add put in its layout, since they are its
  // children, so no test sees the controls of another.
  void cleanup() { window_.reset(); }

  void limitEditDropsRefusedCharacters_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("mode 0 takes all") << 0 << QStringLiteral("a.b\u00e9") << "a.b\u00e9";
    QTest::newRow("mode 1 ASCII only") << 1 << QStringLiteral("a\u00e9b\u20ac.") << "ab.";
    QTest::newRow("mode 2 blocks the point") << 2 << QStringLiteral(".p.d.f\u00e9") << "pdf\u00e9";
  }
  // After typing, one Backspace must remove just the last shown character (for example "ab."
  // becomes "ab"), so the validator must not refuse a shorter text.
  void limitEditDropsRefusedCharacters() {
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto* edit = Add(new QLineEdit);
    edit->setValidator(new LimitEditValidator(mode, QLatin1Char('.'), edit));
    TypeKeys(edit, typed);
    QCOMPARE(edit->text(), shown);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), shown.chopped(1));
  }

  // Inserted text reaches the validator as one string, so "x.y", which holds the blocked point,
  // leaves the field empty rather than losing only the point. The static Accepts takes the mode
  // and the separator as arguments.
  void limitEditCheckIsOfferedForPastedText() {
    auto* edit = Add(new QLineEdit);
    edit->setValidator(new LimitEditValidator(2, QLatin1Char('.'), edit));
    edit->insert(QStringLiteral("x.y"));  // refused whole, as typing it would be
    QCOMPARE(edit->text(), QString());
    LimitEditValidator extension(2, QLatin1Char('.'));
    QVERIFY(extension.Accepts(QStringLiteral("pdf")));
    QVERIFY(!extension.Accepts(QStringLiteral("p.df")));
    // Mode 1 is given QChar() as the separator here, so only the characters beyond ASCII make it
    // refuse.
    QVERIFY(!LimitEditValidator::Accepts(QStringLiteral("caf\u00e9"), 1, QChar()));
    QVERIFY(LimitEditValidator::Accepts(QStringLiteral("cafe"), 1, QChar()));
  }

  // The filter lets only digits through as keys are typed: "-1.2a3 4+" keeps 1, 2, 3 and 4.
  // Backspace still works.
  void editWithSpinTakesDigitsOnly() {
    auto* edit = Add(new QLineEdit);
    TypingFilter::InstallEditWithSpin(edit);
    QTest::keyClicks(edit, QStringLiteral("-1.2a3 4+"));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("123"));
    // Pasted text is not filtered: the page checks it when it takes the value.
    edit->insert(QStringLiteral("x"));
    QCOMPARE(edit->text(), QStringLiteral("123x"));
  }

  // In "12.5." the second point is dropped, because the text already holds one.
  void formatEditTakesOnePoint() {
    auto* edit = Add(new FormatEdit);
    QTest::keyClicks(edit, QStringLiteral("12.5."));
    QCOMPARE(edit->text(), QStringLiteral("12.5"));
    // A point typed over a selection that holds the point replaces it.
    edit->setSelection(2, 2);
    // The selection starts at 2 and is 2 long, so it covers ".5"; the point typed replaces both,
    // leaving "12.".
    QTest::keyClicks(edit, QStringLiteral("."));
    QCOMPARE(edit->text(), QStringLiteral("12."));
    edit->clear();
    // With decimals switched off, '.', '-', 'x' and the blank are all dropped, so "1.5-x 2"
    // becomes "152".
    edit->SetAllowDecimal(false);
    QTest::keyClicks(edit, QStringLiteral("1.5-x 2"));
    QCOMPARE(edit->text(), QStringLiteral("152"));
  }

  // The first column is the text set into a "%d x %d mm" pattern edit. The second says whether
  // Validate accepts it, and the third is the number GetNumberInt should read (-1 where that read
  // must fail). A trailing "5" fails validation, yet 210 is still read; "2-10" fails both.
  void formatEditChecksItsPattern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("first");
    QTest::newRow("whole") << "210 x 297 mm" << true << 210;
    QTest::newRow("stops early") << "210 x 297" << true << 210;
    QTest::newRow("no blanks") << "210x297mm" << true << 210;
    QTest::newRow("sign inside") << "2-10 x 297 mm" << false << -1;
    QTest::newRow("text after") << "210 x 297 mm 5" << false << 210;
  }
  void formatEditChecksItsPattern() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, first);
    auto* edit = Add(new FormatEdit);
    edit->SetPattern(QStringLiteral("%d x %d mm"));
    edit->setText(text);
    QCOMPARE(edit->Validate(), valid);
    // The number starts at -1, so a read that leaves it untouched can still be told apart.
    int number = -1;
    QCOMPARE(edit->GetNumberInt(number), first >= 0);
    if (first >= 0) QCOMPARE(number, first);
  }

  // SetPosition returns the position it actually took. With no range set, 40000 comes back as
  // 32767 and -40000 as -32767, and each is written through the "%d mm" format.
  void spinBoxWritesItsFormatAndClamps() {
    auto* spin = Add(new SpinBoxEx);
    spin->SetFormat(QStringLiteral("%d mm"));
    QCOMPARE(spin->SetPosition(40000), 32767);
    QCOMPARE(spin->text(), QStringLiteral("32767 mm"));
    QCOMPARE(spin->SetPosition(-40000), -32767);
    QCOMPARE(spin->text(), QStringLiteral("-32767 mm"));
    // The range is narrowed while the position is -32767, so the position is moved into the range,
    // to 0.
    spin->SetRange(0, 100);
    QCOMPARE(spin->GetPosition(), 0);
    QVERIFY(spin->IsInRange(100));
    QVERIFY(!spin->IsInRange(101));
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->text(), QStringLiteral("1 mm"));
  }

  // Ctrl+A selects the whole text so that what is typed replaces it; '-', '.' and 'x' are dropped,
  // leaving 42.
  void spinBoxTypingTakesDigitsAndHoldsTheRange() {
    auto* spin = Add(new SpinBoxEx);
    spin->SetRange(0, 100);
    ShowAndFocus(spin);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("-4.x2"));
    QCOMPARE(spin->text(), QStringLiteral("42"));
    QCOMPARE(spin->GetPosition(), 42);
    QTest::keyClicks(spin, QStringLiteral("0"));  // 420: beyond the range
    // The typed 420 stays in the field while typing; only when the focus leaves is it clamped to
    // the range maximum of 100. QTRY_VERIFY waits for the focus change, which arrives by events.
    other_->setFocus();
    QTRY_VERIFY(!spin->hasFocus());
    QCOMPARE(spin->GetPosition(), 100);
    QCOMPARE(spin->text(), QStringLiteral("100"));
  }

  // The range is 0 to 2 with steps of 0.5, starting at 1.8. Up gives 2.0 rather than 2.3, because
  // the step stops at the maximum, and a second up stays there. Five downs from 2.0 go 1.5, 1.0,
  // 0.5, 0.0 and then stay at 0.0.
  void fractionSpinStopsAtItsRange() {
    auto* spin = HalfSteps(1.8);
    QCOMPARE(spin->text(), QStringLiteral("1.8"));
    ClickArrow(spin, QStyle::SC_SpinBoxUp);
    QCOMPARE(spin->GetValue(), 2.0);
    QCOMPARE(spin->text(), QStringLiteral("2.0"));
    ClickArrow(spin, QStyle::SC_SpinBoxUp);
    QCOMPARE(spin->text(), QStringLiteral("2.0"));
    for (int i = 0; i < 5; ++i) ClickArrow(spin, QStyle::SC_SpinBoxDown);
    QCOMPARE(spin->text(), QStringLiteral("0.0"));
  }

  // The spin starts at 0.5, but each arrow steps from the text typed into it. "1.2" up gives 1.7,
  // "0.3" down stops at 0.0, and "9" down gives 1.5, i.e. 2.0 minus 0.5 after clamping. "a1-"
  // keeps only 1, and up gives 1.5.
  void fractionSpinStepsFromTheShownText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("up from typed") << "1.2" << int(Qt::Key_Up) << "1.7";
    QTest::newRow("down from typed") << "0.3" << int(Qt::Key_Down) << "0.0";
    QTest::newRow("typed beyond") << "9" << int(Qt::Key_Down) << "1.5";
    QTest::newRow("second point dropped") << "1.2.1" << int(Qt::Key_Up) << "1.7";
    QTest::newRow("letters dropped") << "a1-" << int(Qt::Key_Up) << "1.5";
  }
  void fractionSpinStepsFromTheShownText() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    auto* spin = HalfSteps(0.5);
    ShowAndFocus(spin);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key(key));
    QCOMPARE(spin->text(), shown);
  }

  // The range is 25 to 400 in steps of 0.1. When the spin is left, the typed 1000 is clamped to
  // 400.0, and valueChanged fires once for it. The "%#.1f" format gives one decimal place.
  void fractionSpinTakesTypedTextWhenLeft() {
    auto* spin = Add(new FractionSpinBox);
    spin->SetFormat(QStringLiteral("%#.1f"));
    spin->SetStep(0.1);
    spin->SetRange(25.0, 400.0);
    spin->SetValue(100);
    QSignalSpy changed(spin, &FractionSpinBox::valueChanged);
    ShowAndFocus(spin);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("1000"));
    other_->setFocus();
    QTRY_VERIFY(!spin->hasFocus());
    QCOMPARE(spin->text(), QStringLiteral("400.0"));
    QCOMPARE(spin->GetValue(), 400.0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(spin->DecimalPlaces(), 1);
  }

  // The callback runs once on focus loss and reads the field's text at that moment, here the "12"
  // just typed.
  void focusLossTellsTheOwner() {
    auto* edit = Add(new QLineEdit);
    int calls = 0;
    QString seen;
    FocusLossNotifier::Install(edit, [&] {
      ++calls;
      seen = edit->text();
    });
    ShowAndFocus(edit);
    QTest::keyClicks(edit, QStringLiteral("12"));
    other_->setFocus();
    QTRY_COMPARE(calls, 1);
    QCOMPARE(seen, QStringLiteral("12"));
  }

  // Each of the three custom controls keeps the accessible name it is given, so a dialog can name
  // them for a screen reader.
  void everyControlTakesAnAccessibleName() {
    QWidget* controls[] = {Add(new FormatEdit), Add(new SpinBoxEx), Add(new FractionSpinBox)};
    int n = 0;
    for (QWidget* w : controls) {
      w->setAccessibleName(QStringLiteral("control %1").arg(++n));
      QCOMPARE(w->accessibleName(), QStringLiteral("control %1").arg(n));
    }
  }

 private:
  // addWidget reparents w to window_, so cleanup deletes it with the window; the pointer returned
  // is not owned by the caller.
  template <class W>
  W* Add(W* w) {
    layout_->addWidget(w);
    return w;
  }

  // A widget takes the keyboard focus only in a shown, active window; QTRY_VERIFY waits until the
  // focus event has arrived.
  void ShowAndFocus(QWidget* w) {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
  }

  // These settings make a spin with range 0 to 2, steps of 0.5 and one decimal, which several
  // tests share.
  FractionSpinBox* HalfSteps(double value) {
    auto* spin = Add(new FractionSpinBox);
    spin->SetFormat(QStringLiteral("%.1f"));
    spin->SetStep(0.5);
    spin->SetRange(0, 2);
    spin->SetValue(value);
    return spin;
  }

  // Clicks the spin's upper or lower arrow where the style draws it.
  void ClickArrow(FractionSpinBox* spin, QStyle::SubControl arrow) {
    // The option is filled from the spin as for painting, with both arrows present and enabled, so
    // the style returns the rectangle it draws the chosen arrow in.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    const QRect where = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
    // An invalid rectangle means the style placed no such arrow; the test stops here instead of
    // clicking somewhere else.
    QVERIFY(where.isValid());
    QTest::mouseClick(spin, Qt::LeftButton, {}, where.center());
  }

  // window_ owns every widget of a test; layout_ and other_ are owned by it and rebuilt in init.
  std::unique_ptr<QWidget> window_;
  QVBoxLayout* layout_ = nullptr;
  QLineEdit* other_ = nullptr;
};

QTEST_MAIN(EditControlsTest)
#include "EditControlsTest.moc"
