/*
 * Writes a PostScript program with one page per spec and turns it into a PDF at the given path
 * with Ghostscript's pdfwrite. Each page sets its size through setpagedevice, adds /Rotate through
 * a pdfmark when non-zero, strokes a frame inset 10 points and shows "Page N". The program goes to
 * a temporary folder, and a non-zero exit status becomes an exception carrying the tool's output.
 */
#include "GhostscriptPdf.h"

#include <stdexcept>

#include "TestSupport.h"

namespace qndv::test {

void MakeGhostscriptPdf(const std::string& path, const std::vector<PdfPageSpec>& pages) {
  std::string ps = "%!PS\n/Helvetica findfont 24 scalefont setfont\n";
  int number = 0;
  for (const PdfPageSpec& page : pages) {
    std::string w = std::to_string(page.width), h = std::to_string(page.height);
    ps += "<< /PageSize [" + w + " " + h + "] >> setpagedevice\n";
    if (page.rotate != 0) {
      ps += "[ {ThisPage} << /Rotate " + std::to_string(page.rotate) + " >> /PUT pdfmark\n";
    }
    // The frame starts at (10, 10) and is width less 20 by height less 20 points; a 595 x 842 page
    // gets a 575 x 822 frame.
    ps += "newpath 10 10 moveto " + w + " 20 sub 0 rlineto 0 " + h + " 20 sub rlineto " + w +
          " 20 sub neg 0 rlineto closepath stroke\n";
    ps += "30 30 moveto (Page " + std::to_string(++number) + ") show showpage\n";
  }
  // The temporary folder lives until the function returns, which is after Ghostscript has read the
  // file.
  TempDir dir;
  WriteFile(dir / "pages.ps", ps);
  // pdfwrite would otherwise set /Rotate after the direction of the text.
  ProcessResult r = RunProgram({"/usr/bin/env", "gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE",
                                "-sDEVICE=pdfwrite", "-dAutoRotatePages=/None",
                                "-sOutputFile=" + path, dir / "pages.ps"});
  if (r.status != 0) throw std::runtime_error("gs pdfwrite failed: " + r.out + r.err);
}

}  // namespace qndv::test
