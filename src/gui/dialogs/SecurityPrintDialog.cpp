/*
 * Lets the user enter a user name, a PIN and a job name for security print. It reads the caller's
 * SecurityPrintSettings when it opens and writes them back only when OK passes validation. The
 * constructor builds the controls and, when values were accepted before, fills them from the
 * settings. The job name edit is enabled only while the source choice is the entered name, and
 * moving off that choice empties it.
 */
#include "gui/dialogs/SecurityPrintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "core/config/ResourceIds.h"
#include "core/secureprint/SecurePrintValidation.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/dialogs/DialogParts.h"

namespace qndv::gui {

namespace {

// The edits' limits, in characters.
constexpr int kUserNameLength = 24;
constexpr int kPinLength = 12;
constexpr int kJobNameLength = 24;

constexpr int kJobNameFromFile = 0;
constexpr int kJobNameEntered = 1;

}  // namespace

SecurityPrintDialog::SecurityPrintDialog(qndv::SecurityPrintSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  BuildControls();
  int source = kJobNameFromFile;
  if (settings_.set == 1) {
    userName_->setText(QString::fromStdString(settings_.userName));
    pin_->setText(QString::fromStdString(settings_.pin));
    // A stored source other than the entered-name index falls back to the file name, so a stored 5
    // opens as 0. The job name is filled only for the entered source.
    source = settings_.jobNameSource == kJobNameEntered ? kJobNameEntered : kJobNameFromFile;
    if (source == kJobNameEntered) jobName_->setText(QString::fromStdString(settings_.jobName));
  }
  // The handler is connected only after the index is set, so setting up does not run
  // OnJobNameSourceChanged. Its enabling is done by hand on the next line instead.
  jobNameSource_->setCurrentIndex(source);
  EnableWithLabel(jobName_, jobNameLabel_, source == kJobNameEntered);
  connect(jobNameSource_, &QComboBox::currentIndexChanged, this,
          &SecurityPrintDialog::OnJobNameSourceChanged);
}

SecurityPrintDialog::~SecurityPrintDialog() = default;

void SecurityPrintDialog::BuildControls() {
  Localize(this, res::kSecurityPrintCaption);
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);

  auto* hintRow = new QHBoxLayout;
  auto* icon = new QLabel;
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
  icon->setAccessibleName(ResText(res::kInformationIcon));
  auto* hint = new QLabel(ResText(res::kSecurityPrintHint));
  hint->setWordWrap(true);
  hint->setAccessibleName(hint->text());
  hintRow->addWidget(icon, 0, Qt::AlignTop);
  hintRow->addWidget(hint, 1);
  layout->addLayout(hintRow);

  auto* form = new QFormLayout;
  userName_ = NewLineEdit(kUserNameLength);
  AddLabelledRow(form, res::kUserNameLabel, userName_);
  pin_ = NewLineEdit(kPinLength);
  pin_->setEchoMode(QLineEdit::Password);
  AddLabelledRow(form, res::kPinLabel, pin_);
  jobNameSource_ = new QComboBox;
  jobNameSource_->addItem(ResText(res::kJobNameFromFile));
  jobNameSource_->addItem(ResText(res::kJobNameEntered));
  AddLabelledRow(form, res::kJobNameSourceLabel, jobNameSource_);
  jobName_ = NewLineEdit(kJobNameLength);
  jobNameLabel_ = AddLabelledRow(form, res::kJobNameLabel, jobName_);
  layout->addLayout(form);
  layout->addWidget(AddOkCancel(this));
}

void SecurityPrintDialog::OnJobNameSourceChanged(int source) {
  // Leaving the entered-name source empties the edit, so a later accept stores no job name left
  // from an earlier choice.
  if (source != kJobNameEntered) jobName_->clear();
  EnableWithLabel(jobName_, jobNameLabel_, source == kJobNameEntered);
}

void SecurityPrintDialog::accept() {
  const std::string userName = userName_->text().toStdString();
  const std::string pin = pin_->text().toStdString();
  // ValidateSecurityPrint gives 0 when the values pass and otherwise a message id. On failure
  // nothing is written and the dialog stays open.
  if (int id = ValidateSecurityPrint(userName, pin)) {
    MessageBoxes::Show(this, id, MessageIcon::Warning);
    return;
  }
  // set becomes 1 only here. Later opens of this dialog test it, and so does the main window's
  // check after a cancelled dialog, to tell whether values exist.
  settings_.set = 1;
  settings_.userName = userName;
  settings_.pin = pin;
  settings_.jobNameSource = jobNameSource_->currentIndex();
  settings_.jobName =
      settings_.jobNameSource == kJobNameEntered ? jobName_->text().toStdString() : std::string();
  QDialog::accept();
}

}  // namespace qndv::gui
