#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <atomic>
#include <cstdint>

#include "core/ui/UserInterface.h"

class QWidget;

namespace qndv::gui {

/// The core's user interface in the desktop program: message boxes by resource id, and
/// one window-modal progress dialog with Cancel for a send's stages (asking the printer,
/// converting, composing, uploading). PollCancel keeps the window alive by processing
/// events. The upload thread calls SetSendTransfer, SendStep and IsSendCancelled: they
/// only queue work onto the window's thread and read an atomic flag.
class WindowUserInterface : public QObject, public qndv::UserInterface {
  Q_OBJECT

 public:
  explicit WindowUserInterface(QWidget* window);
  ~WindowUserInterface() override;

  void ShowMessage(int id, qndv::MessageIcon icon,
                   const std::vector<std::string>& inserts) override;
  using UserInterface::ShowMessage;
  void ShowText(const std::string& text, qndv::MessageIcon icon) override;
  bool AskYesNo(int id, const std::vector<std::string>& inserts) override;
  void BeginComposeProgress() override;
  void ComposeProgress(std::uint64_t bytesDone, std::uint64_t bytesTotal) override;
  bool PollCancel() override;
  void EndComposeProgress() override;
  void BeginSendProgress(const std::string& status) override;
  void SetSendTransfer(const std::string& status, std::uint64_t bytesTotal) override;
  void SendStep(std::uint64_t bytesDone) override;
  bool IsSendCancelled() override;
  void EndSendProgress() override;
  bool PromptPrivatePrint(qndv::PrivatePrintSettings& settings) override;

  /// Cancels whatever stage runs now, as the progress dialog's Cancel does.
  void Cancel();
  /// Forgets an earlier Cancel, before work that shows no progress of its own.
  void ClearCancel() { cancelled_ = false; }
  bool IsCancelled() const { return cancelled_; }
  /// The progress dialog while one is shown (tests press its Cancel).
  QProgressDialog* Progress() const { return progress_; }

 signals:
  /// The upload has started: its progress is shown from now on.
  void transferStarted();

 private:
  void ShowProgress(const QString& label);
  void SetFraction(std::uint64_t done, std::uint64_t total);
  void CloseProgress();

  QWidget* window_;
  QPointer<QProgressDialog> progress_;
  std::atomic<bool> cancelled_{false};
  std::atomic<std::uint64_t> sendTotal_{0};
  bool sending_ = false;
  bool composing_ = false;
  QString sendLabel_;
};

}  // namespace qndv::gui
