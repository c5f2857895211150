#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pdf/PDFObjectIndex.h"
#include "core/pdf/PDFObjectInfo.h"

namespace qndv {

/// A PDF file as the reader searches it: indexed once when opened, then every object
/// header and "trailer" is looked up in the index and only the text after it is read.
class PDFObjectFile {
 public:
  /// The text after an occurrence that may hold its dictionary: one chunk of the search,
  /// counted from the line break before the header.
  static constexpr std::size_t kWindow = 102399;

  /// Opens and indexes `path`; false when it cannot be opened.
  bool Open(const std::string& path);

  /// Indexes `stream` and reads from it from then on (tests and fuzzing read from memory).
  void Open(std::unique_ptr<std::istream> stream);

  /// The dictionary of every occurrence of the header of `ref`, in file order, so the
  /// latest form of an object is last. An occurrence without "<<" in its window, or whose
  /// dictionary does not end there, is given up.
  std::vector<std::string> FindObject(PDFObjectInfo ref) const;

  /// The dictionary of every "trailer", in file order.
  std::vector<std::string> FindTrailers() const;

  /// The catalog named by the first "/Root " with a " R" within reach: the text between
  /// them read as "%d %d"; {0, 0} when there is none.
  PDFObjectInfo ScannedRoot() const;

  /// The version in the "%PDF-" header among the first 19 bytes; 0 when there is none.
  double HeaderVersion() const;

 private:
  std::vector<std::string> DictionariesAt(const std::vector<std::uint64_t>& offsets,
                                          std::size_t keyLength) const;
  std::optional<std::string> DictionaryAt(std::uint64_t offset, std::size_t keyLength) const;
  std::string Read(std::uint64_t offset, std::size_t length) const;

  std::unique_ptr<std::istream> stream_;
  PDFObjectIndex index_;
};

}  // namespace qndv
