#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/pdf/PDFObjectFile.h"

namespace qndv {
namespace {

using Texts = std::vector<std::string>;

PDFObjectFile FileOf(const std::string& text) {
  PDFObjectFile file;
  file.Open(std::make_unique<std::istringstream>(text));
  return file;
}

TEST(PDFObjectFile, EveryOccurrenceIsFoundLatestLast) {
  PDFObjectFile file = FileOf(
      "%PDF-1.4\n1 0 obj<</A 1>>\nendobj\n2 0 obj<</B 1>>\n1 0 obj\n<</A 2>>\n"
      "3 0 obj 42 endobj\n1 0 obj no dictionary follows");
  EXPECT_EQ(file.FindObject({1, 0}), (Texts{"<</A 1>>\n", "<</A 2>>\n"}));
  EXPECT_EQ(file.FindObject({2, 0}), (Texts{"<</B 1>>\n"}));
  // Neither object 3 nor the last header of 1 has a dictionary after it.
  EXPECT_EQ(file.FindObject({3, 0}), Texts{});
  EXPECT_EQ(file.FindObject({9, 0}), Texts{});
}

// A dictionary must end within one chunk of its header; a longer one is given up and the
// objects after it are still found.
TEST(PDFObjectFile, ADictionaryLongerThanAChunkIsGivenUp) {
  const std::string head = "\n1 0 obj<</Junk (";  // from the line break before the header
  const std::string tail = ")>>";
  const std::size_t fits = PDFObjectFile::kWindow - head.size() - tail.size();
  for (std::size_t filler : {fits, fits + 1, 5 * PDFObjectFile::kWindow}) {
    std::string text = "%PDF" + head + std::string(filler, 'x') + tail + "\n2 0 obj<</B 2>>";
    PDFObjectFile file = FileOf(text);
    Texts one = file.FindObject({1, 0});
    if (filler == fits) {
      ASSERT_EQ(one.size(), 1u);
      EXPECT_EQ(one[0], "<</Junk (" + std::string(filler, 'x') + ")>>");  // no byte after it
    } else {
      EXPECT_EQ(one, Texts{}) << filler;
    }
    EXPECT_EQ(file.FindObject({2, 0}), Texts{"<</B 2>>"}) << filler;
  }
}

TEST(PDFObjectFile, TrailersRootAndHeader) {
  PDFObjectFile file =
      FileOf("%PDF-1.6\n%\xE2\xE3\xCF\xD3\ntrailer\n<</Root 4 0 R>>\nxref\ntrailer<</Size 3>>");
  EXPECT_EQ(file.FindTrailers(), (Texts{"<</Root 4 0 R>>\n", "<</Size 3>>"}));
  EXPECT_EQ(file.ScannedRoot(), (PDFObjectInfo{4, 0}));
  EXPECT_DOUBLE_EQ(file.HeaderVersion(), 1.6);

  PDFObjectFile noRoot = FileOf("<< /Type /XRef /Root\n4 0 R >>");
  EXPECT_EQ(noRoot.ScannedRoot(), (PDFObjectInfo{0, 0}));
  EXPECT_DOUBLE_EQ(noRoot.HeaderVersion(), 0);
}

TEST(PDFObjectFile, AMissingFileDoesNotOpen) {
  test::TempDir dir;
  PDFObjectFile file;
  EXPECT_FALSE(file.Open(dir / "missing.pdf"));
  EXPECT_EQ(file.FindObject({1, 0}), Texts{});
  EXPECT_EQ(file.ScannedRoot(), (PDFObjectInfo{0, 0}));
}

}  // namespace
}  // namespace qndv
