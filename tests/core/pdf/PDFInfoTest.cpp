#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PdfText.h"
#include "PopplerInfo.h"
#include "TestSupport.h"
#include "core/errorlog/ErrorLog.h"
#include "core/pdf/PDFInfo.h"
#include "core/pdf/PDFScanner.h"

namespace qndv::test {
namespace {

struct Page {
  int width;
  int height;
  int rotate;
  friend bool operator==(const Page&, const Page&) = default;
};

std::ostream& operator<<(std::ostream& out, const Page& p) {
  return out << p.width << "x" << p.height << "@" << p.rotate;
}

struct Seen {
  std::string version;
  int count;
  std::vector<Page> pages;  // for every index below the page count
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  out << "version \"" << s.version << "\", count " << s.count << ", pages";
  for (const Page& p : s.pages) out << " " << p;
  return out;
}

// What qndv pdfinfo shows of a file.
Seen Read(PDFInfo& reader, const std::string& path) {
  reader.Reset();
  reader.SetPath(path);
  reader.ReadPageTree();
  Seen seen{reader.GetVersion(), reader.GetPageCount(), {}};
  for (int i = 0; i < seen.count; ++i) {
    PDFPageSize size = reader.GetPageSize(i);
    seen.pages.push_back({size.width, size.height, reader.GetRotate(i)});
  }
  return seen;
}

Seen Read(const std::string& path) {
  PDFInfo reader;
  return Read(reader, path);
}

// A catalog (1) with `catalog` entries, the page tree root (2) with `root` entries and the
// pages 3, 4, ... below it, each with its own entries.
PdfText Document(const std::string& root, const std::vector<std::string>& pages,
                 const std::string& header = "%PDF-1.4", const std::string& catalog = "") {
  PdfText pdf(header + "\n%\xE2\xE3\xCF\xD3\n");
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R " + catalog + ">>");
  std::string kids;
  for (std::size_t i = 0; i < pages.size(); ++i) kids += std::to_string(3 + i) + " 0 R ";
  pdf.Object(2, "<< /Type /Pages /Kids [" + kids + "] " + root + " >>");
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pdf.Object(static_cast<int>(3 + i), "<< /Type /Page /Parent 2 0 R " + pages[i] + ">>");
  }
  pdf.Trailer();
  return pdf;
}

struct Case {
  const char* what;
  PdfText pdf;
  Seen seen;
};

// Files every PDF tool reads alike; the library must read their compressed forms the same.
std::vector<Case> WellFormedCases() {
  const std::string letter = "/MediaBox [0 0 612 792] ";
  return {
      {"a media box and no crop box", Document("/Count 1", {letter}), {"1.4", 1, {{612, 792, 0}}}},
      {"a crop box partly outside the media box",
       Document("/Count 1", {letter + "/CropBox [-100 400 300 900]"}),
       {"1.4", 1, {{300, 392, 0}}}},
      {"real-number boxes",
       Document("/Count 1", {"/MediaBox [0 0 595.276 841.89]"}),
       {"1.4", 1, {{595, 841, 0}}}},
      {"media box and rotation from the page tree root",
       Document("/Count 2 /MediaBox [0 0 595 842] /Rotate 90", {"", letter + "/Rotate 0 "}),
       {"1.4", 2, {{595, 842, 90}, {612, 792, 0}}}},
      {"a rotation right before the closing >>",
       Document("/Count 1", {letter + "/Rotate 90"}),
       {"1.4", 1, {{612, 792, 90}}}},
      {"a crop box from the tree over the page's own media box",
       Document("/Count 1 /CropBox [10 20 110 220]", {letter}),
       {"1.4", 1, {{100, 200, 0}}}},
      {"rotations as written",
       Document("/Count 3",
                {letter + "/Rotate 180 ", letter + "/Rotate 270 ", letter + "/Rotate -90 "}),
       {"1.4", 3, {{612, 792, 180}, {612, 792, 270}, {612, 792, -90}}}},
      {"a count above the pages found",
       Document("/Count 3", {letter, letter}),
       {"1.4", 3, {{612, 792, 0}, {612, 792, 0}, {0, 0, -1}}}},
      {"no /Count", Document("", {letter}), {"1.4", -1, {}}},
      {"a catalog version above the header's",
       Document("/Count 1", {letter}, "%PDF-1.4", "/Version /1.6 "),
       {"1.6", 1, {{612, 792, 0}}}},
      {"a header version above the catalog's",
       Document("/Count 1", {letter}, "%PDF-1.7", "/Version /1.3 "),
       {"1.7", 1, {{612, 792, 0}}}},
  };
}

TEST(PDFInfo, ReadsWhatThePageTreeSays) {
  TempDir dir;
  for (const Case& c : WellFormedCases()) {
    std::string path = c.pdf.WriteTo(dir / "case.pdf");
    PDFInfo reader;
    EXPECT_EQ(Read(reader, path), c.seen) << c.what;
    EXPECT_FALSE(reader.IsReadByLibrary()) << c.what;
  }
}

TEST(PDFInfo, ReadsFilesThatTheTextScanOnlyPartlySees) {
  struct Written {
    const char* what;
    std::string text;
    Seen seen;
  };
  const std::string letter = "/MediaBox [0 0 612 792]";
  const Written cases[] = {
      {"no \"%PDF-\" header and no /Version: no version",
       "\n1 0 obj<</Type/Catalog/Pages 2 0 R>>\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>\n"
       "3 0 obj<</Type/Page" +
           letter + ">>\ntrailer<</Root 1 0 R>>",
       {"", 1, {{612, 792, 0}}}},
      {"the header beyond the first 19 bytes",
       "%comment of twenty bytes\n%PDF-1.4\n"
       "1 0 obj<</Type/Catalog/Pages 2 0 R>>\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>\n"
       "3 0 obj<</Type/Page" +
           letter + ">>\ntrailer<</Root 1 0 R>>",
       {"", 1, {{612, 792, 0}}}},
      {"no \"trailer\": the catalog from the first \"/Root \" with its \" R\"",
       "%PDF-1.5\n1 0 obj<</Type/Catalog/Pages 2 0 R>>\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count "
       "1>>\n"
       "3 0 obj<</Type/Page" +
           letter +
           "/Rotate 90>>\n"
           "9 0 obj<</Type/XRef/Size 10/Root 1 0 R>>\nstream\nendstream\nendobj\n"
           "startxref\n0\n%%EOF\n",
       {"1.5", 1, {{612, 792, 90}}}},
      {"a box whose words are two spaces apart",
       "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>\n"
       "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>\n"
       "3 0 obj<</Type/Page/MediaBox [0  0 612 792]>>\ntrailer<</Root 1 0 R>>",
       {"1.4", 1, {{0, 612, 0}}}},
  };
  TempDir dir;
  for (const Written& c : cases) {
    WriteFile(dir / "case.pdf", c.text);
    EXPECT_EQ(Read(dir / "case.pdf"), c.seen) << c.what;
  }
}

// Malformed samples written by hand, kept in the data folder (and seeding the fuzz target).
TEST(PDFInfo, MalformedSamples) {
  struct Sample {
    const char* file;
    Seen seen;
  };
  const Sample samples[] = {
      // Kids that lead back to the root and to themselves; the second page inherits 270.
      {"cycle.pdf", {"1.4", 2, {{420, 595, 0}, {420, 595, 270}}}},
      // Lines end in a carriage return alone, one even inside /Kids.
      {"cr-lines.pdf", {"1.3", 2, {{612, 1008, 0}, {1008, 612, 90}}}},
      // No "trailer": the cross-reference stream's dictionary names the catalog.
      {"no-trailer.pdf", {"1.6", 1, {{1900, 2900, 0}}}},
      // The first page's dictionary never closes and is lost; the second is read.
      {"unterminated.pdf", {"1.4", 2, {{595, 842, 0}, {0, 0, -1}}}},
      // A trailer without /Root: neither the scan nor the library finds a catalog.
      {"no-catalog.pdf", {"", 0, {}}},
  };
  for (const Sample& s : samples) {
    EXPECT_EQ(Read(std::string(QNDV_TEST_DATA) + "/pdf/" + s.file), s.seen) << s.file;
  }
}

TEST(PDFInfo, AnIncrementalUpdateIsReadInItsLatestForm) {
  TempDir dir;
  PdfText pdf = Document("/Count 1", {"/MediaBox [0 0 612 792]"});
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R /Version /1.7 >>")
      .Object(2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /Rotate 90 >>")
      .Object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 842 1191] >>")
      .Object(4, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 200] >>")
      .Trailer();
  Seen expected{"1.7", 2, {{842, 1191, 90}, {100, 200, 90}}};
  EXPECT_EQ(Read(pdf.WriteTo(dir / "updated.pdf")), expected);
  if (!HaveTool("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
  EXPECT_EQ(AskPoppler(dir / "updated.pdf").pageCount, 2);
}

// A tree that refers back to a node already read stops there; so does one nested too deep.
TEST(PDFInfo, APageTreeThatLoopsOrNestsTooDeepStops) {
  TempDir dir;
  const std::string page = "<< /Type /Page /MediaBox [0 0 612 792] >>";
  PdfText cycle;
  cycle.Object(1, "<< /Type /Catalog /Pages 2 0 R >>")
      .Object(2, "<< /Type /Pages /Kids [3 0 R 2 0 R 5 0 R 3 0 R] /Count 2 >>")
      .Object(3, page)
      .Object(4, page)
      .Object(5, "<< /Type /Pages /Kids [2 0 R 5 0 R 4 0 R] /Count 1 >>")
      .Trailer();
  Seen twoPages{"1.4", 2, {{612, 792, 0}, {612, 792, 0}}};
  EXPECT_EQ(Read(cycle.WriteTo(dir / "cycle.pdf")), twoPages);

  // A chain of intermediate nodes from the root (depth 0) down to a page at `depth`.
  auto chain = [&](int depth) {
    PdfText pdf;
    pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    for (int node = 2; node < depth + 2; ++node) {
      pdf.Object(node, "<< /Type /Pages /Kids [" + std::to_string(node + 1) + " 0 R] /Count 1 >>");
    }
    pdf.Object(depth + 2, page).Trailer();
    return pdf.WriteTo(dir / "chain.pdf");
  };
  const int bound = PDFScanner::kMaxTreeDepth;
  PDFInfo reader;
  EXPECT_EQ(Read(reader, chain(bound)).pages, (std::vector<Page>{{612, 792, 0}}));
  EXPECT_EQ(Read(reader, chain(bound + 1)).pages, (std::vector<Page>{{0, 0, -1}}));
  EXPECT_FALSE(reader.ReadPageTree());
  Read(reader, chain(20000));  // must neither run out of stack nor take long
  EXPECT_FALSE(reader.ReadPageTree());
}

// A dictionary longer than a chunk is given up; the pages around it are still read.
TEST(PDFInfo, AnOverlongDictionaryLosesOnlyItsOwnPage) {
  TempDir dir;
  std::string junk = "/Junk (" + std::string(300000, 'x') + ") ";
  PdfText pdf = Document("/Count 3", {"/MediaBox [0 0 612 792]", junk + "/MediaBox [0 0 1 1]",
                                      "/MediaBox [0 0 842 595]"});
  EXPECT_EQ(Read(pdf.WriteTo(dir / "long.pdf")),
            (Seen{"1.4", 3, {{612, 792, 0}, {842, 595, 0}, {0, 0, -1}}}));
}

TEST(PDFInfo, AFileThatCannotBeOpenedIsLoggedOnce) {
  TempDir dir;
  ErrorLog log(dir / "log", [] { return std::tm{}; });
  PDFInfo reader(&log);
  reader.SetPath(dir / "missing.pdf");
  reader.SetName("missing.pdf");
  EXPECT_FALSE(reader.ReadPageTree());
  EXPECT_EQ(reader.GetVersion(), "");
  EXPECT_EQ(reader.GetPageCount(), 0);
  EXPECT_EQ(reader.GetPageSize(0), (PDFPageSize{0, 0}));
  EXPECT_EQ(reader.GetRotate(0), -1);
  EXPECT_FALSE(reader.IsReadable());
  std::string lines = ReadFile(dir / "log/QNDV_Error1.log");
  EXPECT_NE(lines.find(" missing.pdf "), std::string::npos) << lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
}

TEST(PDFInfo, AnotherPathForgetsTheLastFile) {
  TempDir dir;
  PDFInfo reader;
  Read(reader, Document("/Count 1", {"/MediaBox [0 0 612 792]"}).WriteTo(dir / "a.pdf"));
  // The second file's catalog and page tree are other objects.
  PdfText other;
  other.Object(7, "<< /Type /Catalog /Pages 8 0 R >>")
      .Object(8, "<< /Type /Pages /Kids [9 0 R] /Count 1 /MediaBox [0 0 100 50] >>")
      .Object(9, "<< /Type /Page >>")
      .Trailer("/Root 7 0 R");
  EXPECT_EQ(Read(reader, other.WriteTo(dir / "b.pdf")), (Seen{"1.4", 1, {{100, 50, 0}}}));
  EXPECT_EQ(reader.GetRotate(1), -1);
  EXPECT_EQ(reader.GetPageSize(-1), (PDFPageSize{0, 0}));
}

// Objects in compressed object streams hide the page tree from the text scan: the
// library reads it, with the same rules.
TEST(PDFInfo, ObjectStreamsAreReadByTheLibraryAlike) {
  if (!HaveTool("qpdf")) GTEST_SKIP() << "qpdf is not installed";
  TempDir dir;
  for (const Case& c : WellFormedCases()) {
    c.pdf.WriteTo(dir / "plain.pdf");
    ProcessResult made =
        RunTool("qpdf", {"--object-streams=generate", dir / "plain.pdf", dir / "packed.pdf"});
    ASSERT_EQ(made.status, 0) << c.what << made.err;
    ASSERT_EQ(ReadFile(dir / "packed.pdf").find("/Type /Pages"), std::string::npos) << c.what;
    PDFInfo reader;
    Seen seen = Read(reader, dir / "packed.pdf");
    EXPECT_TRUE(reader.IsReadByLibrary()) << c.what;
    Seen expected = c.seen;
    // Object streams need PDF 1.5; the tool raises the header to that.
    if (expected.version < "1.5") expected.version = "1.5";
    EXPECT_EQ(seen, expected) << c.what;
  }
}

// Files made by Ghostscript, and by qpdf from them: pages of three sizes, one turned.
TEST(PDFInfo, GhostscriptAndQpdfFilesAgreeWithPoppler) {
  if (!HaveTool("gs") || !HaveTool("qpdf") || !HaveTool("pdfinfo")) {
    GTEST_SKIP() << "ghostscript, qpdf or poppler-utils is not installed";
  }
  TempDir dir;
  WriteFile(dir / "sizes.ps",
            "%!PS\n"
            "<< /PageSize [595.276 841.89] >> setpagedevice showpage\n"
            "<< /PageSize [841.89 1190.55] >> setpagedevice showpage\n"
            "<< /PageSize [612 792] >> setpagedevice showpage\n");
  ProcessResult gs = RunTool(
      "gs", {"-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=pdfwrite",
             "-dAutoRotatePages=/None", "-sOutputFile=" + dir / "gs.pdf", dir / "sizes.ps"});
  ASSERT_EQ(gs.status, 0) << gs.err;
  ProcessResult turned = RunTool("qpdf", {"--rotate=+90:2", dir / "gs.pdf", dir / "turned.pdf"});
  ASSERT_EQ(turned.status, 0) << turned.err;
  ProcessResult packed =
      RunTool("qpdf", {"--object-streams=generate", dir / "turned.pdf", dir / "packed.pdf"});
  ASSERT_EQ(packed.status, 0) << packed.err;

  const Seen expected{"1.7", 3, {{595, 841, 0}, {841, 1190, 90}, {612, 792, 0}}};
  for (const char* name : {"turned.pdf", "packed.pdf"}) {
    PDFInfo reader;
    EXPECT_EQ(Read(reader, dir / name), expected) << name;
    EXPECT_EQ(reader.IsReadByLibrary(), std::string(name) == "packed.pdf") << name;
    PopplerInfo poppler = AskPoppler(dir / name);
    ASSERT_EQ(poppler.pageCount, 3) << name << poppler.error;
    for (std::size_t i = 0; i < 3; ++i) {
      const PopplerInfo::Page& p = poppler.pages[i];
      EXPECT_EQ((Page{p.width, p.height, p.rotate}), expected.pages[i]) << name << " page " << i;
    }
  }
}

}  // namespace
}  // namespace qndv::test
