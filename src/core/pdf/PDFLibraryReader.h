#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/pdf/PDFPrintInfo.h"

namespace qndv {

/// The page structure of a PDF read with libqpdf, for files whose catalog or page tree the
/// text scan cannot see (objects in compressed object streams, PDF 1.5 and later). It
/// answers as the scan does: the same inheritance of boxes and rotation, boxes cut to
/// whole numbers, the same guards against a tree that refers back to itself or nests too
/// deep.
class PDFLibraryReader {
 public:
  struct Document {
    bool readable = false;       ///< false when the library could not make sense of the file
    double catalogVersion = -1;  ///< /Version of the catalog; -1 when missing
    std::int32_t pageCount =
        0;  ///< /Count of the page tree root; 0 without tree, -1 without /Count
    std::vector<PDFPrintInfo> pages;  ///< in page-tree order
  };

  /// Reads `path`. Never throws: what the library cannot read gives an unreadable
  /// document.
  static Document Read(const std::string& path);
};

}  // namespace qndv
