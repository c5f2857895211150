/*
 * Finds the catalog and the page tree through the file's index and walks the tree. Root takes the
 * catalog from the trailers, or from the "/Root " search when the file has no "trailer". PagesRoot
 * reads "/Pages " from the catalog's latest form. ReadPages walks the tree depth first, and the
 * raw box and /Rotate text that nodes pass down is parsed only at each page. root_ and pagesRoot_
 * are cached only once they are nonzero, so a failed search is repeated on the next call.
 */
#include "core/pdf/PDFScanner.h"

#include "core/pdf/PDFTextRules.h"

namespace qndv {

PDFObjectInfo PDFScanner::Root() {
  if (root_.number != 0) return root_;
  std::vector<std::string> trailers = file_.FindTrailers();
  // A file with cross-reference streams has no "trailer": its catalog is named in the
  // stream's dictionary, which the "/Root " search finds.
  if (trailers.empty()) return file_.ScannedRoot();
  root_ = pdftext::GetRef(trailers, "/Root ");
  return root_;
}

PDFObjectInfo PDFScanner::PagesRoot() {
  if (pagesRoot_.number != 0) return pagesRoot_;
  PDFObjectInfo root = Root();
  if (root.number == 0) return {};
  pagesRoot_ = pdftext::GetRef(file_.FindObject(root), "/Pages ");
  return pagesRoot_;
}

bool PDFScanner::SeesPageTree() {
  PDFObjectInfo pages = PagesRoot();
  // A page tree reference whose object has no dictionary in the file does not count as seen.
  return pages.number != 0 && !LatestForm(pages).empty();
}

std::vector<PDFPrintInfo> PDFScanner::ReadPages() {
  std::vector<PDFPrintInfo> pages;
  PDFObjectInfo root = PagesRoot();
  if (root.number == 0) return pages;
  std::set<std::pair<std::int32_t, std::int32_t>> visited;
  Walk(root, Inherited(), 0, visited, pages);
  return pages;
}

std::int32_t PDFScanner::PageCount() {
  PDFObjectInfo pages = PagesRoot();
  if (pages.number == 0) return 0;
  std::optional<double> count = pdftext::NumberAfter(LatestForm(pages), "/Count", false);
  // A page tree root without /Count gives -1.
  return count ? pdftext::Truncate(*count) : -1;
}

double PDFScanner::CatalogVersion() {
  PDFObjectInfo root = Root();
  if (root.number == 0) return -1;
  return pdftext::NumberAfter(LatestForm(root), "/Version", true).value_or(-1);
}

void PDFScanner::Walk(PDFObjectInfo ref, const Inherited& inherited, int depth,
                      std::set<std::pair<std::int32_t, std::int32_t>>& visited,
                      std::vector<PDFPrintInfo>& pages) const {
  // A visited set keyed on number and generation stops a kid that leads back to a node already
  // walked. Depth above kMaxTreeDepth also stops.
  if (depth > kMaxTreeDepth || !visited.insert({ref.number, ref.generation}).second) return;
  std::string dict = LatestForm(ref);
  if (dict.empty()) return;
  // A page returns before the node's own entries are merged into own, because PageOf reads the
  // page's own entries itself.
  if (pdftext::IsPage(dict)) {
    pages.push_back(PageOf(dict, inherited));
    return;
  }
  Inherited own = inherited;
  // An empty array text leaves the inherited value in place, so only a present entry overrides an
  // ancestor's.
  if (std::string media = pdftext::GetArrayText(dict, "/MediaBox"); !media.empty()) {
    own.media = media;
  }
  if (std::string crop = pdftext::GetArrayText(dict, "/CropBox"); !crop.empty()) own.crop = crop;
  if (auto rotate = pdftext::GetRawValue(dict, "/Rotate"); rotate && !rotate->empty()) {
    own.rotate = pdftext::ToInt(*rotate);
  }
  for (PDFObjectInfo kid : pdftext::SplitKids(pdftext::GetArrayText(dict, "/Kids"))) {
    Walk(kid, own, depth + 1, visited, pages);
  }
}

PDFPrintInfo PDFScanner::PageOf(const std::string& dict, const Inherited& inherited) {
  std::string media = pdftext::GetArrayText(dict, "/MediaBox");
  if (media.empty()) media = inherited.media;
  std::string crop = pdftext::GetArrayText(dict, "/CropBox");
  if (crop.empty()) crop = inherited.crop;
  // With no crop box on the page or above it, the crop box is the page's media box, whether the
  // page's own or inherited.
  if (crop.empty()) crop = media;
  PDFPrintInfo page;
  page.mediaBox = pdftext::SplitBox(media);
  page.cropBox = pdftext::SplitBox(crop);
  page.rotate = pdftext::PageRotation(dict).value_or(inherited.rotate);
  return page;
}

std::string PDFScanner::LatestForm(PDFObjectInfo ref) const {
  std::vector<std::string> forms = file_.FindObject(ref);
  // FindObject lists the forms in file order, so the last one is the latest form of the object.
  return forms.empty() ? std::string() : std::move(forms.back());
}

}  // namespace qndv
