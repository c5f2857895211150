/*
 * Reads the stored PDF conversion choice once, at construction, and shows it as two pairs of radio
 * buttons. Choice maps the checked buttons back to 0 or 1 per setting, and Save writes that pair
 * through SavePdfConversionChoice. Only a click marks the page modified, so Apply writes it only
 * after the user has chosen something.
 */
#include "gui/options/PdfConversionPage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/config/ConfigValues.h"
#include "core/config/ResourceIds.h"
#include "gui/common/ResourceText.h"

namespace qndv::gui {

namespace {

// A group of two radio buttons, the first for the value 0; `choice` is checked.
QGroupBox* Pair(int titleId, int zeroId, int oneId, int choice, QRadioButton*& zero,
                QRadioButton*& one) {
  auto* group = new QGroupBox(ResText(titleId));
  group->setAccessibleName(group->title());
  auto* layout = new QVBoxLayout(group);
  // The QButtonGroup makes the two buttons exclusive within their own group, apart from the other
  // pair on the page.
  auto* buttons = new QButtonGroup(group);
  zero = new QRadioButton(ResText(zeroId));
  one = new QRadioButton(ResText(oneId));
  // After the loop, any choice other than 0 checks the second button; for example, a stored 2
  // shows as the second button, and Choice later saves it as 1.
  for (QRadioButton* r : {zero, one}) {
    r->setAccessibleName(r->text());
    buttons->addButton(r);
    layout->addWidget(r);
  }
  (choice == 0 ? zero : one)->setChecked(true);
  return group;
}

}  // namespace

PdfConversionPage::PdfConversionPage(bool pdfAvailable, QWidget* parent)
    : OptionsSheetPage(res::kPdfConversionPage, parent) {
  setObjectName(QStringLiteral("pdfConversionPage"));
  // The stored choice is read only here, so what the page saves is what it shows.
  const PdfConversionChoice choice = ReadPdfConversionChoice();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pair(res::kConvertGroup, res::kConvertEveryPdf, res::kConvertNewerPdf,
                         choice.convertCondition, convertAll_, convertNewer_));
  layout->addWidget(Pair(res::kErrorGroup, res::kErrorAsk, res::kErrorSkip, choice.errorCondition,
                         errorAsk_, errorSkip_));
  convertAll_->setObjectName(QStringLiteral("convertAll"));
  convertNewer_->setObjectName(QStringLiteral("convertNewer"));
  errorAsk_->setObjectName(QStringLiteral("errorAsk"));
  errorSkip_->setObjectName(QStringLiteral("errorSkip"));
  // When PDF conversion is unavailable, the stored choice is still shown, but disabled, with a
  // note below it.
  if (!pdfAvailable) {
    auto* note = new QLabel(ResText(res::kPdfConversionUnavailable));
    note->setAccessibleName(note->text());
    layout->addWidget(note);
  }
  layout->addStretch();
  for (QRadioButton* r : {convertAll_, convertNewer_, errorAsk_, errorSkip_}) {
    r->setEnabled(pdfAvailable);
    // clicked fires only on user action, not on the setChecked in Pair, so building the page
    // leaves it unmodified.
    connect(r, &QRadioButton::clicked, this, [this] { SetModified(true); });
  }
}

PdfConversionPage::~PdfConversionPage() = default;

std::string PdfConversionPage::FilePath() const {
  // This is the path named in the failed-write message.
  return ConfigFilePath(ConfigStore::UserConfigFile);
}

PdfConversionChoice PdfConversionPage::Choice() const {
  // An unchecked second button maps to 0, so each setting is always 0 or 1.
  return {convertNewer_->isChecked() ? 1 : 0, errorSkip_->isChecked() ? 1 : 0};
}

WriteOutcome PdfConversionPage::Save() { return SavePdfConversionChoice(Choice()); }

}  // namespace qndv::gui
