#pragma once

#include <string>
#include <vector>

namespace qndv::test {

/// One page of a PDF made for a test: its media box in points and its /Rotate.
struct PdfPageSpec {
  int width = 595;
  int height = 842;
  int rotate = 0;
};

/// Writes a PDF with `pages` to `path`, made by Ghostscript (pdfwrite) from a small
/// PostScript program: each page framed and numbered. Throws when Ghostscript fails.
void MakeGhostscriptPdf(const std::string& path, const std::vector<PdfPageSpec>& pages);

}  // namespace qndv::test
