// Fuzz target of the PDF structure reader's text scan: any bytes as a PDF file. Besides
// crashes and sanitizer findings it checks that where the scan's blocks end changes
// nothing, the one property of the index that no single input shows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "core/pdf/PDFObjectFile.h"
#include "core/pdf/PDFObjectIndex.h"
#include "core/pdf/PDFScanner.h"
#include "core/pdf/PDFTextRules.h"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

void CompareBlockSizes(const std::string& text) {
  qndv::PDFObjectIndex whole;
  qndv::PDFObjectIndex pieces;
  std::istringstream a(text);
  std::istringstream b(text);
  whole.Build(a);
  pieces.Build(b, 7);
  Require(whole.Trailers() == pieces.Trailers());
  Require(whole.Root().has_value() == pieces.Root().has_value());
  if (whole.Root()) {
    Require(whole.Root()->root == pieces.Root()->root && whole.Root()->r == pieces.Root()->r);
  }
  for (std::int32_t number = 0; number < 8; ++number) {
    Require(whole.Headers({number, 0}) == pieces.Headers({number, 0}));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);

  qndv::PDFObjectFile file;
  file.Open(std::make_unique<std::istringstream>(text));
  qndv::PDFScanner scanner(file);
  scanner.SeesPageTree();
  scanner.CatalogVersion();
  scanner.PageCount();
  // Every page read stands for a header of its own in the text.
  Require(scanner.ReadPages().size() <= size / 8);
  file.HeaderVersion();

  // The text rules on the raw input as well: every dictionary text may hold anything.
  std::string dictionary;
  qndv::pdftext::FindDictionary(text, 0, true, &dictionary);
  qndv::pdftext::SplitBox(text);
  qndv::pdftext::SplitKids(text);
  qndv::pdftext::IsPage(text);
  qndv::pdftext::PageRotation(text);

  if (size <= 4096) CompareBlockSizes(text);
  return 0;
}
