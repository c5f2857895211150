/*
 * Shows and edits one of the two stamp pages. A form on the left holds the stamp's switch, number,
 * colour, date, delimiter and numbering. A grid on the right holds one row per stamp position,
 * with X, Y and rotation cells edited through two shared cell editors. Each change goes straight
 * to the StampPage and the controls are then re-read from it. A refused number or numbering text
 * shows the page's message and, after the focus change that caused the commit, returns the focus
 * to the field. Fill must run before edits, because it sets the number ranges, the colour and
 * rotation lists and the grid.
 */
#include "gui/settingseditor/StampTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/config/NameLists.h"
#include "core/config/ResourceIds.h"
#include "core/model/ColorNames.h"
#include "core/model/PrinterInfo.h"
#include "core/settingseditor/SettingsEditor.h"
#include "core/text/NumberText.h"
#include "core/transport/PrinterWebPages.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/FocusLossNotifier.h"
#include "gui/controls/FormatEdit.h"
#include "gui/controls/GridCellEditor.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/send/WindowUserInterface.h"
#include "gui/settingseditor/ListChoiceView.h"
#include "gui/settingseditor/SettingsTabParts.h"

namespace qndv::gui {

namespace {

// One header row plus one row per stamp position; grid row r is passed to the page as position row
// r.
constexpr int kRows = StampPage::kPositionCount + 1;

QString Q(const std::string& text) { return QString::fromStdString(text); }

StampPage::Column ColumnOf(int col) {
  // Any column other than kXCol maps to Y, so callers pass only the X or Y column.
  return col == StampTab::kXCol ? StampPage::Column::kX : StampPage::Column::kY;
}

// The stamp number field. It holds any number as wide as the field, so that a number
// typed out of range stays as typed and the page refuses it with its message; its
// buttons and arrow keys step only within the range.
class StampNumberBox : public QSpinBox {
 public:
  void SetSteps(int lowest, int highest) {
    lowest_ = lowest;
    highest_ = highest;
  }
  std::function<void()> stepped;

  // Steps are clamped to the page's range, not to the field's wider range. With a step range of
  // 1..999 and 5000 typed, one step down gives 999. At 999, a step up clamps back to 999 and
  // returns without committing.
  void stepBy(int steps) override {
    const int to = std::clamp(value() + steps, lowest_, highest_);
    if (to == value()) return;
    setValue(to);
    selectAll();
    // A step finishes no editing, so it commits at once through this callback instead of waiting
    // for editingFinished.
    if (stepped) stepped();
  }

 protected:
  // The arrows follow the step range. A typed value above the highest step leaves only the down
  // arrow enabled.
  StepEnabled stepEnabled() const override {
    StepEnabled enabled = StepNone;
    if (value() < highest_) enabled |= StepUpEnabled;
    if (value() > lowest_) enabled |= StepDownEnabled;
    return enabled;
  }

 private:
  // Both stay 0 until Fill calls SetSteps, so no arrow is enabled before the tab is filled.
  int lowest_ = 0;
  int highest_ = 0;
};

// Covers the two kinds of field that Refuse and FocusRefusal hand back the focus to; any other
// widget is left as it is.
void SelectAllOf(QWidget* field) {
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->selectAll();
}

}  // namespace

StampTab::StampTab(SettingsEditor& editor, StampPage::Stamp which, QWidget* parent)
    : SettingsTab(editor, parent), which_(which) {
  const bool first = which == StampPage::Stamp::kFirst;
  setObjectName(first ? QStringLiteral("stampTab") : QStringLiteral("stamp2Tab"));
  auto* layout = new QHBoxLayout(this);

  // The stamp itself, on the left.
  auto* left = new QVBoxLayout;
  auto* form = new QFormLayout;
  switch_ = AddList(form, res::kStampSwitchLabel, "stampSwitch");
  // The switch labels are fixed, so they are added once here; Fill only selects one.
  for (int id : StampPage::SwitchLabelIds()) switch_->addItem(ResText(id));

  auto* number = new StampNumberBox;
  number->stepped = [this] { CommitNumber(); };
  number_ = number;
  number_->setObjectName(QStringLiteral("stampNumber"));
  AddNamedRow(form, ResText(res::kStampNumberLabel), number_,
              Named(ResText(res::kStampNumberLabel)));

  color_ = AddList(form, res::kStampColorLabel, "stampColor");
  color_->setIconSize(QSize(16, 16));
  date_ = AddList(form, res::kStampDateLabel, "stampDate");
  // The label is kept so that ShowEnabling can disable it together with the list.
  delimiter_ = AddList(form, res::kStampDelimiterLabel, "stampDateDelimiter", &delimiterLabel_);
  numbering_ = AddList(form, res::kStampNumberingListLabel, "stampNumbering");
  for (int id : StampPage::NumberingLabelIds()) numbering_->addItem(ResText(id));

  numberingText_ = new QLineEdit;
  numberingText_->setObjectName(QStringLiteral("stampNumberingText"));
  numberingTextLabel_ = AddNamedRow(form, ResText(res::kStampNumberingTextLabel), numberingText_,
                                    Named(ResText(res::kStampNumberingTextLabel)));
  left->addLayout(form);
  left->addStretch(1);
  registration_ = new QPushButton(ResText(res::kStampRegistrationButton));
  registration_->setObjectName(QStringLiteral("stampRegistration"));
  registration_->setAccessibleName(Named(registration_->text()));
  registration_->setAutoDefault(false);
  registration_->setEnabled(false);  // until the sheet's opener names the printer
  left->addWidget(registration_, 0, Qt::AlignLeft);
  layout->addLayout(left, 2);

  // Where it goes, on the right.
  auto* right = new QVBoxLayout;
  printerPositions_ = new QCheckBox(ResText(res::kPrinterPositionsBox));
  printerPositions_->setObjectName(QStringLiteral("stampPrinterPositions"));
  printerPositions_->setAccessibleName(Named(printerPositions_->text()));
  right->addWidget(printerPositions_);
  grid_ = new FlexGrid;
  grid_->setObjectName(QStringLiteral("stampGrid"));
  grid_->setAccessibleName(Named(ResText(res::kStampGridName)));
  grid_->SetRows(kRows);
  // Four columns with a fixed header row and first column; KeyboardOpener opens no editor on those
  // fixed cells.
  grid_->SetCols(4);
  grid_->SetFixedRows(1);
  grid_->SetFixedCols(1);
  for (int col = 0; col < 4; ++col) grid_->SetColAlignment(col, Qt::AlignCenter);
  grid_->SetTextMatrix(0, kXCol, ResText(res::kStampGridX));
  grid_->SetTextMatrix(0, kYCol, ResText(res::kStampGridY));
  grid_->SetTextMatrix(0, kRotationCol, ResText(res::kStampGridRotation));
  FitRowsToText(grid_);
  ShareColumns(grid_, {28, 24, 24, 24});
  OpenEditorsFromKeyboard(grid_);
  right->addWidget(grid_, 1);
  layout->addLayout(right, 3);

  // One edit field serves both the X and the Y column, and it takes whole numbers only.
  cellEdit_ = new FormatEdit;
  cellEdit_->setObjectName(QStringLiteral("stampPositionEdit"));
  cellEdit_->SetAllowDecimal(false);
  cellEdit_->SetPattern(QStringLiteral("%d"));
  cellEdit_->setAlignment(Qt::AlignCenter);
  cellEdit_->setAccessibleName(Named(ResText(res::kStampGridX)));
  rotationList_ = new QComboBox;
  rotationList_->setObjectName(QStringLiteral("stampRotationList"));
  rotationList_->setAccessibleName(Named(ResText(res::kStampGridRotation)));
  cellEditor_ = new GridCellEditor(grid_, cellEdit_, [this](int row, int col, const QString& text) {
    return CommitXY(row, col, text);
  });
  // The rotation commit ignores the text and reads the list's current index instead.
  rotationEditor_ = new GridCellEditor(
      grid_, rotationList_, [this](int row, int, const QString&) { return CommitRotation(row); });

  connect(grid_, &FlexGrid::cellChosen, this, &StampTab::OpenCell);
  // The page may refuse the choice. Either way the list is reset to the page's own index, with its
  // signals blocked so the reset does not call this handler again.
  connect(switch_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const int refused = Page().SetSwitch(index);
    if (refused != 0) MessageBoxes::Show(this, refused, MessageIcon::Warning);
    const QSignalBlocker quiet(switch_);
    switch_->setCurrentIndex(Page().SwitchIndex());
  });
  // Skipped while a refusal message is up, so the focus moving to the message box does not commit
  // and refuse a second time.
  connect(number_, &QAbstractSpinBox::editingFinished, this, [this] {
    if (!refusing_) CommitNumber();
  });
  connect(color_, &QComboBox::currentIndexChanged, this,
          [this](int index) { Page().SetColorIndex(index); });
  connect(date_, &QComboBox::currentIndexChanged, this, [this](int index) {
    Page().date.Select(index);
    ShowEnabling();
  });
  connect(delimiter_, &QComboBox::currentIndexChanged, this,
          [this](int index) { Page().dateDelimiter.Select(index); });
  connect(numbering_, &QComboBox::currentIndexChanged, this, [this](int index) {
    Page().SetNumberingIndex(index);
    ShowEnabling();
  });
  FocusLossNotifier::Install(numberingText_, [this] {
    if (!refusing_) CommitNumberingText();
  });
  connect(numberingText_, &QLineEdit::returnPressed, this, [this] { CommitNumberingText(); });
  // Both editors close before the page changes, because the grid's values and its editability may
  // change. ShowGrid then redraws every row.
  connect(printerPositions_, &QCheckBox::toggled, this, [this](bool on) {
    cellEditor_->Close();
    rotationEditor_->Close();
    Page().SetPrinterPositions(on);
    ShowGrid();
  });
  connect(registration_, &QPushButton::clicked, this, &StampTab::OpenRegistration);
}

StampTab::~StampTab() = default;

StampPage& StampTab::Page() const {
  return which_ == StampPage::Stamp::kFirst ? Editor().Stamp1() : Editor().Stamp2();
}

QString StampTab::Named(const QString& text) const {
  // The second stamp repeats the first one's controls: its names say whose they are.
  if (which_ == StampPage::Stamp::kFirst) return text;
  return ResFormat(res::kRepeatedControlName, {text, ResText(res::kStamp2Tab)});
}

QComboBox* StampTab::AddList(QFormLayout* form, int labelId, const char* objectName,
                             QLabel** label) {
  auto* list = new QComboBox;
  list->setObjectName(QLatin1String(objectName));
  QLabel* added = AddNamedRow(form, ResText(labelId), list, Named(ResText(labelId)));
  if (label) *label = added;
  return list;
}

// Each control is set with its signals blocked, so filling it writes nothing back to the page.
void StampTab::Fill() {
  StampPage& page = Page();
  {
    const QSignalBlocker quiet(switch_);
    switch_->setCurrentIndex(page.SwitchIndex());
  }
  {
    // The field holds as many digits as the largest number has, and the stored number
    // as it is even when it is larger.
    const std::vector<std::string> range = page.StampNumberInserts();
    int widest = 9;
    // A width of 4 digits builds 9, 99, 999, 9999; a width of 1 or less leaves 9.
    for (int digits = page.StampNumberWidth(); digits > 1; --digits) widest = widest * 10 + 9;
    const int stored = LeadingInt(page.StampNumber());
    const QSignalBlocker quiet(number_);
    // The top is the larger of the widest number and the stored one, so a stored number wider than
    // the field still shows as it is.
    number_->setRange(0, std::max(widest, stored));
    // The first and last inserts of the range message give the lowest and highest steps.
    static_cast<StampNumberBox*>(number_)->SetSteps(LeadingInt(range.front()),
                                                    LeadingInt(range.back()));
    number_->setValue(stored);
  }
  {
    const QSignalBlocker quiet(color_);
    color_->clear();
    const auto colors = StampColorNames();
    const std::vector<std::string>& labels = page.ColorLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
      // A label past the known stamp colour names gets the swatch of "BLACK".
      const QColor printed = PrintedColor(i < colors.size() ? colors[i].word : "BLACK");
      color_->addItem(ColorSwatch(printed), Q(labels[i]));
    }
    color_->setCurrentIndex(page.ColorIndex());
  }
  ShowListChoice(date_, page.date);
  ShowListChoice(delimiter_, page.dateDelimiter);
  {
    const QSignalBlocker quiet(numbering_);
    numbering_->setCurrentIndex(page.NumberingIndex());
  }
  // A limit of 0 or less leaves the field's maximum length unchanged.
  if (page.NumberingTextLimit() > 0) numberingText_->setMaxLength(page.NumberingTextLimit());
  numberingText_->setText(Q(page.NumberingText()));
  {
    const QSignalBlocker quiet(printerPositions_);
    printerPositions_->setChecked(page.PrinterPositions());
  }
  for (int row = 1; row < kRows; ++row) {
    const size_t index = static_cast<size_t>(row - 1);
    const std::vector<std::string>& names = page.RowNames();
    grid_->SetTextMatrix(row, kSizeCol, index < names.size() ? Q(names[index]) : QString());
  }
  // Refilled before ShowGrid, which reads the same labels to show each rotation.
  rotationList_->clear();
  for (const std::string& label : page.Rotations().labels) rotationList_->addItem(Q(label));
  ShowGrid();
  ShowEnabling();
}

void StampTab::ShowEnabling() {
  // Depends on the date and numbering choices, so their handlers call it again after each change.
  EnableWithLabel(delimiter_, delimiterLabel_, Page().DelimiterEnabled());
  EnableWithLabel(numberingText_, numberingTextLabel_, Page().NumberingTextEnabled());
}

void StampTab::ShowRow(int row) {
  const StampPage::Position& p = Page().PositionAt(row);
  grid_->SetTextMatrix(row, kXCol, Q(p.x));
  grid_->SetTextMatrix(row, kYCol, Q(p.y));
  // The rotation by its label; a value the list lacks as it is stored.
  const int rotation = Page().RotationIndex(row);
  const std::vector<std::string>& labels = Page().Rotations().labels;
  // A negative RotationIndex means the stored value is not in the list, so the raw stored text is
  // shown.
  grid_->SetTextMatrix(row, kRotationCol,
                       rotation >= 0 ? Q(labels[static_cast<size_t>(rotation)]) : Q(p.rotation));
}

void StampTab::ShowGrid() {
  for (int row = 1; row < kRows; ++row) ShowRow(row);
  SetGridEditable(grid_, Page().GridEditable());
}

void StampTab::OpenCell(int row, int col) {
  // No editor opens while the page says the grid cannot be edited.
  if (!Page().GridEditable()) return;
  if (col == kXCol || col == kYCol) {
    // One field edits both columns: it is named after the one it edits now.
    cellEdit_->setAccessibleName(Named(grid_->TextMatrix(0, col)));
    cellEditor_->Open(row, col);
  } else if (col == kRotationCol && rotationEditor_->Open(row, col)) {
    // Set only when the editor actually opened. For a stored value the list lacks, the index is
    // -1, which leaves no item selected.
    rotationList_->setCurrentIndex(Page().RotationIndex(row));
  }
}

bool StampTab::CommitXY(int row, int col, const QString& text) {
  if (text == grid_->TextMatrix(row, col)) return true;  // left unchanged: no edit
  const StampPage::Column column = ColumnOf(col);
  // A nonzero result is the message id of the refusal; the column's inserts complete its text.
  const int refused = Page().CommitCell(row, column, text.toStdString());
  if (refused != 0) {
    MessageBoxes::Show(this, refused, MessageIcon::Warning, Page().ColumnInserts(column));
    return false;
  }
  // The row is redrawn from the page, so the cells show the values as the page stored them.
  ShowRow(row);
  return true;
}

bool StampTab::CommitRotation(int row) {
  const int index = rotationList_->currentIndex();
  // An index of -1 or an unchanged one commits nothing, but the row is still redrawn from the
  // page.
  if (index >= 0 && index != Page().RotationIndex(row)) Page().CommitRotation(row, index);
  ShowRow(row);
  return true;
}

bool StampTab::CommitNumber() {
  if (refocusPending_) return false;  // just refused and told: the field gets the focus back
  const QString text = number_->cleanText();
  // Unchanged text commits nothing, so leaving the field without an edit raises no message.
  if (text.toStdString() == Page().StampNumber()) return true;
  const int refused = Page().CommitStampNumber(text.toStdString());
  if (refused != 0) {
    Refuse(number_, refused, Page().StampNumberInserts());
    return false;
  }
  return true;
}

bool StampTab::CommitNumberingText() {
  if (refocusPending_) return false;
  const std::string text = numberingText_->text().toStdString();
  if (text == Page().NumberingText()) return true;
  const int refused = Page().CommitNumberingText(text);
  if (refused != 0) {
    Refuse(numberingText_, refused, Page().NumberingTextInserts());
    return false;
  }
  return true;
}

void StampTab::Refuse(QWidget* field, int id, const std::vector<std::string>& inserts) {
  // refusing_ is set while the modal message is open, so the focus-loss handlers do not commit
  // again during it.
  refusing_ = true;
  MessageBoxes::Show(this, id, MessageIcon::Warning, inserts);
  refusing_ = false;
  // Back into the field once the focus change that brought the commit is over (a save
  // asked for meanwhile is refused without a second message).
  refocusPending_ = true;
  // The field is the timer's context, so the call is dropped if the field is destroyed first.
  QTimer::singleShot(0, field, [this, field] {
    refocusPending_ = false;
    field->setFocus(Qt::OtherFocusReason);
    SelectAllOf(field);
  });
}

bool StampTab::CommitOpenEdit() {
  // Open grid editors commit first. The && chain stops at the first refusal, so a save shows only
  // one message.
  for (GridCellEditor* editor : {cellEditor_, rotationEditor_}) {
    if (editor->IsOpen() && !editor->CommitOpen()) return false;
  }
  // The numbering text is committed only while the page enables it.
  return CommitNumber() && (!Page().NumberingTextEnabled() || CommitNumberingText());
}

void StampTab::FocusRefusal(int messageId) {
  QWidget* field = nullptr;
  if (messageId == res::kStampNumberingTextRefused) field = numberingText_;
  if (messageId == res::kStampNumberOutOfRange) field = number_;
  if (field) {
    field->setFocus(Qt::OtherFocusReason);
    SelectAllOf(field);
    return;
  }
  // Any other message points at the page's refused grid cell. Row 0 is the header and means no
  // cell, and a column other than X opens the Y cell.
  const auto [row, column] = Page().RefusedCell();
  if (row != 0) OpenCell(row, column == StampPage::Column::kX ? kXCol : kYCol);
}

void StampTab::SetPrinterContact(std::string printer, WindowUserInterface* ui) {
  printer_ = std::move(printer);
  ui_ = ui;
  // A null interface disables the registration button again.
  registration_->setEnabled(ui_ != nullptr);
}

void StampTab::OpenRegistration() {
  if (!ui_) return;
  // The printer is asked who it is first; the sheet waits, as the main window does for
  // its web page commands.
  QWidget* sheet = window();
  // The call below runs to its end before returning. The sheet stays disabled and shows the wait
  // cursor meanwhile, and both are restored in reverse order afterwards.
  sheet->setEnabled(false);
  ui_->ClearCancel();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrinterInfo info;
  OpenStampRegistrationPage(WithoutPrivatePrintMarker(printer_), info, *ui_);
  QApplication::restoreOverrideCursor();
  sheet->setEnabled(true);
}

}  // namespace qndv::gui
