/*
 * Adapts the core's UserInterface to Qt widgets: messages go through MessageBoxes with the window
 * as parent, and the stages of a send share one progress dialog, created on first use. The flags
 * composing_ and sending_ let a compose run inside a send, so ending one stage restores the
 * other's label instead of closing the dialog. Cancel, whether from the dialog or a caller, sets
 * an atomic flag that PollCancel and IsSendCancelled report. The upload thread's calls carry their
 * work to the window's thread through queued invocations.
 */
#include "gui/send/WindowUserInterface.h"

#include <QApplication>
#include <QProgressDialog>

#include "core/config/ResourceIds.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/dialogs/PrivatePrintDialog.h"

namespace qndv::gui {

namespace {
// The bar counts in thousandths: a job file may be larger than an int.
constexpr int kProgressSteps = 1000;
}  // namespace

// Parenting to the window ties this object's lifetime to the window's.
WindowUserInterface::WindowUserInterface(QWidget* window) : QObject(window), window_(window) {}

WindowUserInterface::~WindowUserInterface() { CloseProgress(); }

void WindowUserInterface::ShowMessage(int id, qndv::MessageIcon icon,
                                      const std::vector<std::string>& inserts) {
  MessageBoxes::Show(window_, id, icon, inserts);
}

void WindowUserInterface::ShowText(const std::string& text, qndv::MessageIcon icon) {
  MessageBoxes::ShowText(window_, QString::fromStdString(text), icon);
}

bool WindowUserInterface::AskYesNo(int id, const std::vector<std::string>& inserts) {
  return MessageBoxes::AskYesNo(window_, id, inserts);
}

void WindowUserInterface::ShowProgress(const QString& label) {
  if (!progress_) {
    // The dialog is created once and reused; its label is replaced on every call.
    progress_ = new QProgressDialog(label, ResText(res::kCancelButton), 0, 0, window_);
    progress_->setWindowTitle(ResText(res::kWindowTitle));
    progress_->setAccessibleName(ResText(res::kWindowTitle));
    progress_->setWindowModality(Qt::WindowModal);
    // A zero minimum duration shows the dialog at once. Without autoClose and autoReset, the
    // dialog stays up and keeps its value on reaching the maximum between stages.
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumWidth(420);
    connect(progress_, &QProgressDialog::canceled, this, &WindowUserInterface::Cancel);
  }
  progress_->setLabelText(label);
  progress_->setRange(0, 0);  // busy until a stage tells its size
  // After a Cancel, the dialog stays hidden through later stage changes until the flag is cleared.
  if (!cancelled_) progress_->show();
}

void WindowUserInterface::SetFraction(std::uint64_t done, std::uint64_t total) {
  if (!progress_ || cancelled_) return;
  // The first fraction switches the bar from busy mode to a 0–1000 scale.
  if (progress_->maximum() != kProgressSteps) progress_->setRange(0, kProgressSteps);
  // For example, done 3,000,000,000 of a total of 6,000,000,000 gives 500. A done value above
  // total is clamped to total, and a total of 0 shows the bar full.
  const int value =
      total == 0 ? kProgressSteps
                 : static_cast<int>(std::min<std::uint64_t>(done, total) * kProgressSteps / total);
  progress_->setValue(value);
}

void WindowUserInterface::CloseProgress() {
  if (progress_) {
    progress_->hide();
    // deleteLater defers deletion to the event loop; clearing the pointer makes the next
    // ShowProgress build a new dialog.
    progress_->deleteLater();
    progress_ = nullptr;
  }
}

void WindowUserInterface::BeginComposeProgress() {
  // A Cancel made during a running send is kept, so composing within that send is still reported
  // as cancelled.
  if (!sending_) cancelled_ = false;
  composing_ = true;
  ShowProgress(ResText(res::kComposingJob));
}

void WindowUserInterface::ComposeProgress(std::uint64_t bytesDone, std::uint64_t bytesTotal) {
  SetFraction(bytesDone, bytesTotal);
}

bool WindowUserInterface::PollCancel() {
  // The window's controls are disabled and the progress dialog is window-modal, so the
  // events processed here are painting, the progress dialog's Cancel and closing.
  QCoreApplication::processEvents();
  return cancelled_;
}

void WindowUserInterface::EndComposeProgress() {
  composing_ = false;
  if (sending_) {
    // A send is still running, so its label comes back, in busy mode until the next fraction
    // arrives.
    ShowProgress(sendLabel_);
  } else {
    CloseProgress();
  }
}

void WindowUserInterface::BeginSendProgress(const std::string& status) {
  cancelled_ = false;
  sending_ = true;
  sendTotal_ = 0;
  sendLabel_ = QString::fromStdString(status);
  ShowProgress(sendLabel_);
}

void WindowUserInterface::SetSendTransfer(const std::string& status, std::uint64_t bytesTotal) {
  // Stored at once from the calling thread; because sendTotal_ is atomic, the queued SendStep work
  // reads the new total.
  sendTotal_ = bytesTotal;
  const QString label = QString::fromStdString(status);
  // Queued, so the widgets are touched only on the thread that runs this object's event loop.
  QMetaObject::invokeMethod(
      this,
      [this, label] {
        // EndSendProgress may have run before this queued call arrives; in that case nothing is
        // shown.
        if (!sending_) return;
        sendLabel_ = label;
        ShowProgress(label);
        SetFraction(0, sendTotal_);
        emit transferStarted();
      },
      Qt::QueuedConnection);
}

void WindowUserInterface::SendStep(std::uint64_t bytesDone) {
  QMetaObject::invokeMethod(
      this,
      [this, bytesDone] {
        // The same guard applies: steps arriving after the send has ended are dropped.
        if (sending_) SetFraction(bytesDone, sendTotal_);
      },
      Qt::QueuedConnection);
}

// Reads only the atomic flag, so the upload thread can call it.
bool WindowUserInterface::IsSendCancelled() { return cancelled_; }

void WindowUserInterface::EndSendProgress() {
  sending_ = false;
  // A compose that is still running keeps the dialog open.
  if (!composing_) CloseProgress();
}

bool WindowUserInterface::PromptPrivatePrint(qndv::PrivatePrintSettings& settings) {
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::PrintTime, settings, window_);
  // Returns true only when the private-print dialog was accepted.
  return dialog.exec() == QDialog::Accepted;
}

void WindowUserInterface::Cancel() {
  cancelled_ = true;
  // Hiding rather than closing keeps the dialog for later stages; ShowProgress leaves it hidden
  // while the flag is set.
  if (progress_) progress_->hide();
}

}  // namespace qndv::gui
