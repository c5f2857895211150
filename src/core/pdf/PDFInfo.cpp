/*
 * Answers questions about one PDF: its version, its page count, and each page's visible size and
 * rotation. Scanner() opens and indexes the file once per path. Library() turns to the library
 * reader only when that file opened but the scan found no page tree. Every answer takes the
 * library's reading first when there is one, and otherwise the scan's. SetPath clears the cached
 * scan and reading, so the next question starts over on the new path. GetPageSize and GetRotate
 * use only the pages from the last ReadPageTree, so that must be called first.
 */
#include "core/pdf/PDFInfo.h"

#include <algorithm>
#include <charconv>

#include "core/errorlog/ErrorLog.h"

namespace qndv {
namespace {

// The code the error log has always been given for a PDF that cannot be opened.
constexpr int kFileNotOpened = 1;

std::string FormatVersion(double version) {
  char text[64];
  // One digit after the point, so 1.7 gives "1.7" and 2.0 gives "2.0".
  auto result = std::to_chars(text, text + sizeof text, version, std::chars_format::fixed, 1);
  return std::string(text, result.ptr);
}

}  // namespace

PDFInfo::PDFInfo(ErrorLog* log) : log_(log) {}

PDFInfo::~PDFInfo() = default;

void PDFInfo::Reset() {
  SetPath(std::string());
  pages_.clear();
}

void PDFInfo::SetPath(const std::string& path) {
  path_ = path;
  // Clearing both flags makes the next Scanner() or Library() call read the new path rather than
  // return the old answers.
  scanned_ = false;
  libraryAsked_ = false;
  // scanner_ was built on *file_, so it is released before file_.
  scanner_.reset();
  file_.reset();
  library_.reset();
}

PDFScanner* PDFInfo::Scanner() {
  if (!scanned_) {
    // Set before the open is tried, so a file that fails to open is tried and logged only once per
    // path.
    scanned_ = true;
    auto file = std::make_unique<PDFObjectFile>();
    if (file->Open(path_)) {
      file_ = std::move(file);
      scanner_ = std::make_unique<PDFScanner>(*file_);
    } else if (log_) {
      log_->Log(ErrorLog::kCategoryPdf, name_, kFileNotOpened);
    }
  }
  return scanner_.get();
}

const PDFLibraryReader::Document* PDFInfo::Library() {
  if (!libraryAsked_) {
    libraryAsked_ = true;
    PDFScanner* scanner = Scanner();
    // The library reading is skipped both when the file did not open and when the scan already
    // sees the page tree.
    if (scanner && !scanner->SeesPageTree()) library_ = PDFLibraryReader::Read(path_);
  }
  // A Document whose read threw comes back with readable false and counts as no reading.
  return library_ && library_->readable ? &*library_ : nullptr;
}

bool PDFInfo::IsReadable() { return Scanner() != nullptr; }

bool PDFInfo::IsReadByLibrary() { return Library() != nullptr; }

bool PDFInfo::ReadPageTree() {
  pages_.clear();
  PDFScanner* scanner = Scanner();
  if (!scanner) return false;
  if (const PDFLibraryReader::Document* library = Library()) {
    pages_ = library->pages;
  } else if (scanner->Root().number != 0 && scanner->PagesRoot().number != 0) {
    pages_ = scanner->ReadPages();
  }
  return !pages_.empty();
}

std::string PDFInfo::GetVersion() {
  PDFScanner* scanner = Scanner();
  if (!scanner) return {};
  double catalog = 0;
  if (const PDFLibraryReader::Document* library = Library()) {
    catalog = library->catalogVersion;
  } else if (scanner->Root().number != 0) {
    catalog = scanner->CatalogVersion();
  } else {
    return {};
  }
  // file_ is set whenever the scanner exists, since Scanner() creates both together. With header
  // 1.4 and catalog 1.7 the result is "1.7". A missing catalog /Version gives -1, so the header's
  // version is used.
  double header = file_->HeaderVersion();
  if (header <= 0 && catalog <= 0) return {};
  return FormatVersion(std::max(header, catalog));
}

int PDFInfo::GetPageCount() {
  PDFScanner* scanner = Scanner();
  if (!scanner) return 0;
  if (const PDFLibraryReader::Document* library = Library()) return library->pageCount;
  return scanner->PageCount();
}

PDFPageSize PDFInfo::GetPageSize(int i) const {
  // An index out of range, or one asked for before ReadPageTree, gives {0, 0}.
  if (i < 0 || static_cast<std::size_t>(i) >= pages_.size()) return {};
  const PDFBox& media = pages_[i].mediaBox;
  const PDFBox& crop = pages_[i].cropBox;
  // In 64 bits: the corners of a crafted file may lie at the ends of the 32-bit range.
  auto span = [](std::int64_t low1, std::int64_t low2, std::int64_t high1, std::int64_t high2) {
    std::int64_t span = std::min(high1, high2) - std::max(low1, low2);
    // If a box runs from INT32_MIN to INT32_MAX, the span is 4294967295 in 64 bits and is clamped
    // to INT32_MAX. Boxes that do not overlap give a negative span, which is returned unchanged.
    return static_cast<int>(std::clamp<std::int64_t>(span, INT32_MIN, INT32_MAX));
  };
  return {span(media.x1, crop.x1, media.x2, crop.x2), span(media.y1, crop.y1, media.y2, crop.y2)};
}

int PDFInfo::GetRotate(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= pages_.size()) return -1;
  return pages_[i].rotate;
}

}  // namespace qndv
