/*
 * Builds the paper and scale tab: the four group lists, a button that resets the output sizes to
 * the input sizes, the auto-paper and scaling controls on the left, and two two-column grids on
 * the right. Column 1 of each grid is edited through a combo box that a GridCellEditor places over
 * the chosen cell. The tab refills that box with the page's choices for the row just before
 * opening it, and the commit callback updates the cell only when the page takes the size. Changing
 * a group selects it in the page and redraws the columns that depend on it. The paper grid's
 * column 0 follows the output group's sizes. Fill shows everything from the page.
 */
#include "gui/settingseditor/PaperScaleTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/config/ResourceIds.h"
#include "core/settingseditor/PaperScalePage.h"
#include "core/settingseditor/SettingsEditor.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/FractionSpinBox.h"
#include "gui/controls/GridCellEditor.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/settingseditor/ListChoiceView.h"
#include "gui/settingseditor/SettingsTabParts.h"

namespace qndv::gui {

namespace {

// The number of size rows in each grid, below its header row 0.
constexpr int kRows = PaperScalePage::kRows;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QComboBox* NewList(const char* name) {
  auto* list = new QComboBox;
  list->setObjectName(QString::fromLatin1(name));
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

// The size rows' cells of column `col`, from row 1 on; rows the list does not reach are
// emptied.
void ShowColumn(FlexGrid* grid, int col, const std::vector<std::string>& labels) {
  // Rows run from 1 to kRows because row 0 holds the headers. With two labels, rows 1 and 2 get
  // them and every later row is blanked.
  for (int row = 1; row <= kRows; ++row) {
    const auto i = static_cast<size_t>(row - 1);
    grid->SetTextMatrix(row, col, i < labels.size() ? Q(labels[i]) : QString());
  }
}

}  // namespace

PaperScaleTab::PaperScaleTab(SettingsEditor& editor, QWidget* parent)
    : SettingsTab(editor, parent) {
  setObjectName(QStringLiteral("paperScaleTab"));
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  auto* groups = new QFormLayout;
  inputGroup_ = NewList("inputGroup");
  outputGroup_ = NewList("outputGroup");
  rollGroup_ = NewList("rollGroup");
  paperCut_ = NewList("paperCut");
  AddLabelledRow(groups, res::kInputPaperGroupLabel, inputGroup_);
  AddLabelledRow(groups, res::kOutputPaperGroupLabel, outputGroup_);
  AddLabelledRow(groups, res::kRollPaperGroupLabel, rollGroup_);
  AddLabelledRow(groups, res::kPaperCutLabel, paperCut_);
  left->addLayout(groups);
  outputAsInput_ = new QPushButton(ResText(res::kOutputAsInputButton));
  outputAsInput_->setObjectName(QStringLiteral("outputAsInput"));
  outputAsInput_->setAccessibleName(outputAsInput_->text());
  left->addWidget(outputAsInput_, 0, Qt::AlignLeft);
  autoPaper_ = new QCheckBox(ResText(res::kAutoPaperBox));
  autoPaper_->setObjectName(QStringLiteral("autoPaper"));
  autoPaper_->setAccessibleName(autoPaper_->text());
  left->addWidget(autoPaper_);
  scalingOn_ = new QCheckBox(ResText(res::kPageScalingBox));
  scalingOn_->setObjectName(QStringLiteral("scalingOn"));
  scalingOn_->setAccessibleName(scalingOn_->text());
  left->addWidget(scalingOn_);
  auto* scalingRow = new QFormLayout;
  scaling_ = new FractionSpinBox;
  scaling_->setObjectName(QStringLiteral("scaling"));
  // The percentage is kept between 25 and 400, moved in steps of 0.1 and shown with one decimal.
  scaling_->SetRange(25.0, 400.0);
  scaling_->SetStep(0.1);
  scaling_->SetFormat(QStringLiteral("%#.1f"));
  // The label is kept so it can be greyed with the field when scaling is off.
  scalingLabel_ = AddLabelledRow(scalingRow, res::kScalingPercentLabel, scaling_);
  left->addLayout(scalingRow);
  left->addStretch();
  layout->addLayout(left);

  // The scale grid pairs each input size with its output size, and the paper grid pairs each
  // output size with a roll paper.
  scaleGrid_ =
      NewGrid("scaleGrid", res::kScaleGridName, res::kInputSizeHeader, res::kOutputSizeHeader);
  paperGrid_ =
      NewGrid("paperGrid", res::kPaperGridName, res::kOutputSizeHeader, res::kPaperSizeHeader);
  // Both grids take equal stretch and sit at the top, since their height is fixed by NewGrid.
  layout->addWidget(scaleGrid_, 1, Qt::AlignTop);
  layout->addWidget(paperGrid_, 1, Qt::AlignTop);

  // The drop-down lists placed over a cell of column 1.
  outputList_ = NewList("outputSizeList");
  outputList_->setAccessibleName(ResText(res::kOutputSizeHeader));
  paperList_ = NewList("paperSizeList");
  paperList_->setAccessibleName(ResText(res::kPaperSizeHeader));
  for (QComboBox* list : {outputList_, paperList_}) {
    // The lists take a small minimum width instead of growing to their longest label, so they fit
    // over a cell.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }
  scaleEditor_ =
      new GridCellEditor(scaleGrid_, outputList_, [this](int row, int, const QString& text) {
        // The cell shows the new size only when the page accepts it. Otherwise the cell keeps the
        // page's earlier size.
        if (Page().SetOutputSize(row, text.toStdString())) scaleGrid_->SetTextMatrix(row, 1, text);
        return true;  // a list offers nothing to refuse
      });
  paperEditor_ =
      new GridCellEditor(paperGrid_, paperList_, [this](int row, int, const QString& text) {
        if (Page().SetPaperSize(row, text.toStdString())) paperGrid_->SetTextMatrix(row, 1, text);
        return true;
      });
  // Each grid opens its own list, filled with choices that depend on which grid was chosen.
  connect(scaleGrid_, &FlexGrid::cellChosen, this, [this](int row, int col) {
    OpenSizeList(scaleGrid_, scaleEditor_, outputList_, row, col);
  });
  connect(paperGrid_, &FlexGrid::cellChosen, this, [this](int row, int col) {
    OpenSizeList(paperGrid_, paperEditor_, paperList_, row, col);
  });
  // A choice made in the open list is the user's answer: no need to leave the list first.
  connect(outputList_, &QComboBox::activated, scaleEditor_, &GridCellEditor::CommitOpen);
  connect(paperList_, &QComboBox::activated, paperEditor_, &GridCellEditor::CommitOpen);

  // A new input group changes the input sizes, so column 0 of the scale grid is redrawn.
  connect(inputGroup_, &QComboBox::currentIndexChanged, this, [this](int i) {
    Page().SelectInputGroup(i);
    ShowInputSizes();
  });
  // A new output group changes both the chosen output sizes and the paper grid's rows, and
  // ShowOutputSizes redraws both.
  connect(outputGroup_, &QComboBox::currentIndexChanged, this, [this](int i) {
    Page().SelectOutputGroup(i);
    ShowOutputSizes();
  });
  // A new roll group changes the roll paper of each output size.
  connect(rollGroup_, &QComboBox::currentIndexChanged, this, [this](int i) {
    Page().SelectRollGroup(i);
    ShowPaperSizes();
  });
  connect(paperCut_, &QComboBox::currentIndexChanged, this,
          [this](int i) { Page().SelectPaperCut(i); });
  connect(outputAsInput_, &QPushButton::clicked, this, [this] {
    // Any open list is closed before the reset, so it is not left over a cell whose choices the
    // reset changes.
    scaleEditor_->Close();
    Page().ResetOutputToInput();
    // The reset also changes the output group and the paper cut, so both lists are redrawn from
    // the page.
    ShowListChoice(outputGroup_, Page().OutputGroup());
    ShowListChoice(paperCut_, Page().PaperCut());
    ShowOutputSizes();
  });
  // clicked is emitted only for user clicks, not for the setChecked in ShowPaperSizes, so
  // redrawing the box never reaches SetAutoPaper.
  connect(autoPaper_, &QCheckBox::clicked, this, &PaperScaleTab::AutoPaperClicked);
  // toggled also fires from ShowScaling's setChecked, which writes the page's own value back and
  // greys the field to match.
  connect(scalingOn_, &QCheckBox::toggled, this, [this](bool on) {
    Page().scalingOn = on;
    EnableWithLabel(scaling_, scalingLabel_, on);
  });
  // The displayed text is handed to the page, which does its own parsing, rather than the spin
  // box's numeric value.
  connect(scaling_, &FractionSpinBox::valueChanged, this,
          [this] { Page().CommitScalingText(scaling_->text().toStdString()); });
}

PaperScaleTab::~PaperScaleTab() = default;

PaperScalePage& PaperScaleTab::Page() const { return Editor().PaperScale(); }

FlexGrid* PaperScaleTab::NewGrid(const char* name, int nameId, int leftId, int rightId) {
  auto* grid = new FlexGrid;
  grid->setObjectName(QString::fromLatin1(name));
  grid->setAccessibleName(ResText(nameId));
  // One header row plus kRows size rows, and the header row is fixed.
  grid->SetRows(kRows + 1);
  grid->SetCols(2);
  grid->SetFixedRows(1);
  grid->SetColAlignment(0, Qt::AlignCenter);
  grid->SetColAlignment(1, Qt::AlignCenter);
  grid->SetTextMatrix(0, 0, ResText(leftId));
  grid->SetTextMatrix(0, 1, ResText(rightId));
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grid->resizeRowsToContents();
  // Tall enough for every row: the sizes are read at a glance, without scrolling.
  grid->setFixedHeight(grid->verticalHeader()->length() + 2 * grid->frameWidth());
  // A minimum width keeps both columns readable when the tab is narrow.
  grid->setMinimumWidth(220);
  // Lets the keyboard open a cell's editor as well as a double click.
  OpenEditorsFromKeyboard(grid);
  return grid;
}

void PaperScaleTab::OpenSizeList(FlexGrid* grid, GridCellEditor* editor, QComboBox* list, int row,
                                 int col) {
  // Only column 1 is chosen from a list. A greyed grid, such as the paper grid under automatic
  // paper, opens nothing.
  if (col != 1 || !grid->isEnabled()) return;
  // The scale grid's choices depend on the row, while the paper grid offers the same roll sizes on
  // every row.
  const std::vector<std::string> choices =
      grid == scaleGrid_ ? Page().OutputSizeChoices(row) : Page().PaperSizeChoices();
  {
    // The refill is blocked so clearing and adding items does not emit activated and commit a
    // size.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& label : choices) list->addItem(Q(label));
  }
  editor->Open(row, col);
}

void PaperScaleTab::Fill() {
  // The group lists are shown before the columns that depend on them.
  ShowListChoice(inputGroup_, Page().InputGroup());
  ShowListChoice(outputGroup_, Page().OutputGroup());
  ShowListChoice(rollGroup_, Page().RollGroup());
  ShowListChoice(paperCut_, Page().PaperCut());
  ShowInputSizes();
  ShowOutputSizes();
  ShowPaperSizes();
  ShowScaling();
}

void PaperScaleTab::ShowInputSizes() { ShowColumn(scaleGrid_, 0, Page().InputSizeLabels()); }

void PaperScaleTab::ShowOutputSizes() {
  std::vector<std::string> chosen;
  // Each row's chosen output size is read from the page, one row at a time.
  for (int row = 1; row <= kRows; ++row) chosen.push_back(Page().OutputSizeLabel(row));
  ShowColumn(scaleGrid_, 1, chosen);
  // The paper grid's rows are the output group's sizes in list order (row 1 offers them all).
  ShowColumn(paperGrid_, 0, Page().OutputSizeChoices(1));
}

void PaperScaleTab::ShowPaperSizes() {
  // The page decides whether automatic paper is on. The box is only redrawn from it, with signals
  // blocked.
  const bool automatic = Page().GetAutoPaper();
  {
    const QSignalBlocker quiet(autoPaper_);
    autoPaper_->setChecked(automatic);
  }
  std::vector<std::string> rolls;
  for (int row = 1; row <= kRows; ++row) rolls.push_back(Page().PaperSizeLabel(row));
  ShowColumn(paperGrid_, 1, rolls);
  // While the printer picks the paper, the grid is greyed and offers nothing to choose.
  if (automatic) paperEditor_->Close();
  // The paper grid can be edited only while the printer does not pick the paper.
  SetGridEditable(paperGrid_, !automatic);
}

void PaperScaleTab::ShowScaling() {
  {
    const QSignalBlocker quiet(scaling_);
    // The value is set with signals blocked so showing it does not commit the text back to the
    // page.
    scaling_->SetValue(Page().Scaling());
  }
  scalingOn_->setChecked(Page().scalingOn);
  // Set here explicitly because toggled does not fire when the box already had this state.
  EnableWithLabel(scaling_, scalingLabel_, Page().scalingOn);
}

void PaperScaleTab::AutoPaperClicked(bool on) {
  // The page may refuse the change and answers with a message id, where 0 means taken.
  const int refused = Page().SetAutoPaper(on);
  ShowPaperSizes();  // the box shows what the sheet took
  // The warning comes after the redraw, so the box already shows the state the sheet kept.
  if (refused != 0) MessageBoxes::Show(this, refused, MessageIcon::Warning);
}

bool PaperScaleTab::CommitOpenEdit() {
  // The && stops after the scale editor: if its commit fails, the paper editor's open edit is left
  // uncommitted.
  return scaleEditor_->CommitOpen() && paperEditor_->CommitOpen();
}

void PaperScaleTab::FocusRefusal(int /*messageId*/) {
  // The one refusal of this page: automatic paper together with a stamp.
  autoPaper_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qndv::gui
