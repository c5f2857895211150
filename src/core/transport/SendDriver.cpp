#include "core/transport/SendDriver.h"

#include <sys/stat.h>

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
#include "core/transport/FtpUpload.h"
#include "core/transport/PrinterStatusQuery.h"
#include "core/transport/SendList.h"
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

bool ErrorTextContains(const std::string& errorText, const std::string& what) {
  if (what.empty()) return false;
  size_t start = 0;
  while (start <= errorText.size()) {
    size_t end = errorText.find('\n', start);
    if (end == std::string::npos) end = errorText.size();
    if (errorText.substr(start, end - start).find(what) != std::string::npos) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// The block handed to the upload thread: one send at a time.
struct SendDriver::Upload : UploadProgress {
  explicit Upload(UserInterface& ui) : ui(ui) {}

  void Start(std::uint64_t total, std::uint32_t stepBytes) override {
    step = stepBytes;
    ui.SetSendTransfer(displayText, total);
    totalBytes = total;
  }
  void Step() override {
    done = std::min(totalBytes, done + step);
    ui.SendStep(done);
  }
  void Complete() override {
    complete = true;
    ui.SendStep(totalBytes);
  }
  bool IsCancelled() override { return cancelled = cancelled || ui.IsSendCancelled(); }

  UserInterface& ui;
  CPrintJob* jobList = nullptr;
  UploadRequest request;
  std::string displayText;
  std::uint64_t totalBytes = 0;
  std::uint64_t done = 0;
  std::uint32_t step = 4096;
  bool ok = false;
  bool complete = false;
  bool cancelled = false;
  std::string errorText;
};

SendDriver::SendDriver(UserInterface& ui, SendSettings settings)
    : ui_(ui), settings_(std::move(settings)) {
  if (settings_.pdfConversionAvailable) {
    log_ = std::make_unique<ErrorLog>();
    pdfConverter_ = std::make_unique<PDFConverter>(*log_, &ui_);
  }
}

SendDriver::~SendDriver() { WaitForUpload(); }

void SendDriver::SetPdfConverter(std::unique_ptr<FormatConverter> converter) {
  pdfConverter_ = std::move(converter);
  settings_.pdfConversionAvailable = pdfConverter_ != nullptr;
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
  if (BuildSendList(jobList, sendList, context) != 0) return false;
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
  if (QueryPrinterStatus(host, printer_, &address_, options)) return true;
  Stop();
  ui_.ShowMessage(res::kPrinterNotAnswering, MessageIcon::Error, {host});
  return false;
}

bool SendDriver::Refuse(int messageId) { return Refuse(JobCheckResult{false, messageId, {}}); }

bool SendDriver::Refuse(const JobCheckResult& result) {
  Stop();
  if (result.messageId != 0) ui_.ShowMessage(result.messageId, MessageIcon::Error, result.inserts);
  return false;
}

bool SendDriver::PrintCommand(CPrintJob& jobList, const SendWindowValues& window) {
  if (jobList.GetCount() == 0) return false;
  WaitForUpload();
  settingsChoice_ = window.settingsChoice;
  ui_.BeginSendProgress(Resources().Get(res::kAskingPrinter));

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
  ComposeContext compose{
      printer_.modelCode,      settings_.edition, values.privatePrint, settings_.privatePrint,
      settings_.securityPrint, settings_.jobId,   settings_.loginName, &ui_};
  std::string jobFile = MakeSendFile(sendList, compose);
  if (jobFile.empty() || jobFile == kComposeCancelled) return Stop();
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
  if (jobFile.empty() || jobFile == kComposeCancelled) return Stop();
  jobList.SetSendFile(jobFile);
  StartUpload(jobList, fileName);
  return true;
}

bool SendDriver::SetupPrintCommand(CPrintJob& settingsJob, const SendWindowValues& window) {
  WaitForUpload();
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

  ComposeContext compose{
      printer_.modelCode,      settings_.edition, privatePrint,        settings_.privatePrint,
      settings_.securityPrint, settings_.jobId,   settings_.loginName, &ui_};
  std::string jobFile = MakeSendFile(settingsJob, compose);
  if (jobFile.empty() || jobFile == kComposeCancelled) return Stop();
  settingsJob.SetSendFile(jobFile);
  StartUpload(settingsJob, kSetupPrintFile);
  return true;
}

void SendDriver::StartUpload(CPrintJob& jobList, const std::string& remoteFile) {
  upload_ = std::make_unique<Upload>(ui_);
  upload_->jobList = &jobList;
  upload_->displayText = Resources().Format(res::kSendingJob, {remoteFile});
  UploadRequest& r = upload_->request;
  r.host = jobList.GetHost();
  r.port = settings_.port;
  r.userName = settings_.ftpUserName;
  r.password = settings_.ftpPassword;
  r.modelCode = printer_.modelCode;
  r.remoteDirectory = QueueFolder(jobList.GetQueueNumber());
  r.remoteFile = remoteFile;
  r.localFile = jobList.GetSendFile();
  struct stat st {};
  lastUpload_ = {
      remoteFile, r.host, r.remoteDirectory,
      ::stat(r.localFile.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0};
  thread_ = std::thread(&SendDriver::RunUpload, this);
}

void SendDriver::RunUpload() {
  Upload& u = *upload_;
  u.ok = UploadJobFile(u.request, u, u.errorText);
  if (onFinished_) onFinished_();
}

SendOutcome SendDriver::OnSendFinished() {
  WaitForUpload();
  if (!upload_) return SendOutcome::NotSent;
  Upload& u = *upload_;
  const bool firmware = settings_.firmwareInstallMode &&
                        settingsChoice_ == Resources().Get(res::kFirmwareSettingsName);
  SendOutcome outcome = SendOutcome::Sent;
  ui_.EndSendProgress();
  if (u.ok) {
    if (u.cancelled && !u.complete) outcome = SendOutcome::Cancelled;
    if (firmware) {
      ui_.ShowMessage(
          outcome == SendOutcome::Cancelled ? res::kFirmwareCancelled : res::kFirmwareInstalled,
          MessageIcon::Information);
    }
  } else {
    outcome = SendOutcome::NotSent;
    if (ErrorTextContains(u.errorText, Resources().Get(res::kUploadLoginDeniedText))) {
      ui_.ShowMessage(res::kUploadLoginDenied);
    }
    if (ErrorTextContains(u.errorText, Resources().Get(res::kUploadUnreachableText))) {
      ui_.ShowMessage(res::kUploadUnreachable);
    } else {
      ui_.ShowText(u.errorText, MessageIcon::Error);
    }
  }
  if (!settings_.debugMode) u.jobList->SetSendFile("");
  if (pdfConverter_) pdfConverter_->ClearOutput();
  upload_.reset();
  return outcome;
}

}  // namespace qndv
