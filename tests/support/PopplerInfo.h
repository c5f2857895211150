#pragma once

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "PdfText.h"

namespace qndv::test {

/// What poppler's pdfinfo says of a PDF: its page count and, for every page, the crop box
/// clipped to the media box, rounded down to whole points, and the rotation.
struct PopplerInfo {
  struct Page {
    int width = 0;
    int height = 0;
    int rotate = 0;
    std::string boxes;  ///< the box lines of -box, to explain a difference
  };
  int pageCount = -1;  ///< -1 when pdfinfo could not read the file
  std::vector<Page> pages;
  std::string error;
};

/// Asks pdfinfo about `path`.
inline PopplerInfo AskPoppler(const std::string& path) {
  PopplerInfo info;
  ProcessResult result = RunTool("pdfinfo", {path});
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    std::sscanf(line.c_str(), "Pages: %d", &info.pageCount);
  }
  if (result.status != 0 || info.pageCount < 0) {
    info.pageCount = -1;
    info.error = result.err;
    return info;
  }
  if (info.pageCount == 0) return info;
  info.pages.resize(static_cast<std::size_t>(info.pageCount));
  result = RunTool("pdfinfo", {"-box", "-f", "1", "-l", std::to_string(info.pageCount), path});
  lines = std::istringstream(result.out);
  for (std::string line; std::getline(lines, line);) {
    int n = 0, rotate = 0;
    double width = 0, height = 0;
    char box[16];
    if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &n, &width, &height) == 3) {
      if (n < 1 || n > info.pageCount) continue;
      info.pages[n - 1].width = static_cast<int>(std::floor(width));
      info.pages[n - 1].height = static_cast<int>(std::floor(height));
    } else if (std::sscanf(line.c_str(), "Page %d rot: %d", &n, &rotate) == 2) {
      if (n >= 1 && n <= info.pageCount) info.pages[n - 1].rotate = rotate;
    } else if (std::sscanf(line.c_str(), "Page %d %15[A-Za-z]:", &n, box) == 2) {
      if (n >= 1 && n <= info.pageCount) info.pages[n - 1].boxes += line + "\n";
    }
  }
  return info;
}

}  // namespace qndv::test
