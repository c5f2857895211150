#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qndv::test {

/// What the tests check of one page (image file directory) of a TIFF file.
struct TiffPage {
  std::uint32_t width = 0;        ///< ImageWidth, pixels
  std::uint32_t height = 0;       ///< ImageLength, pixels
  std::uint32_t compression = 0;  ///< 4: CCITT Group 4
  double xResolution = 0;         ///< XResolution, in the file's resolution unit
  double yResolution = 0;
};

/// The pages of the TIFF file at `path`, in file order; empty when it is not a TIFF file
/// (a malformed chain of directories ends the list where it breaks).
std::vector<TiffPage> ReadTiffPages(const std::string& path);

}  // namespace qndv::test
