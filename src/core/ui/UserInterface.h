#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qndv {

struct PrivatePrintSettings;

enum class MessageIcon { Information, Warning, Error, Question };

/// Everything the core shows to the user goes through this seam. The desktop program
/// answers with dialogs, `qndv` with terminal output, the tests with a recording fake.
///
/// Threads. Every call comes from the front end's own thread, except three that the
/// upload thread makes while a send's upload runs: SetSendTransfer, SendStep and
/// IsSendCancelled. Their implementations must be thread-safe (Qt: queued invocations
/// onto the GUI thread and an atomic Cancel flag). The end of an upload is told through
/// SendDriver's finished callback, which also runs on the upload thread: the front end
/// marshals it to its own thread (Qt: QMetaObject::invokeMethod with
/// Qt::QueuedConnection) and calls SendDriver::OnSendFinished there. Once the driver is
/// being destroyed, the upload thread calls none of these any more.
class UserInterface {
 public:
  virtual ~UserInterface() = default;

  /// Shows resource string `id` as a message, with %1, %2 ... replaced by `inserts`.
  virtual void ShowMessage(int id, MessageIcon icon, const std::vector<std::string>& inserts) = 0;
  void ShowMessage(int id, MessageIcon icon = MessageIcon::Error) { ShowMessage(id, icon, {}); }

  /// Shows a text that has no resource id of its own (a system error's text).
  virtual void ShowText(const std::string& text, MessageIcon icon) = 0;

  /// Asks resource string `id` as a yes/no question; true for yes.
  virtual bool AskYesNo(int id, const std::vector<std::string>& inserts) = 0;

  /// The composition progress: shown from Begin to End.
  ///
  /// PollCancel keeps the front end alive during long work on its thread and tells
  /// whether the user pressed Cancel. The core calls it at least every 50 ms while it
  /// composes, while the status query waits for the printer (the whole send, and the
  /// query's name look-up) and while PageRender runs. A Qt front end answers it with
  /// QCoreApplication::processEvents() while its controls are disabled, as a modal
  /// QProgressDialog does; a send command that arrives meanwhile is refused by the
  /// send driver (SendDriver::IsBusy).
  virtual void BeginComposeProgress() = 0;
  virtual void ComposeProgress(std::uint64_t bytesDone, std::uint64_t bytesTotal) = 0;
  virtual bool PollCancel() = 0;
  virtual void EndComposeProgress() = 0;

  /// The send progress, shown from BeginSendProgress to EndSendProgress (both on the
  /// front end's thread). The upload thread calls SetSendTransfer, SendStep and
  /// IsSendCancelled, so their implementations must be thread-safe. SendStep comes at
  /// most about 30 times a second, however fast the bytes go; IsSendCancelled is asked
  /// at least every 25 ms.
  virtual void BeginSendProgress(const std::string& status) = 0;
  virtual void SetSendTransfer(const std::string& status, std::uint64_t bytesTotal) = 0;
  virtual void SendStep(std::uint64_t bytesDone) = 0;
  virtual bool IsSendCancelled() = 0;
  virtual void EndSendProgress() = 0;

  /// Asks for the private print values at print time. `settings` holds the current
  /// values on entry and the confirmed ones on return; false when the user cancels.
  virtual bool PromptPrivatePrint(PrivatePrintSettings& settings) = 0;
};

}  // namespace qndv
