/*
 * Checks a job before it is composed, or before it is sent as one raw PJL file, and copies the
 * send window's values into the CPrintJob along the way. Each check either passes or returns a
 * refusal built by Refuse, holding a message id and its inserts. The first refusal ends the check,
 * and any job fields set before it keep their new values.
 */
#include "core/jobcompose/JobChecks.h"

#include <cstdlib>
#include <optional>

#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/joblist/CPrintJob.h"
#include "core/config/CProfile.h"
#include "core/model/ModelCodes.h"
#include "core/model/SettingsFiles.h"
#include "core/text/NumberText.h"

namespace qndv {

namespace {

JobCheckResult Refuse(int id, std::vector<std::string> inserts = {}) {
  return {false, id, std::move(inserts)};
}

// Counts of 0 and of 100 are both refused.
bool CopiesInRange(int copies) { return copies >= 1 && copies <= 99; }

bool UnknownFormat(const std::string& format) {
  return format.empty() || format == Resources().Get(res::kUnknownFormat);
}

// The security print credentials that the printer and its model accept.
std::optional<JobCheckResult> CheckSecurityPrint(const JobCheckContext& c) {
  if (!c.printer.securityPrint) return Refuse(res::kSecurityPrintOff);
  if (!CheckSecurityCredentials(c.printer.modelCode, c.security.userName, c.security.pin)) {
    // Elder gets its own message when its credentials do not pass.
    return Refuse(c.printer.modelCode == "Elder" ? res::kSecurityCredentialsShort
                                                 : res::kSecurityCredentialsRefused);
  }
  return std::nullopt;
}

std::optional<JobCheckResult> CheckDocument(const CPrintData& doc, const JobCheckContext& c) {
  const std::string& format = doc.GetFormatName();
  if (!CopiesInRange(doc.GetCopies())) return Refuse(res::kCopiesOutOfRange, {doc.GetFileName()});
  if (format == Resources().Get(res::kUnknownFormat)) {
    return Refuse(res::kUnknownFormatRefused, {doc.GetFileName()});
  }
  // PostScript and PDF pass when the printer takes them itself, or when a converter is installed
  // and the edition is not TC_DMO_EN.
  if ((format == "POSTSCRIPT" || format == "PDF") && !c.printer.pdfCapable &&
      !(c.pdfConversionAvailable && c.edition != "TC_DMO_EN")) {
    return Refuse(res::kNoPostScriptOption, {doc.GetFileName()});
  }
  // An empty format is refused only after the checks above, so a bad copy count is reported first.
  if (format.empty()) return Refuse(res::kUnknownFormatRefused, {doc.GetFileName()});
  // In firmware install mode, a PJL document cannot be part of a composed job.
  if (c.firmwareInstallMode && format == "PJL") return Refuse(res::kFirmwareFileInJob);
  return std::nullopt;
}

// Settings that only Alder can print: mixed output and page scaling other than 100.
std::optional<JobCheckResult> CheckModelSettings(const CPrintJob& job, const JobCheckContext& c) {
  // Alder skips both checks, and its settings file is not opened.
  if (IsAlder(c.printer.modelCode)) return std::nullopt;
  CProfile settings(job.GetSettingsFilePath());
  if (settings.GetString("Input/Output Mode", "OutputMode", "").find("MIX3") != std::string::npos) {
    return Refuse(res::kMixedOutputRefused);
  }
  if (settings.GetString("PageScaling", "PageScalingEnable", "") == "ON" &&
      LeadingDecimal(settings.GetString("PageScaling", "PageScalingValue", "100.0")) != 100.0) {
    return Refuse(res::kPageScalingRefused, {job.GetAt(job.GetCount() - 1)->GetFileName()});
  }
  return std::nullopt;
}

}  // namespace

std::string PrinterHost(const std::string& printerField, const std::string& privateMarker) {
  // With marker "#P", the field "lp1#P" gives "lp1". An empty marker, or a field that does not end
  // in the marker, is returned unchanged.
  if (!privateMarker.empty() && printerField.size() >= privateMarker.size() &&
      printerField.compare(printerField.size() - privateMarker.size(), std::string::npos,
                           privateMarker) == 0) {
    return printerField.substr(0, printerField.size() - privateMarker.size());
  }
  return printerField;
}

JobCheckResult CheckJobBeforeCompose(CPrintJob& job, const SendWindowValues& w,
                                     const JobCheckContext& c) {
  // An empty job is refused with no message, before any field of the job is set.
  if (job.GetCount() == 0) return Refuse(0);
  if (w.securityPrint) {
    if (auto refused = CheckSecurityPrint(c)) return *refused;
  }
  for (int i = 0; i < job.GetCount(); ++i) {
    if (auto refused = CheckDocument(*job.GetAt(i), c)) return *refused;
  }

  std::string host = w.privatePrint ? PrinterHost(w.printer, c.privateMarker) : w.printer;
  if (host.empty()) return Refuse(res::kNoPrinter);
  // The host is stored before the queue check, so a refusal below leaves the new host in the job.
  job.SetHost(host);
  if (w.queueNumber < 0 || w.queueNumber > 99) return Refuse(res::kQueueOutOfRange);
  job.SetQueueNumber(w.queueNumber);
  if (w.owner.empty()) return Refuse(res::kNoOwner);
  job.SetOwnerName(w.owner);
  job.SetCollate(w.collate);
  job.SetReverseOrder(w.reverseOrder);
  job.SetSecurityPrint(w.securityPrint);

  // ResolveSettings must run before CheckModelSettings, which reads the job's settings file path.
  if (!ResolveSettings(w.settingsChoice, job, c.firmwareInstallMode)) {
    return Refuse(res::kInvalidSettingsFile);
  }
  if (auto refused = CheckModelSettings(job, c)) return *refused;
  if (IsRefusedModel(c.printer.modelCode)) return Refuse(res::kModelRefused);
  // The document monitor flag is set only when every check has passed.
  job.SetDocumentMonitor(w.documentMonitor);
  return {};
}

JobCheckResult CheckRawJob(CPrintJob& job, const SendWindowValues& w, const JobCheckContext&) {
  if (job.GetCount() == 0) return Refuse(0);
  // A raw job is exactly one PJL document. The printer field is used as it is, with no
  // private-print marker removed, and no owner or settings file is needed.
  if (job.GetCount() > 1) return Refuse(res::kFirmwareNeedsOneFile);
  const CPrintData& doc = *job.GetAt(0);
  if (!CopiesInRange(doc.GetCopies())) return Refuse(res::kCopiesOutOfRange, {doc.GetFileName()});
  if (UnknownFormat(doc.GetFormatName())) {
    return Refuse(res::kUnknownFormatRefused, {doc.GetFileName()});
  }
  if (doc.GetFormatName() != "PJL") return Refuse(res::kFirmwareNeedsPjl);
  if (w.printer.empty()) return Refuse(res::kNoPrinter);
  job.SetHost(w.printer);
  if (w.queueNumber < 0 || w.queueNumber > 99) return Refuse(res::kQueueOutOfRange);
  job.SetQueueNumber(w.queueNumber);
  job.SetDocumentMonitor(w.documentMonitor);
  return {};
}

}  // namespace qndv
