#pragma once

#include <cstdint>

namespace qndv {

/// A reference to an indirect object of a PDF file.
struct PDFObjectInfo {
  std::int32_t number = 0;  ///< object number; 0 means "none"
  std::int32_t generation = 0;

  friend bool operator==(const PDFObjectInfo&, const PDFObjectInfo&) = default;
};

}  // namespace qndv
