#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pdf/PDFLibraryReader.h"
#include "core/pdf/PDFObjectFile.h"
#include "core/pdf/PDFPageSize.h"
#include "core/pdf/PDFPrintInfo.h"
#include "core/pdf/PDFScanner.h"

namespace qndv {

class ErrorLog;

/// Reads just enough of a PDF file to tell its version, its page count and, for every
/// page, the media box, the crop box and the rotation. The file is scanned once, on the
/// first question after SetPath; the page tree is then walked through the index of that
/// scan. When the scan shows no catalog or no page tree (objects in compressed object
/// streams), libqpdf answers the same questions with the same rules.
class PDFInfo {
 public:
  /// `log`, when given, hears of a file that cannot be opened; it must outlive the reader.
  explicit PDFInfo(ErrorLog* log = nullptr);
  virtual ~PDFInfo();

  PDFInfo(const PDFInfo&) = delete;
  PDFInfo& operator=(const PDFInfo&) = delete;

  /// Forgets the path, the catalog, the page tree and the pages.
  void Reset();

  /// The file to read; what was learnt of another file is forgotten.
  void SetPath(const std::string& path);
  const std::string& GetPath() const { return path_; }

  /// The file name with extension, used in error reports.
  void SetName(const std::string& name) { name_ = name; }
  const std::string& GetName() const { return name_; }

  /// Finds the catalog and the page tree and reads the pages; true when at least one page
  /// was found. Reading again replaces the pages read before.
  bool ReadPageTree();

  /// The larger of the header's version and the catalog's /Version as "%.1f" ("1.4");
  /// empty when there is no catalog or neither is above 0.
  std::string GetVersion();

  /// /Count of the page tree root as the file states it: 0 when the catalog or the page
  /// tree is not found, -1 when /Count is missing. It may differ from the pages read.
  int GetPageCount();

  /// The overlap of the media and crop boxes of page `i` (counted from 0); {0, 0} when `i`
  /// is not below the number of pages read.
  PDFPageSize GetPageSize(int i) const;

  /// The rotation of page `i`; -1 when `i` is not below the number of pages read.
  int GetRotate(int i) const;

  /// The pages read by ReadPageTree.
  const std::vector<PDFPrintInfo>& Pages() const { return pages_; }

  /// False when the file could not be opened.
  bool IsReadable();

  /// True when libqpdf answered because the text scan saw no page tree.
  bool IsReadByLibrary();

 private:
  /// The scanned file; nothing when it cannot be opened (reported to the log once).
  PDFScanner* Scanner();
  /// The library's reading, when the scan sees no page tree and the library can read it.
  const PDFLibraryReader::Document* Library();

  ErrorLog* log_;
  std::string path_;
  std::string name_;
  std::vector<PDFPrintInfo> pages_;
  bool scanned_ = false;
  std::unique_ptr<PDFObjectFile> file_;
  std::unique_ptr<PDFScanner> scanner_;
  bool libraryAsked_ = false;
  std::optional<PDFLibraryReader::Document> library_;
};

}  // namespace qndv
