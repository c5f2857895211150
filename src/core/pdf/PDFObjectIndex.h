#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <istream>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/pdf/PDFObjectInfo.h"

namespace qndv {

/// Where things stand in a PDF file, learnt in one pass over it: every object header
/// ("%d %d obj" at the start of a line, after a carriage return or a line feed), every
/// "trailer" at the start of a line, and the first "/Root " whose " R" follows within
/// reach. The pass reads the file in blocks, so its memory does not grow with the file;
/// the index holds only positions.
class PDFObjectIndex {
 public:
  /// How far the " R" of a "/Root " may lie: from the start of "/Root " to the end of
  /// " R", the larger buffer the catalog search has always used, less its final zero.
  static constexpr std::uint64_t kRootReach = 103423;

  /// Indexes `in` from its current position to its end, read in blocks of `blockSize`
  /// bytes (tests choose small ones). Replaces what was indexed before.
  void Build(std::istream& in, std::size_t blockSize = std::size_t{1} << 20);

  /// Positions of the line breaks before each header of `ref`, in file order; empty when
  /// the file has none.
  const std::vector<std::uint64_t>& Headers(PDFObjectInfo ref) const;

  /// Positions of the line breaks before each "trailer", in file order.
  const std::vector<std::uint64_t>& Trailers() const { return trailers_; }

  /// Where the "/Root " that gives the catalog starts, and where its " R" starts; nothing
  /// when no "/Root " has a " R" within kRootReach.
  struct RootSite {
    std::uint64_t root;
    std::uint64_t r;
  };
  const std::optional<RootSite>& Root() const { return root_; }

 private:
  // Each looks at the patterns that start in [from, limit) of a buffer of `size` bytes
  // whose first byte stands at `base` in the file.
  void Scan(const char* data, std::size_t size, std::size_t from, std::size_t limit,
            std::uint64_t base);
  void ScanHeader(const char* data, std::size_t size, std::size_t obj, std::uint64_t base);
  void ScanRoots(const char* data, std::size_t size, std::size_t from, std::size_t limit,
                 std::uint64_t base);

  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> headers_;
  std::vector<std::uint64_t> trailers_;
  std::optional<RootSite> root_;
  std::deque<std::uint64_t> openRoots_;  // "/Root " seen, its " R" not yet
};

}  // namespace qndv
