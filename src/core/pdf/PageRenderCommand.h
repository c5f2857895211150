#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qndv {

/// What PageRender is asked to do: print pages `firstPage` to `lastPage` (counted from 1)
/// of the PDF at `pdfPath` on the converter printer. The PDF converter writes the command
/// line from it and PageRender reads it back, so the two cannot disagree.
struct PageRenderRequest {
  std::string pdfPath;
  int firstPage = 1;
  int lastPage = 1;
};

/// PageRender's exit statuses.
inline constexpr int kPageRenderDone = 0;    ///< QNDVConvert.tif holds the pages
inline constexpr int kPageRenderFailed = 1;  ///< no output; stderr says why
inline constexpr int kPageRenderUsage = 2;   ///< the arguments are not a request

/// The program: the program folder + "PageRender".
std::string PageRenderPath();

/// The arguments that start PageRender for `request`, the program first: the PDF's path
/// and the two page numbers. The program is started without a shell, so nothing is quoted.
std::vector<std::string> PageRenderCommand(const PageRenderRequest& request);

/// The request in PageRender's arguments (the program's name left out): a PDF path and two
/// page numbers with 1 <= first <= last, in decimal digits. Nothing for anything else.
std::optional<PageRenderRequest> ParsePageRenderArguments(const std::vector<std::string>& args);

}  // namespace qndv
