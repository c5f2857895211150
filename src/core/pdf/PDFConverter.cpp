/*
 * Converts one PDF entry of a job into TIFF entries on a send list. Convert loads the entry into
 * the reader and the members, checks every page, and then either leaves the file unchanged or has
 * RunConversion split the pages into runs of equal size and rotation. ConvertRange prints each run
 * through PageRender on the converter printer and adds the renamed TIFF, using the members Convert
 * set, so Convert must run first.
 */
#include "core/pdf/PDFConverter.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/config/ConfigValues.h"
#include "core/errorlog/ErrorLog.h"
#include "core/joblist/CPrintJob.h"
#include "core/text/NumberText.h"
#include "core/ui/UserInterface.h"
#include "platform/ChildProcess.h"

namespace qndv {

namespace {

// A leading dot keeps the name whole: ".pdf" stays as it is, while "report.v2.pdf" gives
// "report.v2".
std::string WithoutExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Makes each prefix that ends before a '/', and then the whole path: "/a/b/" tries "/a", "/a/b"
// and "/a/b/"; folders that already exist pass.
bool MakeFolders(const std::string& folder) {
  for (size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

bool IsExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// Ghostscript on the search path, or where QNDV_GHOSTSCRIPT says.
bool HasGhostscript() {
  const char* named = std::getenv("QNDV_GHOSTSCRIPT");
  // An empty QNDV_GHOSTSCRIPT counts as unset, and a value holding '/' is checked as it stands
  // rather than searched.
  std::string program = named && *named ? named : "gs";
  if (program.find('/') != std::string::npos) return IsExecutable(program);
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The <= also reads the part after a trailing ':'. Empty parts are skipped, never taken as the
  // current folder.
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    if (!folder.empty() && IsExecutable(folder + "/" + program)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

PDFConverter::PDFConverter(ErrorLog& log, UserInterface* ui,
                           std::unique_ptr<HandlePrinterDriver> driver, std::string workFolder,
                           std::string pageRender)
    : log_(log),
      ui_(ui),
      driver_(std::move(driver)),
      workFolder_(std::move(workFolder)),
      pageRender_(std::move(pageRender)),
      reader_(&log) {
  // The trailing '/' lets file names be appended directly; an empty folder stays empty and no
  // folder is made.
  if (!workFolder_.empty() && workFolder_.back() != '/') workFolder_ += '/';
  if (!workFolder_.empty()) MakeFolders(workFolder_);
}

PDFConverter::~PDFConverter() = default;

void PDFConverter::Fail(State state, int kind, int page) {
  state_ = state;
  log_.Log(ErrorLog::kCategoryPdf, fileName_, kind, page);
}

int PDFConverter::Convert(const CPrintJob& source, CPrintJob& sendList, int index,
                          bool directAllowed, const std::string& printerPdfVersion,
                          int resolution) {
  // One converter serves entry after entry, so the reader and the two flags start afresh each
  // time.
  reader_.Reset();
  const CPrintData& entry = *source.GetAt(index);
  sendList_ = &sendList;
  copies_ = entry.GetCopies();
  sourcePath_ = entry.GetSendPath();
  reader_.SetPath(sourcePath_);
  // Converted files are named after the document the user listed.
  fileName_ = entry.GetFileName();
  baseName_ = WithoutExtension(fileName_);
  reader_.SetName(fileName_);
  directAllowed_ = directAllowed;
  printerPdfVersion_ = printerPdfVersion;
  resolution_ = resolution;
  failed_ = false;
  cancelled_ = false;

  if (!reader_.ReadPageTree()) {
    Fail(kPageTreeUnreadable, ErrorLog::kKindPageTreeUnreadable);
    return -1;
  }
  if (!CheckPages()) return -1;
  // Converts when direct sending is not allowed, when ConvertCondition reads 0, or when the
  // printer's PDF version is below the file's; otherwise 0 sends the file as it is.
  bool convert = !directAllowed_ || ReadNumber(ConfigId::ConvertCondition) == 0 ||
                 LeadingDecimal(printerPdfVersion_) < LeadingDecimal(GetVersion());
  if (!convert) return 0;
  RunConversion();
  // A run that left no output, or that the user ended, converted nothing usable.
  return failed_ || cancelled_ ? -1 : 1;
}

std::string PDFConverter::GetVersion() {
  std::string version = reader_.GetVersion();
  if (version.empty()) Fail(kVersionUnknown, ErrorLog::kKindVersionUnknown);
  return version;
}

int PDFConverter::GetPageCount() { return reader_.GetPageCount(); }

bool PDFConverter::CheckPages() {
  if (GetVersion().empty()) return false;
  const int n = GetPageCount();
  // A page tree that counts no page would convert into nothing: the file would vanish
  // from the job without a word.
  if (n < 1) {
    Fail(kPageTreeUnreadable, ErrorLog::kKindPageTreeUnreadable);
    return false;
  }
  for (int i = 0; i < n; ++i) {
    PDFPageSize size = reader_.GetPageSize(i);
    // The first bad page stops the check and is logged counting from 1: a 14401-point side on the
    // third page logs page 3.
    if (size.width > kMaxPageSide || size.height > kMaxPageSide) {
      Fail(kPageTooLarge, ErrorLog::kKindPageTooLarge, i + 1);
      return false;
    }
    if (size.width < 1 || size.height < 1) {
      Fail(kPageWithoutArea, ErrorLog::kKindPageWithoutArea, i + 1);
      return false;
    }
  }
  return true;
}

// Pages A, A, B give ConvertRange(1, 0, 1) and then (2, 2, 2); pages A, A give (0, 0, 1); a single
// page goes straight to sequence 0.
void PDFConverter::RunConversion() {
  const int n = GetPageCount();
  if (n < 1) return;
  if (n == 1) {
    ConvertRange(0, 0, 0, reader_.GetPageSize(0), reader_.GetRotate(0));
    return;
  }
  int start = 0;
  PDFPageSize size = reader_.GetPageSize(0);
  int rotation = reader_.GetRotate(0);
  int sequence = 1;
  for (int i = 0; i < n && !cancelled_; ++i) {
    // Beyond the last page the size is {0, 0} and the rotation -1: the last run closes.
    PDFPageSize next = reader_.GetPageSize(i + 1);
    int nextRotation = reader_.GetRotate(i + 1);
    if (next == size && nextRotation == rotation) continue;
    if (start == 0 && i == n - 1) sequence = 0;  // all pages alike: one plain file
    ConvertRange(sequence, start, i, size, rotation);
    start = i + 1;
    size = next;
    rotation = nextRotation;
    ++sequence;
  }
}

void PDFConverter::ConvertRange(int sequence, int first, int last, PDFPageSize size, int rotation) {
  // The default printer is given back right after PageRender, before the outcome is looked at, so
  // no return path leaves the converter printer as the default.
  driver_->SwitchToOwnPrinter();
  driver_->ConfigurePaper(size.width, size.height, rotation, resolution_);
  // PageRender counts pages from 1, and its program comes from pageRender_.
  std::vector<std::string> argv = PageRenderCommand({sourcePath_, first + 1, last + 1});
  argv[0] = pageRender_;
  // The same keep-alive and Cancel as composition, asked while PageRender runs.
  platform::ChildResult run = platform::RunChild(
      argv, ui_ ? std::function<bool()>([this] { return !ui_->PollCancel(); })
                : std::function<bool()>());
  driver_->RestoreDefaultPrinter();
  if (run.cancelled) {
    cancelled_ = true;
    ::unlink((workFolder_ + kConverterOutputName).c_str());
    return;
  }

  // Sequences 0 and 1 both give "<base>.tif", and later runs give "<base>_2.tif" and so on; the
  // page number keeps the sequence.
  std::string outputName = sequence >= 2 ? baseName_ + "_" + std::to_string(sequence) : baseName_;
  std::string target = workFolder_ + outputName + ".tif";
  ::unlink(target.c_str());
  if (std::rename((workFolder_ + kConverterOutputName).c_str(), target.c_str()) != 0) {
    failed_ = true;  // PageRender made nothing: no entry for a file that is not there
    return;
  }
  auto entry = std::make_unique<CPrintData>();
  entry->SetFile(outputName + ".tif", target);
  entry->SetFormatName("TIFF6");
  entry->SetCopies(copies_);
  entry->SetPageNumber(sequence);
  sendList_->Add(std::move(entry));
}

// Names are gathered before any is deleted, so the folder is not changed while it is read; a name
// of exactly ".tif" stays.
void PDFConverter::ClearOutput() {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(workFolder_.c_str()), ::closedir);
  if (!dir) return;
  std::vector<std::string> made;
  while (const dirent* e = ::readdir(dir.get())) {
    std::string name = e->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tif") == 0) made.push_back(name);
  }
  for (const std::string& name : made) ::unlink((workFolder_ + name).c_str());
}

// The PageRender program must be executable and Ghostscript must be found.
bool IsPdfConversionAvailable() { return IsExecutable(PageRenderPath()) && HasGhostscript(); }

}  // namespace qndv
