#include "core/transport/SendDriver.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "core/config/NameLists.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/errorlog/ErrorLog.h"
#include "core/jobcompose/ComposeContext.h"
#include "core/jobcompose/MakeSendFile.h"
#include "core/joblist/CPrintJob.h"
#include "core/model/ModelCodes.h"
#include "core/model/SettingsFiles.h"
#include "core/pdf/PDFConverter.h"
#include "core/secureprint/SecurePrintValidation.h"
#include "core/transport/FtpUpload.h"
#include "core/transport/PrinterStatusQuery.h"
#include "core/transport/QueryFailure.h"
#include "core/transport/SendList.h"
#include "core/transport/UploadFailure.h"
#include "core/ui/UserInterface.h"

namespace qndv {

namespace {

constexpr const char* kSetupPrintFile = "SetupPrint.pjl";

// "plt" + the queue number with two digits + "p": the printer's queue folder.
std::string QueueFolder(int queue) {
  char name[16];
  std::snprintf(name, sizeof name, "plt%02dp", queue);
  return name;
}

// The product name the firmware question names.
std::string ProductName(const std::string& model) {
  if (model == "Birch") return "FenmarkR630\xCE\xB1";  // alpha
  if (model == "Alder") return "FenmarkR220";
  if (model == "Cedar") return "FenmarkR410";
  return model;
}

}  // namespace

// The block handed to the upload thread: one send at a time. The thread shares it with
// the driver; what the thread reaches of the front end (progress, Cancel, the finished
// callback) goes through `ui` and `onFinished`, which the driver's destructor cuts.
struct SendDriver::Upload : UploadProgress {
  // The front end sees the progress at most this often, however fast the blocks go.
  static constexpr auto kProgressInterval = std::chrono::milliseconds(33);

  explicit Upload(UserInterface& front) : ui(&front) {}

  void Start(std::uint64_t total, std::uint32_t stepBytes) override {
    step = stepBytes;
    totalBytes = total;
    std::lock_guard<std::mutex> lock(mutex);
    if (ui) ui->SetSendTransfer(displayText, total);
  }
  void Advance(std::uint64_t steps) override {
    done = std::min(totalBytes, done + steps * step);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastShown < kProgressInterval) return;
    lastShown = now;
    Show();
  }
  void Complete() override {
    done = totalBytes;
    Show();
  }
  bool IsCancelled() override {
    std::lock_guard<std::mutex> lock(mutex);
    return stop || (ui != nullptr && ui->IsSendCancelled());
  }

  void Show() {
    std::lock_guard<std::mutex> lock(mutex);
    if (ui) ui->SendStep(done);
  }

  // On the upload thread, once the upload has ended.
  void Finish() {
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    if (onFinished) onFinished();
    ended.notify_all();
  }

  // The driver goes: Cancel the transfer, and reach nothing of the front end any more.
  // True when the upload ended within `limit`.
  bool StopAndWait(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex);
    stop = true;
    ui = nullptr;
    onFinished = nullptr;
    return ended.wait_for(lock, limit, [this] { return finished; });
  }

  // Shared with the driver, under `mutex`.
  std::mutex mutex;
  std::condition_variable ended;
  UserInterface* ui;
  std::function<void()> onFinished;
  bool stop = false;
  bool finished = false;
  // Written before the thread starts; the result is read after it has ended.
  CPrintJob* jobList = nullptr;
  UploadRequest request;
  std::string displayText;
  UploadResult result;
  // The upload thread's own.
  std::uint64_t totalBytes = 0;
  std::uint64_t done = 0;
  std::uint32_t step = 4096;
  std::chrono::steady_clock::time_point lastShown{};
};

SendDriver::SendDriver(UserInterface& ui, SendSettings settings)
    : ui_(ui), settings_(std::move(settings)) {
  if (settings_.pdfConversionAvailable) {
    log_ = std::make_unique<ErrorLog>();
    pdfConverter_ = std::make_unique<PDFConverter>(*log_, &ui_);
  }
}

SendDriver::~SendDriver() {
  if (!upload_) return;
  if (upload_->StopAndWait(kUploadStopLimit)) {
    thread_.join();
  } else {
    // A printer whose connection will not even close: the thread keeps the block alive
    // and touches nothing else of ours.
    thread_.detach();
  }
  CleanUp(*upload_->jobList);
}

void SendDriver::SetPdfConverter(std::unique_ptr<FormatConverter> converter) {
  pdfConverter_ = std::move(converter);
  settings_.pdfConversionAvailable = pdfConverter_ != nullptr;
}

void SendDriver::SetFinishedCallback(std::function<void()> callback) {
  onFinished_ = std::move(callback);
}

// Ends a send before its upload: no converted file stays behind.
bool SendDriver::Stop() {
  if (pdfConverter_) pdfConverter_->ClearOutput();
  ui_.EndSendProgress();
  return false;
}

bool SendDriver::BuildSendListFor(const CPrintJob& jobList, CPrintJob& sendList) {
  SendListContext context{pdfConverter_.get(), &printer_, settings_.edition,
                          settings_.pdfErrorCondition, &ui_};
  if (BuildSendList(jobList, sendList, context) != 0) {
    if (pdfConverter_ && pdfConverter_->WasCancelled()) cancelled_ = true;
    return false;
  }
  // Every file was left out (a PDF that could not be converted): there is no job.
  if (sendList.GetCount() == 0) ui_.ShowMessage(res::kNoFileLeftToSend);
  return sendList.GetCount() > 0;
}

void SendDriver::WaitForUpload() {
  if (thread_.joinable()) thread_.join();
}

bool SendDriver::QueryPrinter(const std::string& host) {
  QueryOptions options;
  options.generationThreshold = settings_.generationThreshold;
  options.firmwareInstallMode = settings_.firmwareInstallMode;
  options.port = settings_.port;
  // The same predicate as composition: the front end stays alive and Cancel is heard.
  options.cancel = [this] { return ui_.PollCancel(); };
  const QueryResult result = RunStatusQuery(host, printer_, &address_, options);
  if (result == QueryResult::kAnswered) return true;
  Stop();
  if (result == QueryResult::kCancelled) {
    cancelled_ = true;
  } else {
    ReportQueryFailure(ui_, result, host, options.port);
  }
  return false;
}

bool SendDriver::Refuse(int messageId) { return Refuse(JobCheckResult{false, messageId, {}}); }

bool SendDriver::Refuse(const JobCheckResult& result) {
  Stop();
  if (result.messageId != 0) ui_.ShowMessage(result.messageId, MessageIcon::Error, result.inserts);
  return false;
}

// A composed job file that is not sent after all.
bool SendDriver::StopComposed(const std::string& jobFile) {
  if (jobFile == kComposeCancelled) cancelled_ = true;
  return Stop();
}

// Private print asked at print time: the user's answer becomes the current values, so
// that every front end keeps them alike, and composition does not ask again.
bool SendDriver::AskPrivatePrintValues(bool privatePrint, PrivatePrintSettings& forCompose) {
  forCompose = settings_.privatePrint;
  if (!privatePrint || settings_.privatePrint.timing != kPrivatePrintAskAtPrintTime) return true;
  PrivatePrintSettings asked = settings_.privatePrint;
  if (!ui_.PromptPrivatePrint(asked)) return Refuse(res::kPrivatePrintCancelled);
  if (int id = ValidatePrivatePrintValues(asked)) return Refuse(id);
  asked.timing = kPrivatePrintAskAtPrintTime;
  settings_.privatePrint = asked;
  forCompose = asked;
  forCompose.timing = kPrivatePrintUseStored;
  return true;
}

// One send at a time: a command while busy is refused; false then.
bool SendDriver::BeginCommand() {
  if (busy_) {
    ui_.ShowMessage(res::kSendBusy, MessageIcon::Warning);
    return false;
  }
  busy_ = true;
  cancelled_ = false;
  return true;
}

bool SendDriver::PrintCommand(CPrintJob& jobList, const SendWindowValues& window) {
  return BeginCommand() && (busy_ = RunPrintCommand(jobList, window));
}

bool SendDriver::SetupPrintCommand(CPrintJob& settingsJob, const SendWindowValues& window) {
  return BeginCommand() && (busy_ = RunSetupPrintCommand(settingsJob, window));
}

bool SendDriver::RunPrintCommand(CPrintJob& jobList, const SendWindowValues& window) {
  if (jobList.GetCount() == 0) return false;
  settingsChoice_ = window.settingsChoice;
  ui_.BeginSendProgress(Resources().Get(res::kAskingPrinter));
  // The security print values are checked before anything goes to the printer.
  if (window.securityPrint) {
    const SecurityPrintSettings& security = settings_.securityPrint;
    if (int id = ValidateSecurityPrint(security.userName, security.pin)) return Refuse(id);
  }

  const std::string marker = PrivatePrintMarker();
  SendWindowValues values = window;
  values.privatePrint = HasPrivatePrintMarker(window.printer);
  if (!QueryPrinter(PrinterHost(window.printer, marker))) return false;

  if (settings_.firmwareInstallMode &&
      window.settingsChoice == Resources().Get(res::kFirmwareSettingsName)) {
    return PrepareFirmwareJob(jobList, values);
  }

  JobCheckContext check{printer_,
                        settings_.securityPrint,
                        settings_.edition,
                        settings_.pdfConversionAvailable,
                        settings_.firmwareInstallMode,
                        marker};
  JobCheckResult checked = CheckJobBeforeCompose(jobList, values, check);
  if (!checked.ok) return Refuse(checked);

  CPrintJob sendList(jobList);
  sendList.RemoveAll();
  if (!BuildSendListFor(jobList, sendList)) return Stop();
  PrivatePrintSettings privatePrint;
  if (!AskPrivatePrintValues(values.privatePrint, privatePrint)) return false;
  ComposeContext compose{
      printer_.modelCode,      settings_.edition, values.privatePrint, privatePrint,
      settings_.securityPrint, settings_.jobId,   settings_.loginName, &ui_};
  std::string jobFile = MakeSendFile(sendList, compose);
  if (jobFile.empty() || jobFile == kComposeCancelled) return StopComposed(jobFile);
  jobList.SetSendFile(jobFile);
  StartUpload(jobList, jobList.GetAt(0)->GetFileName() + ".pjl");
  return true;
}

bool SendDriver::PrepareFirmwareJob(CPrintJob& jobList, const SendWindowValues& values) {
  JobCheckContext check{printer_,
                        settings_.securityPrint,
                        settings_.edition,
                        settings_.pdfConversionAvailable,
                        settings_.firmwareInstallMode,
                        PrivatePrintMarker()};
  JobCheckResult checked = CheckRawJob(jobList, values, check);
  if (!checked.ok) return Refuse(checked);
  CPrintJob sendList(jobList);
  sendList.RemoveAll();
  if (!BuildSendListFor(jobList, sendList)) return Stop();
  if (!IsCurrentGeneration(printer_.modelCode)) return Refuse(res::kFirmwareModelRefused);
  const std::string fileName = sendList.GetAt(0)->GetFileName();
  if (!ui_.AskYesNo(res::kFirmwareConfirm,
                    {ProductName(printer_.modelCode), printer_.firmwareVersion, fileName})) {
    return Stop();
  }
  ComposeContext compose{printer_.modelCode, settings_.edition, false, {}, {}, {}, {}, &ui_};
  std::string jobFile = MakeRawSendFile(sendList, compose);
  if (jobFile.empty() || jobFile == kComposeCancelled) return StopComposed(jobFile);
  jobList.SetSendFile(jobFile);
  StartUpload(jobList, fileName);
  return true;
}

bool SendDriver::RunSetupPrintCommand(CPrintJob& settingsJob, const SendWindowValues& window) {
  settingsChoice_ = window.settingsChoice;
  if (!ui_.AskYesNo(res::kSendSettingsConfirm, {})) return false;
  if (window.printer.empty()) return Refuse(res::kNoPrinter);

  const std::string marker = PrivatePrintMarker();
  bool privatePrint = window.privatePrint || HasPrivatePrintMarker(window.printer);
  std::string host = PrinterHost(window.printer, marker);
  ui_.BeginSendProgress(Resources().Get(res::kAskingPrinter));
  if (!QueryPrinter(host)) return false;
  if (IsRefusedModel(printer_.modelCode)) return Refuse(res::kModelRefused);

  settingsJob.SetHost(host);
  if (window.queueNumber < 0 || window.queueNumber > 99) {
    return Refuse(res::kQueueOutOfRange);
  }
  settingsJob.SetQueueNumber(window.queueNumber);
  if (window.owner.empty()) return Refuse(res::kNoOwner);
  settingsJob.SetOwnerName(window.owner);
  settingsJob.SetCollate(false);
  settingsJob.SetReverseOrder(window.reverseOrder);
  settingsJob.SetDocumentMonitor(false);
  if (!ResolveSettings(window.settingsChoice, settingsJob, settings_.firmwareInstallMode)) {
    return Refuse(res::kInvalidSettingsFile);
  }
  if (settingsJob.GetSettingsKind() != 0) return Refuse(res::kNoSettingsToSend);

  PrivatePrintSettings privateValues;
  if (!AskPrivatePrintValues(privatePrint, privateValues)) return false;
  ComposeContext compose{
      printer_.modelCode,      settings_.edition, privatePrint,        privateValues,
      settings_.securityPrint, settings_.jobId,   settings_.loginName, &ui_};
  std::string jobFile = MakeSendFile(settingsJob, compose);
  if (jobFile.empty() || jobFile == kComposeCancelled) return StopComposed(jobFile);
  settingsJob.SetSendFile(jobFile);
  StartUpload(settingsJob, kSetupPrintFile);
  return true;
}

void SendDriver::StartUpload(CPrintJob& jobList, const std::string& remoteFile) {
  upload_ = std::make_shared<Upload>(ui_);
  upload_->onFinished = onFinished_;
  upload_->jobList = &jobList;
  upload_->displayText = Resources().Format(res::kSendingJob, {remoteFile});
  UploadRequest& r = upload_->request;
  // The address that answered the query: the job goes to the printer that was asked.
  r.host = address_.empty() ? jobList.GetHost() : address_;
  r.port = settings_.port;
  r.userName = settings_.ftpUserName;
  r.password = settings_.ftpPassword;
  r.modelCode = printer_.modelCode;
  r.remoteDirectory = QueueFolder(jobList.GetQueueNumber());
  r.remoteFile = remoteFile;
  r.localFile = jobList.GetSendFile();
  struct stat st {};
  lastUpload_ = {
      remoteFile, jobList.GetHost(), r.remoteDirectory,
      ::stat(r.localFile.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0};
  thread_ = std::thread([upload = upload_] {
    upload->result = UploadJobFile(upload->request, *upload);
    upload->Finish();
  });
}

// The job file goes unless debug mode keeps it; converted files always go.
void SendDriver::CleanUp(CPrintJob& jobList) {
  if (!settings_.debugMode) jobList.SetSendFile("");
  if (pdfConverter_) pdfConverter_->ClearOutput();
}

SendOutcome SendDriver::OnSendFinished() {
  WaitForUpload();
  if (!upload_) return SendOutcome::NotSent;
  Upload& u = *upload_;
  const bool firmware = settings_.firmwareInstallMode &&
                        settingsChoice_ == Resources().Get(res::kFirmwareSettingsName);
  ui_.EndSendProgress();
  SendOutcome outcome = SendOutcome::NotSent;
  switch (u.result.status) {
    case UploadStatus::kSent:
      outcome = SendOutcome::Sent;
      break;
    case UploadStatus::kCancelled:
      outcome = SendOutcome::Cancelled;
      cancelled_ = true;
      break;
    default:
      ReportUploadFailure(ui_, u.result, u.request);
      break;
  }
  if (firmware && outcome != SendOutcome::NotSent) {
    ui_.ShowMessage(
        outcome == SendOutcome::Cancelled ? res::kFirmwareCancelled : res::kFirmwareInstalled,
        MessageIcon::Information);
  }
  CleanUp(*u.jobList);
  upload_.reset();
  busy_ = false;
  return outcome;
}

}  // namespace qndv
