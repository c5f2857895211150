/*
 * Tests the table model over a CPrintJob, and its two editing delegates, without showing a view.
 * The tests cover cell text, alignment and editable flags, the copies rule with the message ids it
 * signals, moving and removing selected rows, and turning dropped URLs into paths. Each test
 * refills the member job_ through Fill, which empties it first, so no test depends on what an
 * earlier one left in the list. The model is built over job_, and the tests then read job_
 * directly to see what each model call changed.
 */
#include <QComboBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "WindowTestSupport.h"
#include "core/joblist/CPrintJob.h"
#include "gui/mainwindow/JobListDelegates.h"
#include "gui/mainwindow/JobListModel.h"

using qndv::CPrintData;
using qndv::CPrintJob;
using qndv::gui::JobListModel;

namespace {

// A job list of entries named by the letters of `names`, each with `copies`.
void Fill(CPrintJob& job, const QString& names, int copies = 1) {
  // The list is emptied first, so it holds only the entries named here.
  job.RemoveAll();
  for (QChar c : names) {
    auto entry = std::make_unique<CPrintData>();
    // The letter is the file name and the path lies under "/nowhere". These tests only read the
    // names back.
    entry->SetFile(QString(c).toStdString(), "/nowhere/" + QString(c).toStdString());
    entry->SetFormatName("HPGL2");
    entry->SetCopies(copies);
    job.Add(std::move(entry));
  }
}

// Names are joined with no separator, so the order can be compared as a string such as "bcad".
QString Names(const CPrintJob& job) {
  QString names;
  for (int i = 0; i < job.GetCount(); ++i)
    names += QString::fromStdString(job.GetAt(i)->GetFileName());
  return names;
}

// "1,3" gives {1, 3}; an empty string gives an empty list because empty parts are skipped.
QList<int> Rows(const QString& text) {
  QList<int> rows;
  for (const QString& r : text.split(',', Qt::SkipEmptyParts)) rows << r.toInt();
  return rows;
}

}  // namespace

class JobListModelTest : public QObject {
  Q_OBJECT

 private slots:
  void cellsShowTheEntries();
  void copiesEditor_data();
  void copiesEditor();
  void copiesEditorPassesItsTextToTheRule();
  void formatEditorOffersTheExtensionTable();
  void moveRows_data();
  void moveRows();
  void removeRows();
  void droppedUrlsBecomePaths();

 private:
  qndv::test::ProgramFolderCopy folder_;
  qndv::test::MessageLog messages_;
  CPrintJob job_;
};

// The list has two rows and three columns, and a row past the end gives an invalid QVariant.
void JobListModelTest::cellsShowTheEntries() {
  Fill(job_, "ab", 3);
  JobListModel model(job_);
  QCOMPARE(model.rowCount(), 2);
  QCOMPARE(model.columnCount(), 3);
  QCOMPARE(model.data(model.index(1, JobListModel::FileNameColumn)).toString(), QString("b"));
  QCOMPARE(model.data(model.index(1, JobListModel::FormatColumn)).toString(), QString("HPGL2"));
  QCOMPARE(model.data(model.index(1, JobListModel::CopiesColumn)).toInt(), 3);
  // File name and copies centred, format left-aligned; only copies and format are edited.
  QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
  QVERIFY(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
  QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
  QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
  QVERIFY(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
  QVERIFY(!model.data(model.index(2, 0)).isValid());
}

// Each row gives the text written to row 1's copies, whether collate is on before, the copies row
// 1 ends with, the ids signalled, and the collate state after. "0" becomes 1 with message 126. "3"
// while collated against 2 gives 515 and switches collate off. "2" changes nothing, and "0" while
// collated gives both, 126 first.
void JobListModelTest::copiesEditor_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("collate");
  QTest::addColumn<int>("copies");
  QTest::addColumn<QList<int>>("messages");
  QTest::addColumn<bool>("collateAfter");
  QTest::newRow("a count") << "5" << false << 5 << QList<int>{} << false;
  QTest::newRow("zero") << "0" << false << 1 << QList<int>{126} << false;
  QTest::newRow("empty") << "" << false << 1 << QList<int>{126} << false;
  QTest::newRow("not a number") << "x7" << false << 1 << QList<int>{126} << false;
  QTest::newRow("changed while collated") << "3" << true << 3 << QList<int>{515} << false;
  QTest::newRow("unchanged while collated") << "2" << true << 2 << QList<int>{} << true;
  QTest::newRow("zero while collated") << "0" << true << 1 << QList<int>{126, 515} << false;
}

// setData returns true even for text the rule refuses; only row 1 changes. Only the first signal's
// first argument is compared.
void JobListModelTest::copiesEditor() {
  QFETCH(QString, text);
  QFETCH(bool, collate);
  QFETCH(int, copies);
  QFETCH(QList<int>, messages);
  QFETCH(bool, collateAfter);
  Fill(job_, "ab", 2);
  job_.SetCollate(collate);
  JobListModel model(job_);
  QSignalSpy shown(&model, &JobListModel::copiesMessages);
  QVERIFY(model.setData(model.index(1, JobListModel::CopiesColumn), text));
  QCOMPARE(job_.GetAt(1)->GetCopies(), copies);
  QCOMPARE(job_.GetAt(0)->GetCopies(), 2);
  QCOMPARE(job_.GetCollate(), collateAfter);
  QList<int> got;
  if (!shown.isEmpty()) got = shown.first().first().value<QList<int>>();
  QCOMPARE(got, messages);
}

// The spin is limited to 99. A 0 written back through the delegate goes through the same rule as
// setData: the copies become 1 and one message signal is sent. 42 is then taken as it is.
void JobListModelTest::copiesEditorPassesItsTextToTheRule() {
  Fill(job_, "a", 4);
  JobListModel model(job_);
  qndv::gui::CopiesDelegate delegate;
  QWidget parent;
  const QModelIndex cell = model.index(0, JobListModel::CopiesColumn);
  std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
  auto* spin = qobject_cast<QSpinBox*>(editor.get());
  QVERIFY(spin);
  delegate.setEditorData(spin, cell);
  QCOMPARE(spin->value(), 4);
  QCOMPARE(spin->maximum(), 99);
  QSignalSpy shown(&model, &JobListModel::copiesMessages);
  spin->setValue(0);  // a 0 typed into the field
  delegate.setModelData(spin, &model, cell);
  QCOMPARE(job_.GetAt(0)->GetCopies(), 1);
  QCOMPARE(shown.size(), 1);
  spin->setValue(42);
  delegate.setModelData(spin, &model, cell);
  QCOMPARE(job_.GetAt(0)->GetCopies(), 42);
}

// The combo lists all of FormatNames in their order and starts on the entry's format. Choosing the
// last entry and writing it back sets that format on the entry.
void JobListModelTest::formatEditorOffersTheExtensionTable() {
  Fill(job_, "a");
  JobListModel model(job_);
  QVERIFY(model.FormatNames().size() > 1);
  QVERIFY(model.FormatNames().contains("HPGL2"));
  qndv::gui::FormatDelegate delegate;
  QWidget parent;
  const QModelIndex cell = model.index(0, JobListModel::FormatColumn);
  std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
  auto* combo = qobject_cast<QComboBox*>(editor.get());
  QVERIFY(combo);
  delegate.setEditorData(combo, cell);
  QCOMPARE(combo->count(), model.FormatNames().size());
  QCOMPARE(combo->currentText(), QString("HPGL2"));
  const QString other = model.FormatNames().last();
  combo->setCurrentIndex(combo->count() - 1);
  delegate.setModelData(combo, &model, cell);
  QCOMPARE(QString::fromStdString(job_.GetAt(0)->GetFormatName()), other);
}

// Each row gives the selected rows, the direction, the order afterwards, and the selection
// afterwards. In "scattered up" on abcd, b passes a and d passes c, which gives badc, and the
// selection moves to 0,2.
void JobListModelTest::moveRows_data() {
  QTest::addColumn<QString>("selected");
  QTest::addColumn<bool>("up");
  QTest::addColumn<QString>("order");
  QTest::addColumn<QString>("selectedAfter");
  QTest::newRow("first row up") << "0" << true << "abcd"
                                << "0";
  QTest::newRow("last row down") << "3" << false << "abcd"
                                 << "3";
  QTest::newRow("block up") << "1,2" << true << "bcad"
                            << "0,1";
  QTest::newRow("block down") << "0,1" << false << "cabd"
                              << "1,2";
  QTest::newRow("scattered up") << "1,3" << true << "badc"
                                << "0,2";
  QTest::newRow("scattered down") << "0,2" << false << "badc"
                                  << "1,3";
  // The first row stops the move: nothing below it moves either.
  QTest::newRow("first row among them up") << "0,2" << true << "abcd"
                                           << "0,2";
  QTest::newRow("last row among them down") << "1,3" << false << "abcd"
                                            << "1,3";
}

// MoveRows returns the rows the selection should cover after the move, so a view can follow the
// moved entries.
void JobListModelTest::moveRows() {
  QFETCH(QString, selected);
  QFETCH(bool, up);
  QFETCH(QString, order);
  QFETCH(QString, selectedAfter);
  Fill(job_, "abcd");
  JobListModel model(job_);
  QCOMPARE(model.MoveRows(Rows(selected), up), Rows(selectedAfter));
  QCOMPARE(Names(job_), order);
}

// The row list is unsorted and holds 3 twice; a and d are each removed once, leaving bce.
void JobListModelTest::removeRows() {
  Fill(job_, "abcde");
  JobListModel model(job_);
  model.RemoveRows({3, 0, 3});
  QCOMPARE(Names(job_), QString("bce"));
  QCOMPARE(model.rowCount(), 3);
  model.RemoveAll();
  QCOMPARE(model.rowCount(), 0);
}

// Only local-file URLs become paths, folders included, and they keep the order given. The https
// URL is left out, and filesDropped is sent once. A drop holding only a remote URL is refused by
// canDropMimeData.
void JobListModelTest::droppedUrlsBecomePaths() {
  Fill(job_, "");
  JobListModel model(job_);
  QSignalSpy dropped(&model, &JobListModel::filesDropped);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/data/plan.plt"), QUrl("https://example.com/x.plt"),
                QUrl::fromLocalFile("/data/folder")});
  QVERIFY(model.canDropMimeData(&data, Qt::CopyAction, -1, -1, QModelIndex()));
  QVERIFY(model.dropMimeData(&data, Qt::CopyAction, -1, -1, QModelIndex()));
  QCOMPARE(dropped.size(), 1);
  QCOMPARE(dropped.first().first().toStringList(), QStringList({"/data/plan.plt", "/data/folder"}));
  QMimeData remote;
  remote.setUrls({QUrl("https://example.com/x.plt")});
  QVERIFY(!model.canDropMimeData(&remote, Qt::CopyAction, -1, -1, QModelIndex()));
}

QTEST_MAIN(JobListModelTest)
#include "JobListModelTest.moc"
