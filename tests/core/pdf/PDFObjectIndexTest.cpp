/*
 * Checks PDFObjectIndex, which reads a stream in blocks of a chosen size and records three things.
 * It records the offsets of "N G obj" headers and of "trailer" keywords that start a line, and the
 * first "/Root " whose " R" lies within kRootReach. A recorded offset is that of the line break
 * before the keyword; for "\r\n" it is the "\n". Results must not depend on block size, and Build
 * replaces everything recorded from an earlier stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/pdf/PDFObjectIndex.h"

namespace qndv {
namespace {

using Offsets = std::vector<std::uint64_t>;

// The default block holds every text here whole; small sizes split keywords across block ends.
PDFObjectIndex IndexOf(const std::string& text, std::size_t blockSize = 1 << 20) {
  std::istringstream in(text);
  PDFObjectIndex index;
  index.Build(in, blockSize);
  return index;
}

TEST(PDFObjectIndex, HeadersCountOnlyAtTheStartOfALine) {
  struct Case {
    std::string text;
    PDFObjectInfo ref;
    Offsets at;  // of the line break before the header
  };
  // In "%PDF\r\n1 0 obj" the offset is 5, the "\n". The value 2147483648 does not fit in an int,
  // so it is not found under INT_MIN, and leading zeros or "00" never match.
  const Case cases[] = {
      {"%PDF\n1 0 obj<<>>", {1, 0}, {4}},
      {"%PDF\r1 0 obj<<>>", {1, 0}, {4}},
      {"%PDF\r\n1 0 obj<<>>", {1, 0}, {5}},
      {"1 0 obj<<>>", {1, 0}, {}},  // the very first line has no line break before it
      {"x\nx1 0 obj\n 1 0 obj", {1, 0}, {}},
      {"\n01 0 obj\n1 00 obj", {1, 0}, {}},  // never written by "%d %d obj"
      {"\n11 0 obj", {1, 0}, {}},
      {"\n1 0 object", {1, 0}, {0}},  // a substring search matches it
      {"\n1 0 obj\n1 0 obj\r1 0 obj", {1, 0}, {0, 8, 16}},
      {"\n-3 0 obj\n2147483647 -1 obj", {-3, 0}, {0}},
      {"\n-3 0 obj\n2147483647 -1 obj", {2147483647, -1}, {9}},
      {"\n2147483648 0 obj", {-2147483647 - 1, 0}, {}},
      {"\n7 2 obj\n7 0 obj", {7, 2}, {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(IndexOf(c.text).Headers(c.ref), c.at) << c.text;
}

TEST(PDFObjectIndex, TrailersAtTheStartOfALine) {
  // In the first text the breaks are "\n" at 1, "\n" of "\r\n" at 14 and "\r" at 22. In the
  // second, nothing counts: neither the start of the text, a space nor an "x" is a line break.
  EXPECT_EQ(IndexOf("x\ntrailer<<>>\r\ntrailer\rtrailer").Trailers(), (Offsets{1, 14, 22}));
  EXPECT_EQ(IndexOf("trailer xtrailer\n trailer").Trailers(), Offsets{});
}

// What the file holds must not depend on where the blocks it is read in happen to end.
TEST(PDFObjectIndex, BlockEndsChangeNothing) {
  // With 97 bytes of padding and blocks of 1 to 48 bytes, every keyword is cut at every position
  // by some block end.
  std::string padding(97, 'x');
  const std::string texts[] = {
      "%PDF-1.4\n1 0 obj<</Type/Catalog>>\n-12 3 obj\r\n2 0 obj\ntrailer<</Root 1 0 R>>\n",
      padding + "\n1234567890 0 obj" + padding + "\rtrailer\n/Root 55 0 R" + padding,
      "/Root /Root 5 0 R\n5 0 obj\n5 0 obj\n" + padding + "/Root" + padding + " R",
  };
  for (const std::string& text : texts) {
    PDFObjectIndex whole = IndexOf(text);
    for (std::size_t block = 1; block <= 48; ++block) {
      PDFObjectIndex pieces = IndexOf(text, block);
      for (PDFObjectInfo ref : {PDFObjectInfo{1, 0}, PDFObjectInfo{-12, 3}, PDFObjectInfo{2, 0},
                                PDFObjectInfo{1234567890, 0}, PDFObjectInfo{5, 0}}) {
        EXPECT_EQ(pieces.Headers(ref), whole.Headers(ref)) << "block " << block;
      }
      EXPECT_EQ(pieces.Trailers(), whole.Trailers()) << "block " << block;
      ASSERT_EQ(pieces.Root().has_value(), whole.Root().has_value()) << "block " << block;
      if (whole.Root()) {
        EXPECT_EQ(pieces.Root()->root, whole.Root()->root) << "block " << block;
        EXPECT_EQ(pieces.Root()->r, whole.Root()->r) << "block " << block;
      }
    }
  }
}

// root is the offset of "/Root " and r the offset of the space in " R". In "<< /Root 3 0 R >>"
// these are 3 and 12. The " R" must end at most kRootReach bytes after root: in `farthest` it
// starts at reach-2.
TEST(PDFObjectIndex, RootIsTheFirstWhoseRLiesWithinReach) {
  const std::uint64_t reach = PDFObjectIndex::kRootReach;
  // Filler of a given length without " R" in it.
  auto filler = [](std::uint64_t n) { return std::string(n, 'x'); };
  struct Case {
    const char* what;
    std::string text;
    bool found;
    std::uint64_t root;
    std::uint64_t r;
  };
  const std::string farthest = "/Root " + filler(reach - 8) + " R";  // " R" ends at the reach
  const Case cases[] = {
      {"plain", "<< /Root 3 0 R >>", true, 3, 12},
      {"\" R\" ending at the reach", farthest, true, 0, reach - 2},
      {"one byte beyond: given up, the next one answers",
       "/Root " + filler(reach - 7) + " R /Root 9 0 R", true, reach + 2, reach + 11},
      {"no \" R\" at all", "/Root 3 0 obj /Root 4", false, 0, 0},
      {"the \" R\" must follow the key's space", "/Root R", false, 0, 0},
      {"two spaces", "/Root  R", true, 0, 6},
      {"a \" R\" serves every \"/Root \" before it: the first wins", "/Root /Root 5 0 R", true, 0,
       15},
  };
  for (const Case& c : cases) {
    // Three block sizes, the last small enough to split "/Root " and " R" themselves.
    for (std::size_t block : {std::size_t{1} << 20, std::size_t{4096}, std::size_t{7}}) {
      PDFObjectIndex index = IndexOf(c.text, block);
      ASSERT_EQ(index.Root().has_value(), c.found) << c.what;
      if (!c.found) continue;
      EXPECT_EQ(index.Root()->root, c.root) << c.what;
      EXPECT_EQ(index.Root()->r, c.r) << c.what;
    }
  }
}

TEST(PDFObjectIndex, BuildingAgainForgetsTheLastFile) {
  // Building from a second stream drops the header, trailer and root found in the first.
  PDFObjectIndex index = IndexOf("\n1 0 obj\ntrailer/Root 1 0 R");
  std::istringstream other("nothing");
  index.Build(other);
  EXPECT_EQ(index.Headers({1, 0}), Offsets{});
  EXPECT_EQ(index.Trailers(), Offsets{});
  EXPECT_FALSE(index.Root().has_value());
}

}  // namespace
}  // namespace qndv
