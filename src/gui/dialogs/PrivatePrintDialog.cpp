#include "gui/dialogs/PrivatePrintDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/config/CRegistry.h"
#include "core/config/ResourceIds.h"
#include "core/config/SettingsKey.h"
#include "core/secureprint/LoginName.h"
#include "core/secureprint/PrivatePrintStore.h"
#include "core/secureprint/SecurePrintValidation.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/dialogs/DialogParts.h"

namespace qndv::gui {

namespace {

// The edits' limits, in characters.
constexpr int kUserNameLength = 32;
constexpr int kPasswordLength = 12;
constexpr int kDaidLength = 32;

constexpr int kLoginSource = 0;
constexpr int kEnteredSource = 1;

QRadioButton* NewRadio(int textId) {
  auto* radio = new QRadioButton(ResText(textId));
  radio->setAccessibleName(radio->text());
  return radio;
}

}  // namespace

PrivatePrintDialog::PrivatePrintDialog(Mode mode, qndv::PrivatePrintSettings& settings,
                                       QWidget* parent)
    : QDialog(parent),
      mode_(mode),
      settings_(settings),
      shownLoginName_(QString::fromStdString(ShownLoginName())) {
  BuildControls();
  if (mode_ == Mode::Settings) {
    ShowSettings();
  } else {
    ShowPrintTimeStart();
  }
  UpdateEnabled();
  // Connected after the start values are in, so showing them clears nothing.
  connect(source_, &QComboBox::currentIndexChanged, this, &PrivatePrintDialog::OnSourceChanged);
  // Toggled, not clicked: a screen reader, or the arrow keys, choose a radio button
  // without clicking it.
  connect(useStored_, &QRadioButton::toggled, this, &PrivatePrintDialog::UpdateEnabled);
  connect(askAtPrintTime_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) OnAskAtPrintTimeChosen();
  });
}

PrivatePrintDialog::~PrivatePrintDialog() = default;

void PrivatePrintDialog::BuildControls() {
  Localize(this, res::kPrivatePrintCaption);
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  if (mode_ == Mode::PrintTime) {
    auto* hint = new QLabel(ResText(res::kPrivatePrintTimeHint));
    hint->setAccessibleName(hint->text());
    layout->addWidget(hint);
  }

  auto* form = new QFormLayout;
  source_ = new QComboBox;
  source_->addItem(ResText(res::kLoginNameSource));
  source_->addItem(ResText(res::kEnteredNameSource));
  sourceLabel_ = AddLabelledRow(form, res::kPrivateOwnerLabel, source_);
  userName_ = NewLineEdit(kUserNameLength);
  userNameLabel_ = AddLabelledRow(form, res::kUserNameLabel, userName_);
  password_ = NewLineEdit(kPasswordLength);
  password_->setEchoMode(QLineEdit::Password);
  passwordLabel_ = AddLabelledRow(form, res::kPasswordLabel, password_);
  daid_ = NewLineEdit(kDaidLength);
  daidLabel_ = AddLabelledRow(form, res::kDaidLabel, daid_);
  layout->addLayout(form);

  auto* timing = new QGroupBox(ResText(res::kPrivateTimingGroup));
  timing->setAccessibleName(timing->title());
  auto* radios = new QVBoxLayout(timing);
  useStored_ = NewRadio(res::kPrivateUseStored);
  askAtPrintTime_ = NewRadio(res::kPrivateAskAtPrintTime);
  radios->addWidget(useStored_);
  radios->addWidget(askAtPrintTime_);
  layout->addWidget(timing);
  layout->addWidget(AddOkCancel(this));
}

void PrivatePrintDialog::ShowSettings() {
  const PrivatePrintSettings& s = settings_;
  const bool ask = s.timing != kPrivatePrintUseStored;
  // Values never confirmed are shown as a fresh start: the login name, no password.
  const bool fresh = ask && s.set == 0;
  const int source = fresh ? kLoginSource : s.userNameSource;
  enteredName_ = QString::fromStdString(s.enteredUserName);
  source_->setCurrentIndex(source);
  userName_->setText(source == kEnteredSource ? enteredName_ : shownLoginName_);
  // Values asked at print time keep no password, even one given at an earlier print.
  password_->setText(ask ? QString() : QString::fromStdString(s.password));
  daid_->setText(QString::fromStdString(s.daid));
  (ask ? askAtPrintTime_ : useStored_)->setChecked(true);
}

void PrivatePrintDialog::ShowPrintTimeStart() {
  const int source = settings_.userNameSource == kEnteredSource ? kEnteredSource : kLoginSource;
  source_->setCurrentIndex(source);
  userName_->setText(source == kLoginSource ? shownLoginName_ : QString());
  askAtPrintTime_->setChecked(true);
}

bool PrivatePrintDialog::InputsEnabled() const {
  return mode_ == Mode::PrintTime || useStored_->isChecked();
}

void PrivatePrintDialog::UpdateEnabled() {
  const bool on = InputsEnabled();
  EnableWithLabel(source_, sourceLabel_, on);
  // The login name is shown for reference; only an entered name can be typed.
  EnableWithLabel(userName_, userNameLabel_, on && source_->currentIndex() == kEnteredSource);
  EnableWithLabel(password_, passwordLabel_, on);
  EnableWithLabel(daid_, daidLabel_, on);
}

void PrivatePrintDialog::OnSourceChanged(int source) {
  if (source == kEnteredSource) {
    userName_->setText(enteredName_);
  } else {
    enteredName_ = userName_->text();
    userName_->setText(shownLoginName_);
  }
  // A password belongs to one owner: a new owner starts without one.
  password_->clear();
  UpdateEnabled();
}

void PrivatePrintDialog::OnAskAtPrintTimeChosen() {
  // At print time the choice only decides what later prints do; in the settings, asking
  // at print time keeps no password.
  if (mode_ == Mode::Settings) password_->clear();
  UpdateEnabled();
}

void PrivatePrintDialog::accept() {
  const int source = source_->currentIndex();
  const QString typedName = source == kEnteredSource ? userName_->text() : enteredName_;
  PrivatePrintInput input;
  input.userNameSource = source;
  input.userName = typedName.toStdString();
  input.password = password_->text().toStdString();
  input.daid = daid_->text().toStdString();
  input.timing = useStored_->isChecked() ? kPrivatePrintUseStored : kPrivatePrintAskAtPrintTime;
  if (int id = ValidatePrivatePrint(input, mode_ == Mode::PrintTime)) {
    MessageBoxes::Show(this, id, MessageIcon::Warning);
    return;
  }

  PrivatePrintSettings confirmed = settings_;
  confirmed.set = 1;
  confirmed.userNameSource = input.userNameSource;
  confirmed.enteredUserName = input.userName;
  confirmed.password = input.password;
  confirmed.daid = input.daid;
  confirmed.timing = input.timing;
  if (mode_ == Mode::Settings) {
    CRegistry registry;
    if (int id =
            StorePrivatePrintSettings(registry, GetSettingsKeyPath(), confirmed, LoginUserName())) {
      // Nothing changes until the record is stored: the stored and the current values
      // stay the same.
      MessageBoxes::Show(this, id, MessageIcon::Error,
                         {CRegistry::FilePath(RegistryRoot::CurrentUser)});
      return;
    }
  }
  settings_ = confirmed;
  QDialog::accept();
}

}  // namespace qndv::gui
