#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/pdf/PDFObjectFile.h"
#include "core/pdf/PDFObjectInfo.h"
#include "core/pdf/PDFPrintInfo.h"

namespace qndv {

/// The catalog, the page tree and the pages of a PDF as its text shows them: the reader's
/// rules applied to an indexed file. Every object is read in its latest form, the last
/// occurrence in the file.
class PDFScanner {
 public:
  /// How deep a page tree may nest below its root; deeper nodes are not read.
  static constexpr int kMaxTreeDepth = 64;

  /// Scans `file`, which must outlive the scanner.
  explicit PDFScanner(const PDFObjectFile& file) : file_(file) {}

  /// The catalog: /Root of the last trailer that has one, or, in a file without
  /// "trailer", the first "/Root " reference; {0, 0} when there is none.
  PDFObjectInfo Root();

  /// The page tree root: /Pages of the catalog; {0, 0} when there is none.
  PDFObjectInfo PagesRoot();

  /// True when the catalog, the page tree root and the root's dictionary were all found:
  /// the text shows a page tree to walk.
  bool SeesPageTree();

  /// The pages in page-tree order, boxes and rotation inherited. A node met a second time
  /// (a tree that refers back to itself) or nested deeper than kMaxTreeDepth is skipped.
  std::vector<PDFPrintInfo> ReadPages();

  /// /Count of the page tree root: 0 without catalog or page tree, -1 without /Count.
  std::int32_t PageCount();

  /// /Version of the catalog; -1 when the catalog or the key is missing.
  double CatalogVersion();

 private:
  struct Inherited {
    std::string media;
    std::string crop;
    std::int32_t rotate = 0;
  };

  void Walk(PDFObjectInfo ref, const Inherited& inherited, int depth,
            std::set<std::pair<std::int32_t, std::int32_t>>& visited,
            std::vector<PDFPrintInfo>& pages) const;
  static PDFPrintInfo PageOf(const std::string& dict, const Inherited& inherited);
  /// The dictionary of the last occurrence of `ref`; empty when there is none.
  std::string LatestForm(PDFObjectInfo ref) const;

  const PDFObjectFile& file_;
  PDFObjectInfo root_;
  PDFObjectInfo pagesRoot_;
};

}  // namespace qndv
