/*
 * Builds the PJL job file sent to the printer, writing through a JobFile created in the temporary
 * directory. MakeSendFile works in a fixed order: the header (security and private print, job
 * name, owner, collation), the default settings block when the job's settings kind is 0, then each
 * document's lines and bytes, reprints by reference, and the end-of-job line. Failures come back
 * as result codes or as exceptions caught in one place, and each failure path calls Abandon on the
 * file before reporting. Settings writers record the first missing key on this thread, which
 * ReportSettingsFailure then names. MakeRawSendFile copies the first document's bytes unchanged.
 */
#include "core/jobcompose/MakeSendFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>

#include "core/config/ResourceIds.h"
#include "core/jobcompose/ComposeContext.h"
#include "core/jobcompose/DefaultSettings.h"
#include "core/jobcompose/JobFile.h"
#include "core/jobcompose/SetSettingsLines.h"
#include "core/jobcompose/SettingsReader.h"
#include "core/joblist/CPrintJob.h"
#include "core/config/CProfile.h"
#include "core/model/ModelCodes.h"
#include "core/secureprint/SecureEncoding.h"
#include "core/text/TextCut.h"
#include "core/ui/UserInterface.h"
#include "platform/LoginName.h"
#include "platform/RandomBytes.h"
#include "platform/TempFile.h"

namespace qndv {

namespace {

// Byte limits used with CutToBytes: the security-print job name taken from a file name, and the
// private-print owner taken from the login name.
constexpr size_t kJobNameLimit = 24;
constexpr size_t kLoginNameLimit = 32;

// Shows the composition progress from construction to destruction.
class ProgressScope {
 public:
  // Begin and End are paired by scope, so the progress display also ends on an early return or an
  // exception.
  explicit ProgressScope(UserInterface& ui) : ui_(ui) { ui_.BeginComposeProgress(); }
  ~ProgressScope() { ui_.EndComposeProgress(); }
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;

 private:
  UserInterface& ui_;
};

// Byte counts of the payloads, for the progress display.
struct PayloadProgress {
  std::uint64_t done = 0;
  std::uint64_t total = 0;
};

// Sums the sizes of entries [first, last); a file that stat cannot reach adds 0, so the total can
// fall short of what is copied.
std::uint64_t PayloadBytes(const CPrintJob& job, int first, int last) {
  std::uint64_t total = 0;
  for (int i = first; i < last; ++i) {
    struct stat st {};
    if (::stat(job.GetAt(i)->GetSendPath().c_str(), &st) == 0) {
      total += static_cast<std::uint64_t>(st.st_size);
    }
  }
  return total;
}

// Creates the temporary job file; nothing when the user has been told why not.
std::unique_ptr<JobFile> CreateJobFile(UserInterface& ui) {
  // The directory is checked first so that a missing temporary directory gets its own message
  // instead of the generic temp-file one.
  std::string dir = platform::TempDirectory();
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    ui.ShowMessage(res::kNoTempDirectory);
    return nullptr;
  }
  std::string path;
  int fd = platform::CreateTempFile(dir, "KWT", path);
  if (fd < 0) {
    ui.ShowMessage(res::kNoTempFile);
    return nullptr;
  }
  // The descriptor already exists on disk, so when JobFile refuses it the file is unlinked here;
  // otherwise it would be left in the temporary directory.
  try {
    return std::make_unique<JobFile>(fd, path);
  } catch (const FileError& e) {
    ::unlink(path.c_str());
    ui.ShowText(e.what(), MessageIcon::Error);
    ui.ShowMessage(res::kJobFileError);
    return nullptr;
  }
}

// Appends the file at `path`, asking for Cancel before each block. False when the user
// cancelled.
bool CopyPayload(const std::string& path, JobFile& f, UserInterface& ui,
                 PayloadProgress& progress) {
  // The callback gets the bytes just copied and returns false to stop; a call with 0 still polls
  // for Cancel without moving the display. `progress.done` accumulates across documents because
  // WriteDocuments passes one shared counter.
  return f.AppendFile(path, [&](std::uint64_t copied) {
    if (copied > 0) {
      progress.done += copied;
      ui.ComposeProgress(progress.done, progress.total);
    }
    return !ui.PollCancel();
  });
}

// The print language of a document; the two MGL units are told to the printer first.
std::string LanguageOf(const CPrintData& doc, JobFile& f) {
  const std::string& format = doc.GetFormatName();
  // The unit line goes out before the document's settings and ENTER LANGUAGE, and both unit
  // variants enter the printer as plain "MGL"; for example "MGL(0.025 mm/unit)" writes MGLUNIT =
  // 0.025 and returns "MGL".
  if (format == "MGL(0.01 mm/unit)") {
    f.Line("@PJL SET MGLUNIT = 0.01\n");
    return "MGL";
  }
  if (format == "MGL(0.025 mm/unit)") {
    f.Line("@PJL SET MGLUNIT = 0.025\n");
    return "MGL";
  }
  return format;
}

// The per-document pen and colour lines of the models that take them; 0 on failure.
int WriteDocumentSettings(CPrintJob& job, JobFile& f, const std::string& language) {
  const std::string& path = job.GetSettingsFilePath();
  // The && short-circuits, so after the first failing writer the later ones write nothing and the
  // recorded missing key is that writer's; the bool result becomes 1 or 0. Languages not listed
  // write nothing and return 1.
  if (language == "MGL" || language == "HPGL" || language == "HPGL2") {
    return WritePenSettings(job, f, path) && WriteRasterColorSetting(job, f, path) &&
           WriteVectorColorSettings(job, f, path);
  }
  if (language == "VCGL" || language == "VRF" || language == "MTMMR") {
    return WritePenSettings(job, f, path) && WriteRasterColorSetting(job, f, path);
  }
  if (language == "TIFF6") return WriteRasterDrawingSettings(job, f, path);
  return 1;
}

// The owner of a private print job when it is the login name.
std::string PrivatePrintLoginOwner(const std::string& login, const CPrintJob& job) {
  // A login shorter than 32 bytes is used as it is; a longer one becomes "UnknownUser" unless
  // collation or reverse order is set, in which case it is cut to 32 bytes.
  if (login.size() < kLoginNameLimit) return login;
  if (!job.GetCollate() && !job.GetReverseOrder()) return "UnknownUser";
  return CutToBytes(login, kLoginNameLimit);
}

// Why the header could not be written; the user has been told.
struct HeaderRefused {};

// Everything up to @PJL RESET is hold and private-print job attributes; the JOB line, owner and
// collation follow. A refusal throws HeaderRefused, which MakeSendFile's catch passes to
// ReportFailure without a further message.
void WriteHeader(CPrintJob& job, JobFile& f, const ComposeContext& ctx, const std::string& jobId,
                 const std::string& login) {
  UserInterface& ui = *ctx.ui;
  f.Write(kUel);
  f.Line("@PJL\n");

  if (job.GetSecurityPrint()) {
    const SecurityPrintSettings& sec = ctx.securityPrintSettings;
    std::string key;
    if (EncryptAndEncode(sec.pin, key) != 0) {
      // A held job whose key is wrong could never be released at the printer.
      ui.ShowText("ERROR", MessageIcon::Error);
      ui.ShowMessage(res::kSecurityPinNotEncoded);
      throw HeaderRefused{};
    }
    // jobNameSource 1 takes the entered name; otherwise the first entry's file name, cut to 24
    // bytes, or "" for an empty job. This reads entry 0 before any reverse-order reshuffle.
    std::string jobName = sec.jobNameSource == 1 ? sec.jobName
                          : job.GetCount() > 0
                              ? CutToBytes(PjlFileName(job.GetAt(0)->GetFileName()), kJobNameLimit)
                              : std::string();
    f.Line("@PJL SET HOLD = STORE\n");
    f.Line("@PJL SET HOLDTYPE = PRIVATE\n");
    f.Line("@PJL SET HOLDENCRYPTKEY = \"%s\"\n", {key});
    f.Line("@PJL SET USERNAME = \"%s\"\n", {sec.userName});
    f.Line("@PJL SET JOBNAME = \"%s\"\n", {jobName});
  }

  if (ctx.privatePrint) {
    // A copy, because ctx is const and the print-time prompt may fill in the fields.
    PrivatePrintSettings priv = ctx.privatePrintSettings;
    if (priv.timing == kPrivatePrintAskAtPrintTime && !ui.PromptPrivatePrint(priv)) {
      ui.ShowMessage(res::kPrivatePrintCancelled, MessageIcon::Error);
      throw HeaderRefused{};
    }
    std::string owner =
        priv.userNameSource == 1 ? priv.enteredUserName : PrivatePrintLoginOwner(login, job);
    std::string password;
    // With no password the @JOEP value is written empty.
    if (!priv.password.empty()) EncryptAndEncode(priv.password, password);
    f.Line("@PJL SET JOBATTR = \"@JOAU=%s\"\n", {owner});
    f.Line("@PJL SET JOBATTR = \"@JOEP=%s\"\n", {password});
    if (!priv.daid.empty()) f.Line("@PJL SET JOBATTR = \"@DAID=%s\"\n", {priv.daid});
  }

  f.Line("@PJL RESET\n");
  f.Line("@PJL JOB NAME = \"%s\"\n", {jobId});
  f.Line("@PJL DEFAULT OWNER = \"%s\"\n", {job.GetOwnerName()});
  if (job.GetCollate()) {
    f.Line("@PJL DEFAULT COLLATIONENABLE = FORWARD\n");
    f.Line("@PJL DEFAULT COPIES = %d\n", {job.FirstEntryCopies()});
  }
  // Only the exact values "ON" and "OFF" write a line; an absent key (kNothing) or any other value
  // writes none.
  std::string wicp = CProfile(job.GetSettingsFilePath()).GetString("JobATTR", "JobATTR", kNothing);
  if (wicp == "ON") f.Line("@PJL DEFAULT JOBATTR = \"@WICP=K\"\n");
  if (wicp == "OFF") f.Line("@PJL DEFAULT JOBATTR = \"@WICP=\"\n");
}

// A settings writer failed: the key the file lacks, when that was why, then 516.
void ReportSettingsFailure(const CPrintJob& job, UserInterface& ui) {
  // TakeMissingSetting also clears the record, so a later failure in the same thread does not name
  // this key again.
  if (std::optional<MissingSetting> missing = TakeMissingSetting()) {
    ui.ShowMessage(res::kSettingsKeyMissing, MessageIcon::Error,
                   {job.GetSettingsFilePath(), missing->section, missing->key});
  }
  ui.ShowMessage(res::kSettingsBlockFailed);
}

enum class DocumentsResult { Done, SettingsFailed, Cancelled };

DocumentsResult WriteDocuments(CPrintJob& job, JobFile& f, const ComposeContext& ctx) {
  UserInterface& ui = *ctx.ui;
  const bool collate = job.GetCollate();
  // The total is measured once up front over all entries, so the display can show done against
  // total while copying.
  PayloadProgress progress{0, PayloadBytes(job, 0, job.GetCount())};
  int prevCopies = 0;
  int prevPage = 0;
  for (int i = 0; i < job.GetCount(); ++i) {
    const CPrintData& doc = *job.GetAt(i);
    const int copies = doc.GetCopies();
    const int page = doc.GetPageNumber();
    // A drop in page number marks the end of the previous converted document; its last page number
    // is taken as the run's length. Example: three files with pages 1, 2, 3 and copies 2, followed
    // by a plain file (page 0), make 0 < 3, so files 0 to 2 are named once more before the plain
    // file.
    if (!collate && page < prevPage && prevCopies > 1) {
      WriteReferenceReprints(prevCopies, prevPage, job, i, f);
    }
    // Files of a converted document printed more than once get their copies by
    // reprint instead.
    if (!collate && (page <= 0 || copies <= 1)) f.Line("@PJL SET COPIES = %d\n", {copies});
    std::string language = LanguageOf(doc, f);
    if (UsesPerDocumentPenLines(ctx.modelCode) && !WriteDocumentSettings(job, f, language)) {
      return DocumentsResult::SettingsFailed;
    }
    f.Line("@PJL SET PSDEFAULTDMS = ON\n");
    f.Line("@PJL SET FILENAME = \"%s\"\n", {PjlFileName(doc.GetFileName())});
    f.Line("@PJL ENTER LANGUAGE = %s\n", {language});
    if (!CopyPayload(doc.GetSendPath(), f, ui, progress)) return DocumentsResult::Cancelled;
    f.Write(kUel);
    prevCopies = copies;
    prevPage = page;
  }
  // The last run has no following document to trigger its reprints, so they are written after the
  // loop with endIndex at the list's end.
  if (!collate && job.GetCount() > 0) {
    WriteReferenceReprints(prevCopies, prevPage, job, job.GetCount(), f);
  }
  return DocumentsResult::Done;
}

void WriteInquiries(JobFile& f) {
  // The printer prints its current settings for each language.
  for (const char* language : {"HPGL", "MTNATIVE", "TIFF", "CALS", "CGM", "PS/PDF"}) {
    f.Line("@PJL INQUIRE LPARM : %s IPARM : PRINT CURRENT\n", {language});
  }
}

// Reports a failure of the file layer or a refused value; the job file is gone.
void ReportFailure(JobFile& f, UserInterface& ui, const std::exception_ptr& error) {
  // The file is abandoned before the error is classified, so every kind of failure leaves no job
  // file; HeaderRefused adds no message because WriteHeader has already told the user.
  f.Abandon();
  try {
    std::rethrow_exception(error);
  } catch (const FileError& e) {
    ui.ShowText(e.what(), MessageIcon::Error);
    ui.ShowMessage(res::kJobFileError);
  } catch (const PjlValueError& e) {
    ui.ShowMessage(res::kControlCharacterInValue, MessageIcon::Error, {e.Line(), e.Value()});
  } catch (const HeaderRefused&) {
  }
}

}  // namespace

std::string CreateJobId() {
  std::uint8_t g[16];
  // The fallback identifier is returned as it stands, without the GUID bits below.
  if (!platform::RandomBytes(g, sizeof g)) return "QN-Dravelle";
  g[6] = static_cast<std::uint8_t>((g[6] & 0x0F) | 0x40);  // a version 4 GUID
  // Top two bits 10: the variant bits of a standard GUID.
  g[8] = static_cast<std::uint8_t>((g[8] & 0x3F) | 0x80);
  char id[33];
  // Each byte becomes two upper-case digits plus a NUL, which the next byte overwrites; the 16th
  // writes its NUL at id[32]. Example: 0x0A gives "0A".
  for (int i = 0; i < 16; ++i) std::snprintf(id + 2 * i, 3, "%.2X", g[i]);
  return id;
}

void WriteReferenceReprints(int copies, int pages, const CPrintJob& job, int endIndex, JobFile& f) {
  if (copies <= 1 || pages <= 0) return;
  // The run is the `pages` entries just before endIndex, clamped at 0. Example: copies 3, pages 2,
  // endIndex 5 gives first 3 and two rounds naming entries 3 and 4.
  const int first = std::max(0, endIndex - pages);
  for (int r = 1; r < copies; ++r) {
    for (int i = first; i < endIndex; ++i) {
      const CPrintData& doc = *job.GetAt(i);
      f.Line("@PJL SET REFERNAME = \"%s\"\n", {PjlFileName(doc.GetFileName())});
      f.Line("@PJL ENTER LANGUAGE = %s\n", {doc.GetFormatName()});
      f.Write(kUel);
    }
  }
}

std::string MakeSendFile(CPrintJob& job, const ComposeContext& ctx) {
  UserInterface& ui = *ctx.ui;
  // Context values take precedence, so a caller can supply a fixed identifier and login; otherwise
  // they are generated or read from the platform.
  const std::string jobId = ctx.jobId ? *ctx.jobId : CreateJobId();
  const std::string login = ctx.loginName ? *ctx.loginName : platform::LoginName();

  std::unique_ptr<JobFile> f = CreateJobFile(ui);
  if (!f) return {};
  TakeMissingSetting();  // only what this job's writers miss is reported

  try {
    WriteHeader(job, *f, ctx, jobId, login);
    // Settings kind 0 asks for the default settings block; newer models use their own writer of
    // the same signature.
    if (job.GetSettingsKind() == 0) {
      int (*writer)(CPrintJob&, JobFile&, const std::string&, const ComposeContext&) =
          IsNewerModel(ctx.modelCode) ? WriteDefaultSettingsNew : WriteDefaultSettings;
      if (!writer(job, *f, job.GetSettingsFilePath(), ctx)) {
        f->Abandon();
        ReportSettingsFailure(job, ui);
        return {};
      }
    }

    // The progress display starts only once the documents are being written; the order is reversed
    // after the header has been written.
    ProgressScope progress(ui);
    if (job.GetCollate() && job.GetReverseOrder()) job.ReverseDocumentOrder();
    switch (WriteDocuments(job, *f, ctx)) {
      case DocumentsResult::SettingsFailed:
        f->Abandon();
        ReportSettingsFailure(job, ui);
        return {};
      case DocumentsResult::Cancelled:
        f->Abandon();
        return kComposeCancelled;
      case DocumentsResult::Done:
        break;
    }
    // With no documents, the job asks the printer to print its current settings instead.
    if (job.GetCount() == 0) WriteInquiries(*f);
    f->Line("@PJL EOJ NAME = \"%s\"\n", {jobId});
    f->Write(kUel);
    // Close comes before Path is returned so that the caller gets a complete file.
    f->Close();
    return f->Path();
  } catch (...) {
    ReportFailure(*f, ui, std::current_exception());
    return {};
  }
}

std::string MakeRawSendFile(CPrintJob& job, const ComposeContext& ctx) {
  UserInterface& ui = *ctx.ui;
  std::unique_ptr<JobFile> f = CreateJobFile(ui);
  if (!f) return {};
  try {
    ProgressScope progress(ui);
    // Only entry 0 is copied, and its size alone forms the progress total; further entries are
    // ignored.
    if (job.GetCount() > 0) {
      PayloadProgress bytes{0, PayloadBytes(job, 0, 1)};
      if (!CopyPayload(job.GetAt(0)->GetSendPath(), *f, ui, bytes)) {
        f->Abandon();
        return kComposeCancelled;
      }
    }
    // An empty job still yields a closed, empty job file and its path.
    f->Close();
    return f->Path();
  } catch (...) {
    ReportFailure(*f, ui, std::current_exception());
    return {};
  }
}

}  // namespace qndv
