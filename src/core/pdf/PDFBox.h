#pragma once

#include <cstdint>

namespace qndv {

/// A rectangle in PDF units (1/72 inch), whole numbers only, in the order the PDF array
/// gives them: 595.28 in the file is 595 here.
struct PDFBox {
  std::int32_t x1 = 0;
  std::int32_t y1 = 0;
  std::int32_t x2 = 0;
  std::int32_t y2 = 0;

  friend bool operator==(const PDFBox&, const PDFBox&) = default;
};

}  // namespace qndv
