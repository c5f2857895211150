/*
 * Builds the general tab: a form with the manual feed box and four lists, then three label check
 * boxes beside a two-by-two group of radio buttons for the label's corner. Each control writes its
 * change straight into the page. Only the manual feed box and the sheet's auto-paper listener
 * re-evaluate whether the print-anyway list is enabled. Fill shows the page with signals blocked
 * and then applies that rule, which is skipped before the first Fill. The constructor registers
 * the auto-paper listener with the sheet, and the destructor clears it so the sheet is left
 * without a callback into the destroyed tab.
 */
#include "gui/settingseditor/GeneralTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/config/ResourceIds.h"
#include "core/settingseditor/GeneralPage.h"
#include "core/settingseditor/SettingsEditor.h"
#include "gui/common/ResourceText.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/settingseditor/ListChoiceView.h"

namespace qndv::gui {

namespace {

QCheckBox* NewCheckBox(int textId, const char* name) {
  // The resource text doubles as the accessible name.
  auto* box = new QCheckBox(ResText(textId));
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(box->text());
  return box;
}

QComboBox* NewList(const char* name) {
  auto* list = new QComboBox;
  list->setObjectName(QString::fromLatin1(name));
  // The list widens to fit its longest label.
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

}  // namespace

GeneralTab::GeneralTab(SettingsEditor& editor, QWidget* parent) : SettingsTab(editor, parent) {
  setObjectName(QStringLiteral("generalTab"));
  auto* layout = new QVBoxLayout(this);

  auto* media = new QFormLayout;
  media->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  manualFeed_ = NewCheckBox(res::kManualFeedBox, "manualFeed");
  media->addRow(manualFeed_);
  outputTray_ = NewList("outputTray");
  mediaType_ = NewList("mediaType");
  jobAttr_ = NewList("jobAttr");
  printAnyway_ = NewList("printAnyway");
  AddLabelledRow(media, res::kOutputTrayLabel, outputTray_);
  AddLabelledRow(media, res::kMediaTypeLabel, mediaType_);
  AddLabelledRow(media, res::kJobAttrLabel, jobAttr_);
  // The label is kept so it can be greyed together with the print-anyway list.
  printAnywayLabel_ = AddLabelledRow(media, res::kPrintAnywayLabel, printAnyway_);
  layout->addLayout(media);

  auto* labels = new QHBoxLayout;
  auto* switches = new QVBoxLayout;
  errorLabel_ = NewCheckBox(res::kErrorLabelBox, "errorLabel");
  label_ = NewCheckBox(res::kLabelBox, "label");
  dateLabel_ = NewCheckBox(res::kDateLabelBox, "dateLabel");
  for (QCheckBox* box : {errorLabel_, label_, dateLabel_}) switches->addWidget(box);
  switches->addStretch();
  labels->addLayout(switches);
  auto* where = new QGroupBox(ResText(res::kLabelPositionGroup));
  where->setObjectName(QStringLiteral("labelPosition"));
  where->setAccessibleName(where->title());
  auto* corners = new QGridLayout(where);
  // The entry order is the order of the page's LabelPosition values, because a button's index is
  // cast straight to that enum.
  const struct {
    int textId;
    const char* name;
  } kCorners[] = {{res::kLabelUpperLeft, "upperLeft"},
                  {res::kLabelUpperRight, "upperRight"},
                  {res::kLabelLowerLeft, "lowerLeft"},
                  {res::kLabelLowerRight, "lowerRight"}};
  // positions_ holds four buttons, one for each kCorners entry. Index 3, for example, goes to grid
  // row 3 / 2 = 1 and column 3 % 2 = 1, which is lower right.
  for (size_t i = 0; i < positions_.size(); ++i) {
    auto* corner = new QRadioButton(ResText(kCorners[i].textId));
    corner->setObjectName(QString::fromLatin1(kCorners[i].name));
    corner->setAccessibleName(corner->text());
    // The corners lie as they do on the sheet: upper row first, left column first.
    corners->addWidget(corner, static_cast<int>(i / 2), static_cast<int>(i % 2));
    positions_[i] = corner;
    // The buttons share one parent, so Qt keeps them exclusive. Only the button turning on writes
    // to the page, so the one turning off does not overwrite the new position.
    connect(corner, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Page().labelPosition = static_cast<GeneralPage::LabelPosition>(i);
    });
  }
  labels->addWidget(where);
  labels->addStretch(1);
  layout->addLayout(labels);
  layout->addStretch(1);

  // Manual feed is the only control here that takes part in the print-anyway rule, so it is the
  // only one that refreshes.
  connect(manualFeed_, &QCheckBox::toggled, this, [this](bool on) {
    Page().manualFeed = on;
    RefreshPrintAnyway();
  });
  // These controls write straight into the page and affect no other control.
  connect(errorLabel_, &QCheckBox::toggled, this, [this](bool on) { Page().errorLabel = on; });
  connect(label_, &QCheckBox::toggled, this, [this](bool on) { Page().label = on; });
  connect(dateLabel_, &QCheckBox::toggled, this, [this](bool on) { Page().dateLabel = on; });
  connect(outputTray_, &QComboBox::currentIndexChanged, this,
          [this](int i) { Page().outputTray.Select(i); });
  connect(mediaType_, &QComboBox::currentIndexChanged, this,
          [this](int i) { Page().mediaType.Select(i); });
  connect(jobAttr_, &QComboBox::currentIndexChanged, this,
          [this](int i) { Page().jobAttr.Select(i); });
  connect(printAnyway_, &QComboBox::currentIndexChanged, this,
          [this](int i) { Page().printAnyway.Select(i); });

  // The sheet calls back whenever automatic paper selection changes, which can come from another
  // tab.
  Editor().Sheet().SetAutoPaperListener([this] { RefreshPrintAnyway(); });
}

// Clears the listener so the sheet holds no callback into this destroyed tab.
GeneralTab::~GeneralTab() { Editor().Sheet().SetAutoPaperListener({}); }

GeneralPage& GeneralTab::Page() const { return Editor().General(); }

void GeneralTab::Fill() {
  const GeneralPage& page = Page();
  // Signals are blocked so showing the page's values does not write them back.
  for (auto [box, on] :
       {std::pair{manualFeed_, page.manualFeed}, std::pair{errorLabel_, page.errorLabel},
        std::pair{label_, page.label}, std::pair{dateLabel_, page.dateLabel}}) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
  }
  // The page's position, shown without being taken back from the button.
  QRadioButton* corner = positions_[static_cast<size_t>(page.labelPosition)];
  // Only the checked button is set, and the group's exclusivity clears the others.
  const QSignalBlocker quiet(corner);
  corner->setChecked(true);
  ShowListChoice(outputTray_, page.outputTray);
  ShowListChoice(mediaType_, page.mediaType);
  ShowListChoice(jobAttr_, page.jobAttr);
  ShowListChoice(printAnyway_, page.printAnyway);
  // Set before the refresh, which does nothing while filled_ is false.
  filled_ = true;
  RefreshPrintAnyway();
}

void GeneralTab::RefreshPrintAnyway() {
  if (!filled_) return;  // the page is not loaded yet: the first Fill() decides
  // Greys or enables the list and its label together.
  EnableWithLabel(printAnyway_, printAnywayLabel_, Page().PrintAnywayEnabled());
}

}  // namespace qndv::gui
