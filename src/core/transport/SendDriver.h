#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/jobcompose/JobChecks.h"
#include "core/model/PrinterInfo.h"
#include "core/transport/SendSettings.h"

namespace qndv {

class CPrintJob;
class ErrorLog;
class FormatConverter;
class UserInterface;

/// How a send ended.
enum class SendOutcome {
  NotSent,    ///< stopped before or during the upload; the user has been told why
  Cancelled,  ///< the user cancelled the upload
  Sent,       ///< the printer has the whole job
};

/// Carries a send from the command to the end of the transfer: asks the printer who it
/// is, checks the job, composes it and uploads it on a thread of its own. The desktop
/// program and qndv drive the same code; the front end shows what the UserInterface is
/// given and calls OnSendFinished on its own thread once the upload thread has ended
/// (it is told through the finished callback, called on the upload thread).
///
/// One send at a time: from the command until OnSendFinished the driver is busy and
/// refuses another command (message 1059), also one that the front end's event
/// pumping (PollCancel) lets through while a send is being prepared.
class SendDriver {
 public:
  /// The longest the destructor waits for a cancelled upload to end.
  static constexpr std::chrono::seconds kUploadStopLimit{5};

  SendDriver(UserInterface& ui, SendSettings settings);
  /// Cancels a running upload and waits for it (at most kUploadStopLimit), then removes
  /// the job file (unless debug mode keeps it) and the converted files. The finished
  /// callback is not called after the destructor has begun.
  ~SendDriver();
  SendDriver(const SendDriver&) = delete;
  SendDriver& operator=(const SendDriver&) = delete;

  /// Replaces the PDF converter (made when the settings say conversion is available).
  void SetPdfConverter(std::unique_ptr<FormatConverter> converter);

  /// Called on the upload thread when the upload has ended; the front end hands it over
  /// to its own thread (Qt: a queued call) and calls OnSendFinished there.
  void SetFinishedCallback(std::function<void()> callback);

  /// The print command: sends the files of `jobList`. True when the upload started;
  /// false when the send stopped before it (the user has been told why, except for an
  /// empty list and for Cancel) or the driver is busy.
  bool PrintCommand(CPrintJob& jobList, const SendWindowValues& window);

  /// The settings-only send: the printer takes the settings as its defaults and prints
  /// its current settings. `settingsJob` is the job kept for these sends.
  bool SetupPrintCommand(CPrintJob& settingsJob, const SendWindowValues& window);

  /// True from a command until OnSendFinished (or until the command stopped early).
  bool IsBusy() const { return busy_; }

  /// True when the last command stopped, or its upload ended, because of Cancel.
  bool WasCancelled() const { return cancelled_; }

  /// Waits until the upload thread has ended (for front ends without an event loop).
  void WaitForUpload();

  /// Reports how the upload ended, deletes the job file unless debug mode keeps it, and
  /// closes the progress. Call on the front end's thread after the upload has ended.
  SendOutcome OnSendFinished();

  /// What the last status query learnt.
  const PrinterInfo& Printer() const { return printer_; }
  /// The numeric address of the printer of the last query.
  const std::string& PrinterAddress() const { return address_; }
  /// What the last upload carried: kept after OnSendFinished, for the front end's
  /// report of a finished send.
  struct UploadedJob {
    std::string remoteFile;
    std::string host;
    std::string queueFolder;
    std::uint64_t bytes = 0;
  };
  const UploadedJob& LastUpload() const { return lastUpload_; }

  /// The current private print values: those entered at print time, once asked.
  const PrivatePrintSettings& CurrentPrivatePrint() const { return settings_.privatePrint; }

 private:
  struct Upload;

  bool BeginCommand();
  bool RunPrintCommand(CPrintJob& jobList, const SendWindowValues& window);
  bool RunSetupPrintCommand(CPrintJob& settingsJob, const SendWindowValues& window);
  bool QueryPrinter(const std::string& host);
  bool AskPrivatePrintValues(bool privatePrint, PrivatePrintSettings& forCompose);
  bool PrepareFirmwareJob(CPrintJob& jobList, const SendWindowValues& window);
  bool Refuse(const JobCheckResult& result);
  bool Refuse(int messageId);
  bool Stop();
  bool StopComposed(const std::string& jobFile);
  bool BuildSendListFor(const CPrintJob& jobList, CPrintJob& sendList);
  void StartUpload(CPrintJob& jobList, const std::string& remoteFile);
  void CleanUp(CPrintJob& jobList);

  UserInterface& ui_;
  SendSettings settings_;
  PrinterInfo printer_;
  std::string address_;
  std::string settingsChoice_;
  std::unique_ptr<ErrorLog> log_;
  std::unique_ptr<FormatConverter> pdfConverter_;
  std::function<void()> onFinished_;
  bool busy_ = false;
  bool cancelled_ = false;
  // Shared with the upload thread, which may outlive the driver by the stop limit's
  // margin only when the printer's connection will not close.
  std::shared_ptr<Upload> upload_;
  std::thread thread_;
  UploadedJob lastUpload_;
};

}  // namespace qndv
