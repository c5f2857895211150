#pragma once

namespace qndv {

/// The visible size of a page in PDF units: the overlap of its media and crop boxes.
struct PDFPageSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const PDFPageSize&, const PDFPageSize&) = default;
};

}  // namespace qndv
