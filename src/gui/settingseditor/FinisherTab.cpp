/*
 * Builds the finisher form from the page's region: the TC region gets program, margin and bin
 * controls, and every other region gets folder, stacker and baler controls, with JP adding a fold
 * box and stack bin and the folder program added only when the page has a program list. Each Add
 * helper puts one control on the shared form layout and connects it so a user change writes into
 * the page member it was handed by reference, then calls Refresh. Fill copies the page into the
 * controls with their signals blocked, sets filled_ and calls Refresh. Refresh enables each
 * control and its label by the page's rules, and does nothing before the first Fill. Controls the
 * region does not build stay null, and every loop and Enable skips them.
 */
#include "gui/settingseditor/FinisherTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/config/ResourceIds.h"
#include "core/settingseditor/FinisherPage.h"
#include "core/settingseditor/SettingsEditor.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/controls/SpinBoxEx.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/settingseditor/ListChoiceView.h"

namespace qndv::gui {

FinisherTab::FinisherTab(SettingsEditor& editor, QWidget* parent) : SettingsTab(editor, parent) {
  setObjectName(QStringLiteral("finisherTab"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // Kept so Enable can find the label that the form placed beside each field.
  form_ = form;
  // Fields keep their natural width instead of stretching across the tab.
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  FinisherPage& page = Page();
  // The region is read once here, so the set of controls is fixed for the tab's lifetime and only
  // their enabling changes later.
  if (page.Region() == FinisherRegion::kTC) {
    noProgram_ = AddBox(form, res::kNoProgramBox, "noProgram", page.noProgram);
    programNumber_ = AddNumber(form, res::kProgramNumberLabel, "programNumber", page.programNumber);
    folderMargin_ = AddList(form, res::kFolderMarginLabel, "folderMargin", page.folderMargin);
    outputBin_ = AddList(form, res::kFolderOutputBinLabel, "folderOutputBin", page.folderOutputBin);
    binNumber_ = AddNumber(form, res::kBinNumberLabel, "binNumber", page.binNumber);
  } else {
    // JP differs from the other non-TC regions only by the fold box and the stack bin list.
    const bool jp = page.Region() == FinisherRegion::kJP;
    folder_ = AddList(form, res::kFolderLabel, "folder", page.folder);
    if (jp) fold_ = AddBox(form, res::kFoldBox, "fold", page.fold);
    folderRotate_ = AddBox(form, res::kFolderRotateBox, "folderRotate", page.folderRotate);
    folderSize_ = AddList(form, res::kFolderSizeLabel, "folderSize", page.folderSize);
    folderMargin_ = AddList(form, res::kFolderMarginLabel, "folderMargin", page.folderMargin);
    cornerFold_ = AddBox(form, res::kCornerFoldBox, "cornerFold", page.folderCornerFold);
    stacker_ = AddList(form, res::kStackerLabel, "stacker", page.stacker);
    if (jp) stackBin_ = AddList(form, res::kStackBinLabel, "stackBin", page.stackBin);
    baler_ = AddBox(form, res::kBalerBox, "baler", page.baler);
    // The folder program row is built only when the page has a list to offer, and otherwise
    // folderProgram_ stays null.
    if (page.HasProgramList()) {
      folderProgram_ = AddList(form, res::kFolderProgramLabel, "folderProgram", page.folderProgram);
    }
  }
  layout->addLayout(form);
  layout->addStretch();
}

FinisherTab::~FinisherTab() = default;

FinisherPage& FinisherTab::Page() const { return Editor().Finisher(); }

QComboBox* FinisherTab::AddList(QFormLayout* form, int labelId, const char* name,
                                ListChoice& choice) {
  // The caller passes in the page's own ListChoice, so the list and the page share one selection
  // with no copy in between.
  auto* list = new QComboBox;
  list->setObjectName(QString::fromLatin1(name));
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  AddLabelledRow(form, labelId, list);
  // The lambda holds a reference into the page, so it relies on the page living as long as this
  // tab. Refresh runs after every selection because one choice can grey or enable other rows.
  connect(list, &QComboBox::currentIndexChanged, this, [this, &choice](int i) {
    choice.Select(i);
    Refresh();
  });
  return list;
}

// A check box is a whole form row with its own text and no separate label, so Enable finds no
// label to grey for it. The text also serves as its accessible name.
QCheckBox* FinisherTab::AddBox(QFormLayout* form, int textId, const char* name, bool& value) {
  auto* box = new QCheckBox(ResText(textId));
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(box->text());
  form->addRow(box);
  connect(box, &QCheckBox::toggled, this, [this, &value](bool on) {
    value = on;
    Refresh();
  });
  return box;
}

SpinBoxEx* FinisherTab::AddNumber(QFormLayout* form, int labelId, const char* name,
                                  FinisherNumber& number) {
  // A spin box tied to a page number; what it shows is set later by ShowNumber during Fill.
  auto* field = new SpinBoxEx;
  field->setObjectName(QString::fromLatin1(name));
  field->SetFormat(QString());
  AddLabelledRow(form, labelId, field);
  // The arrows and a typed number held within the range both reach the page; a number the
  // page refuses all the same is said, and the field shows the page's number again.
  connect(field, &QSpinBox::valueChanged, this, [&number](int n) { number.SetValue(n); });
  connect(field, &QAbstractSpinBox::editingFinished, this, [this, field, &number] {
    // A number with no range in the page, or a greyed field, is not committed when focus leaves,
    // so a disabled field never raises a warning.
    if (!number.Offered() || !field->isEnabled()) return;
    // The field's text without prefix or suffix is handed to the page, which answers with a
    // message id, where 0 means the number was taken.
    const int refused = number.Commit(field->cleanText().toStdString());
    if (refused != 0) {
      MessageBoxes::Show(this, refused, MessageIcon::Warning, number.RangeInserts());
      // After the warning, the field is redrawn from the page, which drops the refused text.
      ShowNumber(field, number);
    }
  });
  return field;
}

void FinisherTab::ShowNumber(SpinBoxEx* field, const FinisherNumber& number) {
  // Signals are blocked so redrawing the range and value does not call SetValue on the page as if
  // the user had typed.
  const QSignalBlocker quiet(field);
  if (auto* edit = field->findChild<QLineEdit*>()) {
    // The line edit's length limit comes from the page, so the user cannot type more digits than
    // the number allows.
    edit->setMaxLength(static_cast<int>(number.MaxLength()));
  }
  if (!number.Offered()) {
    // No range in the model description: the field shows the stored text, greyed.
    field->SetRange(0, 0);
    field->setSpecialValueText(QString::fromStdString(number.Text()));
    return;
  }
  // The special text is cleared first, or the range minimum would still display as the old stored
  // text.
  field->setSpecialValueText(QString());
  field->SetRange(number.Min(), number.Max());
  // The stored text is parsed to an int, so "12" shows as 12 and text that is not a number parses
  // as 0.
  field->SetPosition(QString::fromStdString(number.Text()).toInt());
}

void FinisherTab::Fill() {
  const FinisherPage& page = Page();
  // Each list is paired with the page's choice. Entries whose control this region did not build
  // are null and skipped by the loop.
  const std::pair<QComboBox*, const ListChoice*> lists[] = {{folder_, &page.folder},
                                                            {folderSize_, &page.folderSize},
                                                            {folderMargin_, &page.folderMargin},
                                                            {stacker_, &page.stacker},
                                                            {stackBin_, &page.stackBin},
                                                            {folderProgram_, &page.folderProgram},
                                                            {outputBin_, &page.folderOutputBin}};
  for (const auto& [list, choice] : lists) {
    if (list) ShowListChoice(list, *choice);
  }
  // The bool values are copied here, which is enough because Fill only reads them.
  const std::pair<QCheckBox*, bool> boxes[] = {{fold_, page.fold},
                                               {folderRotate_, page.folderRotate},
                                               {cornerFold_, page.folderCornerFold},
                                               {baler_, page.baler},
                                               {noProgram_, page.noProgram}};
  for (const auto& [box, on] : boxes) {
    if (!box) continue;
    // Blocking stops setChecked from writing back to the page and calling Refresh before every
    // control is filled.
    const QSignalBlocker quiet(box);
    box->setChecked(on);
  }
  if (programNumber_) ShowNumber(programNumber_, page.programNumber);
  if (binNumber_) ShowNumber(binNumber_, page.binNumber);
  // Set before Refresh, because Refresh returns at once while filled_ is false.
  filled_ = true;
  Refresh();
}

void FinisherTab::Refresh() {
  // Controls connected in the constructor can emit before the page is shown, and their enabling is
  // settled by the first Fill.
  if (!filled_) return;
  const FinisherPage& page = Page();
  // Every rule is re-read after any change, so a change in one row can grey or enable several
  // others.
  Enable(folder_, page.FolderListEnabled());
  Enable(fold_, page.FoldBoxEnabled());
  Enable(stackBin_, page.StackBinEnabled());
  Enable(folderProgram_, page.FolderProgramEnabled());
  Enable(programNumber_, page.ProgramNumberEnabled());
  Enable(folderMargin_, page.FolderMarginEnabled());
  Enable(outputBin_, page.OutputBinEnabled());
  Enable(binNumber_, page.BinNumberEnabled());
}

void FinisherTab::Enable(QWidget* control, bool enabled) const {
  if (!control) return;  // not a control of this form
  control->setEnabled(enabled);
  // labelForField gives null for rows added without a label, such as the check boxes.
  if (QWidget* label = form_->labelForField(control)) label->setEnabled(enabled);
}

void FinisherTab::FocusRefusal(int messageId) {
  // The bin-number range message focuses the bin number field, and any other message focuses the
  // program number. On forms without these fields both are null and nothing is focused.
  QWidget* field = messageId == res::kFolderBinNumberOutOfRange ? binNumber_ : programNumber_;
  if (field) field->setFocus(Qt::OtherFocusReason);
}

}  // namespace qndv::gui
