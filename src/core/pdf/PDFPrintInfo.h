#pragma once

#include <cstdint>

#include "core/pdf/PDFBox.h"

namespace qndv {

/// One page as the page tree describes it, inheritance applied.
struct PDFPrintInfo {
  PDFBox mediaBox;
  PDFBox cropBox;           ///< the media box when no crop box applies
  std::int32_t rotate = 0;  ///< 0 when no /Rotate applies

  friend bool operator==(const PDFPrintInfo&, const PDFPrintInfo&) = default;
};

}  // namespace qndv
