#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "PdfText.h"
#include "PopplerInfo.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

namespace fs = std::filesystem;

// PDF documentation of the system's packages: files that no one here wrote, made by
// many different programs. Compressed ones are unpacked into `dir`.
std::vector<std::string> DocumentationPdfs(const TempDir& dir) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator it("/usr/share/doc", ec), end; it != end && !ec;
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    bool pdf = name.ends_with(".pdf") || name.ends_with(".pdf.gz");
    if (pdf && it->is_regular_file() && it->file_size() < 20 * 1024 * 1024) {
      found.push_back(it->path());
    }
  }
  std::sort(found.begin(), found.end());
  if (found.size() > 40) found.resize(40);  // the time a run takes stays bounded
  std::vector<std::string> paths;
  for (const fs::path& path : found) {
    if (path.extension() != ".gz") {
      paths.push_back(path.string());
      continue;
    }
    std::string unpacked = dir / path.stem().string();
    ProcessResult gz = RunTool("gzip", {"-dc", path.string()});
    if (gz.status != 0) continue;
    WriteFile(unpacked, gz.out);
    paths.push_back(unpacked);
  }
  return paths;
}

struct OurPage {
  int width;
  int height;
};

// pageCount and the page sizes from qndv pdfinfo --json.
int AskQndv(const std::string& path, std::vector<OurPage>& pages) {
  ProcessResult r = RunProgram({QndvPath(), "pdfinfo", path, "--json"});
  std::smatch count;
  if (!std::regex_search(r.out, count, std::regex("\"pageCount\": (-?[0-9]+)"))) return -2;
  std::regex page("\\{\"width\": (-?[0-9]+), \"height\": (-?[0-9]+)");
  for (std::sregex_iterator it(r.out.begin(), r.out.end(), page), end; it != end; ++it) {
    pages.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  }
  return std::stoi(count[1]);
}

bool HasFractionalCorner(const std::string& boxes) {
  return std::regex_search(boxes, std::regex("\\.[0-9]*[1-9]"));
}

// The same page count and, page by page, the same size as poppler's crop box rounded down.
// The one difference that the reader's whole-number boxes explain is told, not failed:
// with corners like 0.6 and 100.4 the reader takes 100 - 0 where poppler rounds 99.8 down.
TEST(PdfInfoPoppler, DocumentationPdfsReadAlike) {
  if (!HaveTool("pdfinfo") || !HaveTool("gzip")) GTEST_SKIP() << "poppler-utils is not installed";
  TempDir dir;
  std::vector<std::string> pdfs = DocumentationPdfs(dir);
  if (pdfs.empty())
    GTEST_SKIP() << "no PDF documentation in /usr/share/doc (libtasn1-doc has some)";
  int compared = 0;
  for (const std::string& path : pdfs) {
    PopplerInfo poppler = AskPoppler(path);
    if (poppler.pageCount < 0) {
      std::cout << path << ": poppler cannot read it either: " << poppler.error << std::endl;
      continue;
    }
    std::vector<OurPage> ours;
    int count = AskQndv(path, ours);
    ASSERT_EQ(count, poppler.pageCount) << path;
    ASSERT_EQ(ours.size(), poppler.pages.size()) << path;
    for (std::size_t i = 0; i < ours.size(); ++i) {
      const PopplerInfo::Page& p = poppler.pages[i];
      if (ours[i].width == p.width && ours[i].height == p.height) continue;
      bool explained = HasFractionalCorner(p.boxes) && std::abs(ours[i].width - p.width) <= 1 &&
                       std::abs(ours[i].height - p.height) <= 1;
      EXPECT_TRUE(explained) << path << " page " << i + 1 << ": " << ours[i].width << " x "
                             << ours[i].height << " against poppler's " << p.width << " x "
                             << p.height << "\n"
                             << p.boxes;
      if (explained) {
        std::cout << path << " page " << i + 1 << ": " << ours[i].width << " x " << ours[i].height
                  << ", poppler " << p.width << " x " << p.height
                  << ": the box corners are not whole points\n"
                  << p.boxes;
      }
    }
    ++compared;
  }
  std::cout << compared << " documentation PDFs compared" << std::endl;
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace qndv::test
