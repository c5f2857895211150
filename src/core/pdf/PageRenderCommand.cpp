/*
 * Builds the argument list that starts PageRender from a request, and reads such a list back into
 * a request, so both sides use one format. Page numbers go out through to_string and come back
 * through PageNumber, which accepts only plain decimal digits.
 */
#include "core/pdf/PageRenderCommand.h"

#include <charconv>

#include "core/config/ProgramFolder.h"

namespace qndv {
namespace {

std::optional<int> PageNumber(const std::string& text) {
  int page = 0;
  const char* end = text.data() + text.size();
  // Digits only: from_chars alone would take a sign.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  auto [stop, ec] = std::from_chars(text.data(), end, page);
  // The whole text must be used and the number must be positive: "12a", "0" and numbers beyond
  // int's range give nothing, while "007" reads as 7.
  if (ec != std::errc() || stop != end || page < 1) return std::nullopt;
  return page;
}

}  // namespace

std::string PageRenderPath() { return GetProgramFolder() + "PageRender"; }

std::vector<std::string> PageRenderCommand(const PageRenderRequest& request) {
  return {PageRenderPath(), request.pdfPath, std::to_string(request.firstPage),
          std::to_string(request.lastPage)};
}

std::optional<PageRenderRequest> ParsePageRenderArguments(const std::vector<std::string>& args) {
  if (args.size() != 3 || args[0].empty()) return std::nullopt;
  std::optional<int> first = PageNumber(args[1]);
  std::optional<int> last = PageNumber(args[2]);
  if (!first || !last || *first > *last) return std::nullopt;
  return PageRenderRequest{args[0], *first, *last};
}

}  // namespace qndv
