/*
 * Drives the options property sheet through QtTest. Each test starts from a fresh copy of the
 * program folder, holding the user config and extension files from the source tree's data folder,
 * then shows a new sheet and clears the message log. Buttons that open a modal input dialog are
 * answered by a zero-delay timer queued before the click; it finds the active modal widget and
 * runs an InputAnswer on it. Checks read the written ini files back as text and compare recorded
 * message ids, so the order of entries within each section matters. The last test uses the same
 * pattern one level up, answering the sheet itself from the main window.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "WindowTestSupport.h"
#include "core/config/ConfigValues.h"
#include "core/config/ResourceIds.h"
#include "gui/app/AppServices.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/options/InputExtension.h"
#include "gui/options/NameListPage.h"
#include "gui/options/OptionsSheet.h"

using qndv::gui::CInputExtension;
using qndv::gui::COptionsPSheet;
namespace res = qndv::res;

namespace {

// The private-print marker of this test's Res.ini, unlike the stored " *".
constexpr const char* kResStrings = "653=<private>\n";

// What the test does with the next input dialog once it shows.
using InputAnswer = std::function<void(CInputExtension*)>;

// Types `text` (and sets the private print box) and presses OK.
InputAnswer Enter(const QString& text, bool privatePrint = false) {
  // Captures the text and flag by value because the lambda runs later from a timer, after Enter
  // has returned.
  return [text, privatePrint](CInputExtension* input) {
    qndv::test::Type(input->Field(), text);
    input->SetPrivatePrint(privatePrint);
    // Pressing OK rather than calling accept goes the way a user would. A refused entry leaves the
    // dialog visible, which AnswerNextInput then handles.
    QTest::mouseClick(qndv::test::Named<QPushButton>(input, res::kOkButton), Qt::LeftButton);
  };
}

}  // namespace

// Each private slot is a QtTest test function, run between init and cleanup. sheet_ is rebuilt for
// every test, while folder_ and messages_ live as long as the test object.
class OptionsSheetTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pagesInOrderAndThreeForTheDemoEdition();
  void everyControlHasItsOwnName();
  void inputDialogRefusesPerModeAndStaysOpen();
  void extensionPageAppliesDataFormat();
  void ownerPageAppliesOwnerName();
  void printerEntryIsWrittenWhenAddedAndAppliedInOrder();
  void pdfPageAppliesBothConditions();
  void failedWriteKeepsThePageOpenWithItsValues();
  void returnIsSwallowed();
  void mainWindowRefillsItsListsAfterTheSheet();

 private:
  // Answers the next input dialog with `answer`; `shown` gets its caption.
  void AnswerNextInput(InputAnswer answer);
  // Looks the button up inside the named page, so names that several pages share, such as add,
  // edit and delete, pick the one on that page.
  void Click(const char* page, const char* button);
  template <class T>
  T* On(const char* page, const char* name) {
    // Finds the page by object name first, then the control within it. A missing page or control
    // stops the whole run through qFatal, because callers use the result at once.
    auto* p = sheet_->findChild<QWidget*>(QString::fromLatin1(page));
    T* child = p ? p->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!child) qFatal("no control %s on %s", name, page);
    return child;
  }
  // Tests check the files both before and after this click, to show that edits are held until
  // Apply.
  void Apply() { QTest::mouseClick(sheet_->findChild<QPushButton*>("apply"), Qt::LeftButton); }
  std::string UserConfig() const {
    // Reads the file fresh on each call, so a check sees what is on disk at that moment.
    return qndv::test::ReadFile(folder_.Home() + "/QNDVUserConfig.ini");
  }
  std::string ExtensionFile() const {
    return qndv::test::ReadFile(folder_.Home() + "/QNDVExtensionFile.ini");
  }

  qndv::test::ProgramFolderCopy folder_{kResStrings};
  // Collects shown message ids and texts. Tests clear it before each step whose messages they
  // count.
  qndv::test::MessageLog messages_;
  std::unique_ptr<COptionsPSheet> sheet_;
  // Title of the last input dialog answered, set inside the timer callback.
  QString inputCaption_;
};

void OptionsSheetTest::init() {
  // QNDV_SOURCE_DIR is joined to "/data/" by literal concatenation, so it must expand to a string
  // literal.
  const std::string data = QNDV_SOURCE_DIR "/data/";
  folder_.WriteUserConfig(qndv::test::ReadFile(data + "QNDVUserConfig.ini"));
  qndv::test::WriteFile(folder_.Home() + "/QNDVExtensionFile.ini",
                        qndv::test::ReadFile(data + "QNDVExtensionFile.ini"));
  // "EN" with true gives all four pages. The first test shows that a demo edition name drops one
  // page, and false disables the PDF choices.
  sheet_ = std::make_unique<COptionsPSheet>("EN", true);
  sheet_->show();
  // Waits until the window is exposed so that later mouse clicks reach laid-out widgets.
  QVERIFY(QTest::qWaitForWindowExposed(sheet_.get()));
  // Cleared after showing, so messages from setup are not counted against a test.
  messages_.Clear();
}

void OptionsSheetTest::cleanup() { sheet_.reset(); }

void OptionsSheetTest::AnswerNextInput(InputAnswer answer) {
  // Queued before the click that opens the dialog. The click does not return while the dialog is
  // up, so the answer has to come from this timer, which looks up the dialog as the active modal
  // widget.
  QTimer::singleShot(0, this, [this, answer] {
    auto* input = qobject_cast<CInputExtension*>(QApplication::activeModalWidget());
    if (!input) qFatal("no input dialog");
    inputCaption_ = input->windowTitle();
    answer(input);
    // A refused OK leaves the dialog open. Rejecting it lets the pending click return so the test
    // can go on.
    if (input->isVisible()) input->reject();  // refused: it stayed open
  });
}

void OptionsSheetTest::Click(const char* page, const char* button) {
  QTest::mouseClick(On<QPushButton>(page, button), Qt::LeftButton);
}

void OptionsSheetTest::pagesInOrderAndThreeForTheDemoEdition() {
  QTabWidget* tabs = sheet_->Tabs();
  // The demo edition check below relies on the PDF page being the fourth and last tab.
  QCOMPARE(tabs->count(), 4);
  const int titles[] = {res::kFormatExtensionsPage, res::kOwnerNamesPage, res::kPrinterNamesPage,
                        res::kPdfConversionPage};
  for (int i = 0; i < 4; ++i) QCOMPARE(tabs->tabText(i), qndv::gui::ResText(titles[i]));
  QVERIFY(On<QRadioButton>("pdfConversionPage", "convertAll")->isEnabled());

  // With the demo edition name there are three tabs, and the printer page moves up to index 2
  // because the PDF page is gone.
  COptionsPSheet demo("TC_DMO_EN", true);
  QCOMPARE(demo.Tabs()->count(), 3);
  QCOMPARE(demo.Tabs()->tabText(2), qndv::gui::ResText(res::kPrinterNamesPage));

  COptionsPSheet noPdf("EN", false);
  // Without PDF the page still holds its four radio buttons, all disabled.
  for (auto* radio : noPdf.findChildren<QRadioButton*>()) QVERIFY(!radio->isEnabled());
  QCOMPARE(noPdf.findChildren<QRadioButton*>().size(), 4);
}

void OptionsSheetTest::everyControlHasItsOwnName() {
  // The helper must return an empty list, meaning every control has a distinct name.
  QCOMPARE(qndv::test::UnnamedOrRepeatedControls(sheet_.get()), QStringList());
  for (auto* list : sheet_->findChildren<QListWidget*>())
    QVERIFY(!list->accessibleName().isEmpty());
  // The printer name label with true gives the private print box, while the owner dialog below has
  // none.
  CInputExtension input(qndv::EntryKind::PrinterName, res::kPrinterNameCaption,
                        res::kPrinterNameLabel, true);
  QCOMPARE(qndv::test::UnnamedOrRepeatedControls(&input), QStringList());
  QVERIFY(input.PrivatePrintBox() != nullptr);
  CInputExtension owner(qndv::EntryKind::OwnerName, res::kOwnerNameCaption, res::kOwnerNameLabel,
                        false);
  QVERIFY(owner.PrivatePrintBox() == nullptr);  // only with the printer name label
  QCOMPARE(owner.windowTitle(),
           qndv::gui::ResFormat(res::kOwnerNameCaption, {qndv::gui::ResText(res::kEditWord)}));
}

void OptionsSheetTest::inputDialogRefusesPerModeAndStaysOpen() {
  struct Case {
    qndv::EntryKind mode;
    const char* text;
    int id;
  };
  // Text is set directly, bypassing the typing filter, so only the check in accept stands between
  // it and the list. An id of 0 expects no message and a closed dialog.
  const Case cases[] = {
      {qndv::EntryKind::Extension, "p.lt", res::kExtensionRefusedCharacter},  // pasted
      {qndv::EntryKind::Extension, "p=lt", res::kExtensionRefusedCharacter},
      {qndv::EntryKind::OwnerName, "Ann \"A\"", res::kNameRefusedCharacter},
      {qndv::EntryKind::OwnerName, "a[b", res::kNameRefusedCharacter},
      {qndv::EntryKind::PrinterName, "host;2", res::kNameRefusedCharacter},
      {qndv::EntryKind::PrinterName, "plotter\"1\"", 0},  // a double quote is fine here
      {qndv::EntryKind::OwnerName, "a.b", 0},
  };
  for (const Case& c : cases) {
    messages_.Clear();
    CInputExtension input(c.mode, res::kExtensionCaption, res::kExtensionLabel, true);
    input.show();
    input.SetText(QString::fromUtf8(c.text));  // past the typing filter, as a paste
    input.accept();
    QCOMPARE(messages_.ids, c.id ? QList<int>{c.id} : QList<int>{});
    QCOMPARE(input.isVisible(), c.id != 0);
    // A refused entry stays in the field, selected, so the user can retype it.
    if (c.id) QCOMPARE(input.Field()->selectedText(), QString::fromUtf8(c.text));
  }
  // A dot typed into the extension field is dropped as it is typed.
  CInputExtension ext(qndv::EntryKind::Extension, res::kExtensionCaption, res::kExtensionLabel,
                      true);
  ext.show();
  QTest::keyClicks(ext.Field(), "p.l.t");
  QCOMPARE(ext.Text(), QString("plt"));
}

void OptionsSheetTest::extensionPageAppliesDataFormat() {
  auto* formats = On<QComboBox>("formatExtensionsPage", "formats");
  auto* extensions = On<QListWidget>("formatExtensionsPage", "extensions");
  // From the data file: HPGL is listed first with two extensions, and TIFF6 starts with tif.
  QCOMPARE(formats->itemText(0), QString("HPGL"));
  QCOMPARE(extensions->count(), 2);  // hpgl.gl
  formats->setCurrentIndex(formats->findText("TIFF6"));
  QCOMPARE(extensions->item(0)->text(), QString("tif"));
  extensions->setCurrentRow(0);
  // Another format lists plt: 212, whatever the case.
  AnswerNextInput(Enter("PLT"));
  Click("formatExtensionsPage", "edit");
  QCOMPARE(messages_.ids, QList<int>{res::kExtensionAlreadyListed});
  QCOMPARE(inputCaption_,
           qndv::gui::ResFormat(res::kExtensionCaption, {qndv::gui::ResText(res::kEditWord)}));
  QVERIFY(!sheet_->findChild<QPushButton*>("apply")->isEnabled());
  messages_.Clear();
  AnswerNextInput(Enter("tf6"));
  Click("formatExtensionsPage", "edit");
  QVERIFY(messages_.ids.isEmpty());
  QCOMPARE(extensions->item(0)->text(), QString("tf6"));
  extensions->setCurrentRow(1);
  Click("formatExtensionsPage", "delete");
  QCOMPARE(extensions->count(), 1);
  // The file still holds the old TIFF6 line until Apply.
  QVERIFY(ExtensionFile().find("TIFF6=tif.tiff\n") != std::string::npos);  // not before Apply
  Apply();
  const std::string file = ExtensionFile();
  // tif was edited to tf6 and tiff deleted, giving TIFF6=tf6. The neighbouring lines and the
  // [FWInst] section are kept as they were.
  QVERIFY2(file.find("HPGL2=plt.hpg.hp2.hgl\nTIFF6=tf6\nCALS=") != std::string::npos, file.c_str());
  QVERIFY(file.find("[FWInst]") != std::string::npos);
  QVERIFY(!sheet_->findChild<QPushButton*>("apply")->isEnabled());
}

void OptionsSheetTest::ownerPageAppliesOwnerName() {
  auto* names = On<QListWidget>("ownerNamesPage", "names");
  AnswerNextInput(Enter("Ann Lee"));
  Click("ownerNamesPage", "add");
  AnswerNextInput(Enter("Bob"));
  Click("ownerNamesPage", "add");
  // The duplicate check ignores case: "ann lee" is refused against "Ann Lee".
  AnswerNextInput(Enter("ann lee"));
  Click("ownerNamesPage", "add");
  QCOMPARE(messages_.ids, QList<int>{res::kOwnerAlreadyListed});
  QCOMPARE(names->count(), 2);
  messages_.Clear();
  AnswerNextInput(Enter("Ann \"A\""));  // refused in the dialog, which stays open
  Click("ownerNamesPage", "add");
  QCOMPARE(messages_.ids, QList<int>{res::kNameRefusedCharacter});
  QCOMPARE(inputCaption_,
           qndv::gui::ResFormat(res::kOwnerNameCaption, {qndv::gui::ResText(res::kAddWord)}));
  // Row 1 is Bob, so editing it to Cy gives Ann Lee then Cy once applied.
  names->setCurrentRow(1);
  AnswerNextInput(Enter("Cy"));
  Click("ownerNamesPage", "edit");
  QVERIFY(UserConfig().find("Ann Lee=") == std::string::npos);  // not before Apply
  Apply();
  QVERIFY2(UserConfig().find("[Owner Name]\nAnn Lee=\nCy=\n") != std::string::npos,
           UserConfig().c_str());
  // Deleting every name leaves the section, empty.
  names->setCurrentRow(0);
  Click("ownerNamesPage", "delete");
  Click("ownerNamesPage", "delete");
  QCOMPARE(names->count(), 0);
  // OK writes and closes. The emptied section stays, followed directly by the blank line before
  // the next section.
  QTest::mouseClick(sheet_->findChild<QPushButton*>("ok"), Qt::LeftButton);
  QVERIFY(!sheet_->isVisible());
  QVERIFY2(UserConfig().find("[Owner Name]\n\n[Convert Print]") != std::string::npos,
           UserConfig().c_str());
}

void OptionsSheetTest::printerEntryIsWrittenWhenAddedAndAppliedInOrder() {
  auto* names = On<QListWidget>("printerNamesPage", "names");
  // Printer names are written as soon as they are added, in the order added. The list shows the
  // newest first.
  AnswerNextInput(Enter("plotter-1"));
  Click("printerNamesPage", "add");
  AnswerNextInput(Enter("10.0.0.7", true));
  Click("printerNamesPage", "add");
  QCOMPARE(inputCaption_,
           qndv::gui::ResFormat(res::kPrinterNameCaption, {qndv::gui::ResText(res::kAddWord)}));
  // Written at once, before any Apply, the private one with "1".
  QVERIFY2(
      UserConfig().find("[Printer Name]\nplotter-1=0\n10.0.0.7<private>=1\n") != std::string::npos,
      UserConfig().c_str());
  QCOMPARE(names->item(0)->text(), QString("10.0.0.7<private>"));  // newest first
  QCOMPARE(names->currentRow(), 0);
  // The duplicate check ignores case here too, refusing "PLOTTER-1" against "plotter-1".
  AnswerNextInput(Enter("PLOTTER-1"));
  Click("printerNamesPage", "add");
  QCOMPARE(messages_.ids, QList<int>{res::kPrinterAlreadyListed});
  // Editing shows the host with the box checked; clearing the box takes the marker off.
  bool checked = false;
  QString shown;
  AnswerNextInput([&](CInputExtension* input) {
    shown = input->Text();
    checked = input->PrivatePrint();
    // Enter is reused inside a custom answer: it records what the dialog showed, then types the
    // plain host with the box cleared.
    Enter("10.0.0.7", false)(input);
  });
  Click("printerNamesPage", "edit");
  QCOMPARE(shown, QString("10.0.0.7"));
  QVERIFY(checked);
  QCOMPARE(names->item(0)->text(), QString("10.0.0.7"));
  Apply();
  // After Apply the section follows the list order, newest first, and the edited entry now carries
  // 0.
  QVERIFY2(UserConfig().find("[Printer Name]\n10.0.0.7=0\nplotter-1=0\n\n") != std::string::npos,
           UserConfig().c_str());
}

void OptionsSheetTest::pdfPageAppliesBothConditions() {
  sheet_->Tabs()->setCurrentIndex(3);
  // Processing events lets the newly shown page lay out, so the radio heights used below are real.
  QCoreApplication::processEvents();  // the page is laid out when it shows
  QVERIFY(On<QRadioButton>("pdfConversionPage", "convertAll")->isChecked());
  QVERIFY(On<QRadioButton>("pdfConversionPage", "errorAsk")->isChecked());
  // A radio button takes a click on its circle or text, not beyond: clicked near its start.
  for (const char* choice : {"convertNewer", "errorSkip"}) {
    auto* radio = On<QRadioButton>("pdfConversionPage", choice);
    // Clicks 4 pixels in, halfway down.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
  }
  Apply();
  QVERIFY2(UserConfig().find("ConvertCondition=1\n") != std::string::npos, UserConfig().c_str());
  QVERIFY2(UserConfig().find("ErrorCondition=1\n") != std::string::npos, UserConfig().c_str());
  // Reading back through ReadNumber gives the same 1 that was written as text.
  QCOMPARE(qndv::ReadNumber(qndv::ConfigId::ConvertCondition), 1);
}

void OptionsSheetTest::failedWriteKeepsThePageOpenWithItsValues() {
  AnswerNextInput(Enter("Ann"));
  Click("ownerNamesPage", "add");
  sheet_->Tabs()->setCurrentIndex(0);
  {
    // The program folder is gone when OK is pressed.
    qndv::test::ScopedEnv gone("QNDV_HOME", folder_.Home() + "/gone/");
    QTest::mouseClick(sheet_->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCOMPARE(messages_.ids, QList<int>{res::kConfigFileNotWritten});
    QVERIFY2(messages_.texts.first().contains("No such file or directory"),
             qPrintable(messages_.texts.first()));
    QVERIFY(messages_.texts.first().contains("/gone/QNDVUserConfig.ini"));
  }
  QVERIFY(sheet_->isVisible());
  // Tab 0 was current when OK was pressed, yet the sheet now shows the owner page, the page whose
  // values could not be written.
  QCOMPARE(sheet_->Tabs()->currentWidget()->objectName(), QString("ownerNamesPage"));
  QCOMPARE(On<QListWidget>("ownerNamesPage", "names")->item(0)->text(), QString("Ann"));
  // Apply stays enabled because the owner change is still unsaved.
  QVERIFY(sheet_->findChild<QPushButton*>("apply")->isEnabled());
  // With the folder back, OK writes and closes.
  QTest::mouseClick(sheet_->findChild<QPushButton*>("ok"), Qt::LeftButton);
  QVERIFY(!sheet_->isVisible());
  QCOMPARE(sheet_->result(), int(QDialog::Accepted));
  QVERIFY(UserConfig().find("[Owner Name]\nAnn=\n") != std::string::npos);
}

void OptionsSheetTest::returnIsSwallowed() {
  AnswerNextInput(Enter("Ann"));
  Click("ownerNamesPage", "add");
  sheet_->Tabs()->setCurrentIndex(1);
  On<QPushButton>("ownerNamesPage", "delete")->setFocus();
  // Return and Enter go to the sheet, the list and the focused delete button. None of them may
  // close the sheet, delete an entry or write the file.
  for (QWidget* target : {static_cast<QWidget*>(sheet_.get()),
                          static_cast<QWidget*>(On<QListWidget>("ownerNamesPage", "names")),
                          static_cast<QWidget*>(On<QPushButton>("ownerNamesPage", "delete"))}) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(target, key);
  }
  QVERIFY(sheet_->isVisible());
  QCOMPARE(On<QListWidget>("ownerNamesPage", "names")->count(), 1);  // no button pressed
  QVERIFY(UserConfig().find("Ann=") == std::string::npos);
}

void OptionsSheetTest::mainWindowRefillsItsListsAfterTheSheet() {
  // The fixture's sheet is destroyed so the only options sheet is the one the main window opens.
  sheet_.reset();
  // One printer and an empty owner section, so the owner combo falls back to the login name.
  folder_.WriteUserConfig("[Printer Name]\nplotter-a=0\n\n[Owner Name]\n");
  qndv::gui::AppServices app;
  app.pdfAvailable = true;
  qndv::gui::MainWindow window(app);
  window.show();
  auto* printer = window.findChild<QComboBox*>("printer");
  auto* owner = window.findChild<QComboBox*>("owner");
  // No owner registered: the login name is offered.
  QCOMPARE(owner->count(), 1);
  const QString login = owner->itemText(0);
  QCOMPARE(printer->currentText(), QString("plotter-a"));
  // The outer timer finds the sheet once the options click has opened it. The inner one is queued
  // from there and runs on a later pass of the sheet's event loop. Both adds run while the sheet
  // is open, and its OK lets the click at the bottom return.
  QTimer::singleShot(0, this, [this] {
    auto* sheet = qobject_cast<COptionsPSheet*>(QApplication::activeModalWidget());
    if (!sheet) qFatal("no options sheet");
    QTimer::singleShot(0, this, [this, sheet] {
      // The owner page: add an owner; the printer page: a private printer.
      auto* owners = sheet->findChild<QWidget*>("ownerNamesPage");
      auto* printers = sheet->findChild<QWidget*>("printerNamesPage");
      AnswerNextInput(Enter("Ann"));
      QTest::mouseClick(owners->findChild<QPushButton*>("add"), Qt::LeftButton);
      AnswerNextInput(Enter("plotter-b", true));
      QTest::mouseClick(printers->findChild<QPushButton*>("add"), Qt::LeftButton);
      QTest::mouseClick(sheet->findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
  });
  QTest::mouseClick(window.findChild<QPushButton*>("options"), Qt::LeftButton);
  // After the sheet closes, the combos are refilled from the file: the new private printer first,
  // while the earlier choice stays selected.
  QCOMPARE(printer->count(), 2);
  QCOMPARE(printer->itemText(0), QString("plotter-b<private>"));
  QCOMPARE(printer->currentText(), QString("plotter-a"));  // the choice kept
  QCOMPARE(owner->itemText(0), QString("Ann"));
  QCOMPARE(owner->count(), 1);            // the login name only while no owner is registered
  QCOMPARE(owner->currentText(), login);  // kept as typed text
  QVERIFY(messages_.ids.isEmpty());
}

QTEST_MAIN(OptionsSheetTest)
#include "OptionsSheetTest.moc"
