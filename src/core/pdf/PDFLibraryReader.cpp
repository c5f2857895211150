#include "core/pdf/PDFLibraryReader.h"

// This program never uses the library's old PointerHolder; say so, or its headers warn.
#define POINTERHOLDER_TRANSITION 4
#include <exception>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>

#include "core/pdf/PDFScanner.h"
#include "core/pdf/PDFTextRules.h"

namespace qndv {
namespace {

struct Inherited {
  std::optional<PDFBox> media;
  std::optional<PDFBox> crop;
  std::int32_t rotate = 0;
};

// The library reads a real with the C library's locale-bound conversion; its own text is
// read here instead, so a ',' locale changes nothing.
std::int32_t WholeNumber(QPDFObjectHandle value) {
  if (value.isInteger()) return pdftext::Truncate(static_cast<double>(value.getIntValue()));
  if (value.isReal()) return pdftext::Truncate(pdftext::ToDecimal(value.getRealValue()));
  return 0;
}

// A box as the text scan reads it: the first four entries cut to whole numbers, what is
// missing or not a number 0; an empty array counts as no box.
std::optional<PDFBox> BoxOf(QPDFObjectHandle node, const char* key) {
  QPDFObjectHandle array = node.getKey(key);
  if (!array.isArray() || array.getArrayNItems() == 0) return std::nullopt;
  std::int32_t values[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4 && i < array.getArrayNItems(); ++i) {
    values[i] = WholeNumber(array.getArrayItem(i));
  }
  return PDFBox{values[0], values[1], values[2], values[3]};
}

std::optional<std::int32_t> RotateOf(QPDFObjectHandle node) {
  QPDFObjectHandle rotate = node.getKey("/Rotate");
  if (!rotate.isNumber()) return std::nullopt;
  return WholeNumber(rotate);
}

class TreeWalk {
 public:
  explicit TreeWalk(std::vector<PDFPrintInfo>& pages) : pages_(pages) {}

  void Walk(QPDFObjectHandle node, const Inherited& inherited, int depth) {
    if (depth > PDFScanner::kMaxTreeDepth || !node.isDictionary()) return;
    if (node.isIndirect() && !visited_.insert(node.getObjGen()).second) return;
    Inherited own = inherited;
    if (auto media = BoxOf(node, "/MediaBox")) own.media = media;
    if (auto crop = BoxOf(node, "/CropBox")) own.crop = crop;
    if (auto rotate = RotateOf(node)) own.rotate = *rotate;
    if (node.getKey("/Type").isNameAndEquals("/Page")) {
      PDFPrintInfo page;
      page.mediaBox = own.media.value_or(PDFBox());
      page.cropBox = own.crop.value_or(page.mediaBox);
      page.rotate = own.rotate;
      pages_.push_back(page);
      return;
    }
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray()) return;
    for (int i = 0; i < kids.getArrayNItems(); ++i) Walk(kids.getArrayItem(i), own, depth + 1);
  }

 private:
  std::vector<PDFPrintInfo>& pages_;
  std::set<QPDFObjGen> visited_;
};

}  // namespace

PDFLibraryReader::Document PDFLibraryReader::Read(const std::string& path) {
  Document document;
  try {
    QPDF pdf;
    // A damaged file is mended where the library can; what it says about it is not
    // for the user of this program.
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    QPDFObjectHandle catalog = pdf.getRoot();
    QPDFObjectHandle version = catalog.getKey("/Version");
    if (version.isName()) document.catalogVersion = pdftext::ToDecimal(version.getName().substr(1));
    QPDFObjectHandle tree = catalog.getKey("/Pages");
    if (tree.isDictionary()) {
      QPDFObjectHandle count = tree.getKey("/Count");
      document.pageCount = count.isNumber() ? WholeNumber(count) : -1;
      TreeWalk(document.pages).Walk(tree, Inherited(), 0);
    }
    document.readable = true;
  } catch (const std::exception&) {
    return Document();
  }
  return document;
}

}  // namespace qndv
