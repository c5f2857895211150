/*
 * Implements "pdfinfo". It opens a PDF file with PDFInfo, reads its page tree, and prints the
 * version, the stated page count and each listed page's size and rotation. The output is either
 * localized text lines or one JSON object. The stated count decides how many pages are queried,
 * clamped to 0..kMaxListedPages, and a warning follows when pages were cut off. Messages go
 * through short-lived terminal interfaces, and once the file is readable the exit status depends
 * only on whether the page tree was read.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/TerminalUserInterface.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/pdf/PDFInfo.h"

namespace qndv::cli {

namespace {

constexpr const char* kHelp = R"(Usage:
  qndv pdfinfo FILE [--json]

Tells what the page structure of the PDF file FILE says, as the program reads
it before sending: the PDF version, the page count the page tree states, and
for every page below that count its visible size (the overlap of media box and
crop box, in whole points) and its rotation. A page that the page tree names
in its count but that was not found reads 0 x 0 with rotation -1. Pages after
the 100000th are not listed.

Options:
  --json    print one JSON object instead: version, pageCount, pages (each
            with width, height, rotate)

Exit status: 0 when pages were found, 1 when the file cannot be opened or its
page tree shows no page, 2 for wrong usage.
)";

// A crafted file may claim any page count; pages beyond those found all read alike.
constexpr int kMaxListedPages = 100000;

// The terminal interface exists only while it speaks: Ctrl-C while a file is read simply
// ends the program.
void Tell(int id, MessageIcon icon, const std::vector<std::string>& inserts = {}) {
  TerminalUserInterface().ShowMessage(id, icon, inserts);
}

// The JSON is built by hand: only the version goes through JsonString, and numbers are written as
// they are. Pages are queried from index 0 up to listed, while pageCount is printed unclamped.
void PrintJson(PDFInfo& reader, const std::string& version, int listed, int pageCount) {
  std::cout << "{\"version\": " << JsonString(version) << ", \"pageCount\": " << pageCount
            << ", \"pages\": [";
  for (int i = 0; i < listed; ++i) {
    PDFPageSize size = reader.GetPageSize(i);
    std::cout << (i ? ", " : "") << "{\"width\": " << size.width << ", \"height\": " << size.height
              << ", \"rotate\": " << reader.GetRotate(i) << "}";
  }
  std::cout << "]}" << std::endl;
}

void PrintLines(PDFInfo& reader, const std::string& version, int listed, int pageCount) {
  const ResourceStrings& texts = Resources();
  // An empty version selects the "unknown" text instead of formatting an empty insert.
  std::cout << (version.empty() ? texts.Get(res::kPdfVersionUnknown)
                                : texts.Format(res::kPdfVersion, {version}))
            << "\n"
            << texts.Format(res::kPdfPageCount, {std::to_string(pageCount)}) << "\n";
  // Each line shows the page as i + 1 for people, while the reader is asked with the index i from
  // 0.
  for (int i = 0; i < listed; ++i) {
    PDFPageSize size = reader.GetPageSize(i);
    std::cout << texts.Format(res::kPdfPage,
                              {std::to_string(i + 1), std::to_string(size.width),
                               std::to_string(size.height), std::to_string(reader.GetRotate(i))})
              << "\n";
  }
  std::cout << std::flush;
}

}  // namespace

int RunPdfInfo(const std::vector<std::string>& args) {
  JsonAndArgument o;
  if (auto status = ParseJsonAndArgument(args, "pdfinfo", kHelp, "FILE", o)) return *status;

  // Only the last path component is given to the reader as its name; the full path is used for
  // opening and in messages.
  std::string name = std::filesystem::path(o.argument).filename().string();
  // The terminal is told directly; nothing goes to the error log for a look at a file.
  PDFInfo reader;
  reader.SetPath(o.argument);
  reader.SetName(name);
  std::error_code ec;
  // A folder is reported before the readability check. The error_code overload keeps is_directory
  // from throwing, and on an error it reads false, so IsReadable decides.
  if (std::filesystem::is_directory(o.argument, ec)) {
    Tell(res::kIsAFolder, MessageIcon::Error, {o.argument});
    return kExitFailed;
  }
  if (!reader.IsReadable()) {
    Tell(res::kPdfNotOpened, MessageIcon::Error, {o.argument});
    return kExitFailed;
  }
  // A failed read still prints whatever version and count the reader holds; the failure is
  // reported only at the end.
  bool found = reader.ReadPageTree();
  std::string version = reader.GetVersion();
  int pageCount = reader.GetPageCount();
  // A negative count lists nothing and a large one is cut, e.g. 250000 lists 100000 pages and
  // prints the warning below, while the output still states 250000.
  int listed = std::clamp(pageCount, 0, kMaxListedPages);

  if (o.json) {
    PrintJson(reader, version, listed, pageCount);
  } else {
    PrintLines(reader, version, listed, pageCount);
    // The library note is shown only with the text output.
    if (reader.IsReadByLibrary()) Tell(res::kPdfReadByLibrary, MessageIcon::Information);
  }
  if (listed < pageCount) {
    Tell(res::kPdfPagesNotListed, MessageIcon::Warning, {std::to_string(kMaxListedPages)});
  }
  // The no-pages message comes after all output and decides the exit status.
  if (!found) Tell(res::kPdfNoPages, MessageIcon::Error, {o.argument});
  return found ? kExitOk : kExitFailed;
}

}  // namespace qndv::cli
