/*
 * Reads just enough of a TIFF file to list its pages. The whole file is loaded, its header picks
 * the byte order, and each image file directory in the chain gives width, height, compression and
 * the two resolutions. TiffBytes handles byte order and range checks, so a truncated file reads as
 * zeros instead of past its end.
 */
#include "TiffPages.h"

#include <set>

#include "TestSupport.h"

namespace qndv::test {
namespace {

// Byte-order-aware reads of a whole file held in memory; out of range reads give 0.
class TiffBytes {
 public:
  explicit TiffBytes(std::string data) : data_(std::move(data)) {
    // Any header other than "II" is read big-endian; IsTiff then rejects it unless it is "MM".
    little_ = data_.compare(0, 2, "II") == 0;
  }
  bool IsTiff() const {
    return (data_.compare(0, 2, "II") == 0 || data_.compare(0, 2, "MM") == 0) && U16(2) == 42;
  }
  std::uint32_t U16(std::size_t at) const { return Read(at, 2); }
  std::uint32_t U32(std::size_t at) const { return Read(at, 4); }
  bool Has(std::size_t at, std::size_t n) const { return at + n <= data_.size(); }

 private:
  std::uint32_t Read(std::size_t at, int n) const {
    if (!Has(at, static_cast<std::size_t>(n))) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
      std::uint32_t byte = static_cast<unsigned char>(data_[at + static_cast<std::size_t>(i)]);
      // Little-endian puts byte i at bit 8i, while big-endian puts the first byte highest. So
      // bytes 01 02 read as 0x0201 or as 0x0102.
      v |= little_ ? byte << (8 * i) : byte << (8 * (n - 1 - i));
    }
    return v;
  }
  std::string data_;
  bool little_ = true;
};

constexpr std::uint32_t kImageWidth = 256, kImageLength = 257, kCompression = 259;
constexpr std::uint32_t kXResolution = 282, kYResolution = 283;
constexpr std::uint32_t kShort = 3, kLong = 4, kRational = 5;

}  // namespace

std::vector<TiffPage> ReadTiffPages(const std::string& path) {
  TiffBytes tiff(ReadFile(path));
  std::vector<TiffPage> pages;
  if (!tiff.IsTiff()) return pages;
  std::set<std::uint32_t> seen;  // a directory chain that loops ends at the repeat
  // The first directory's offset is at byte 4. An offset of 0, one with no room for its 2-byte
  // count, or one already visited ends the list.
  for (std::uint32_t ifd = tiff.U32(4); ifd != 0 && tiff.Has(ifd, 2) && seen.insert(ifd).second;) {
    TiffPage page;
    std::uint32_t entries = tiff.U16(ifd);
    for (std::uint32_t i = 0; i < entries; ++i) {
      // A directory is a 2-byte entry count followed by 12-byte entries, each with its value or
      // value offset at byte 8.
      std::size_t entry = ifd + 2 + 12 * static_cast<std::size_t>(i);
      std::uint32_t tag = tiff.U16(entry), type = tiff.U16(entry + 2);
      // A SHORT value sits in the first two value bytes. For RATIONAL the four bytes are an offset
      // to the numerator, which is followed by the denominator.
      std::uint32_t value = type == kShort ? tiff.U16(entry + 8) : tiff.U32(entry + 8);
      if (type == kRational) {
        std::uint32_t den = tiff.U32(value + 4);
        // A zero denominator gives 0 instead of dividing by zero.
        double rational = den ? static_cast<double>(tiff.U32(value)) / den : 0;
        if (tag == kXResolution) page.xResolution = rational;
        if (tag == kYResolution) page.yResolution = rational;
      } else if (type == kShort || type == kLong) {
        if (tag == kImageWidth) page.width = value;
        if (tag == kImageLength) page.height = value;
        if (tag == kCompression) page.compression = value;
      }
    }
    pages.push_back(page);
    // The offset of the next directory follows right after the last entry.
    ifd = tiff.U32(ifd + 2 + 12 * static_cast<std::size_t>(entries));
  }
  return pages;
}

}  // namespace qndv::test
