/*
 * Runs qndv pdfinfo on small PDFs built with PdfText and checks the line output, the --json
 * output, the failure codes and usage errors. The main sample claims /Count 2 but holds one page.
 * The expected output lists a page for every number up to the count, with 0 x 0 and rotation -1
 * for a page that is not there. The listing stops at 100000 pages with notice 988. The file packed
 * by qpdf expects notice 989, and the test name ties that to the library having read the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PdfText.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

ProcessResult PdfInfo(std::vector<std::string> args) {
  // The program path and the subcommand go before the caller's arguments.
  args.insert(args.begin(), {QndvPath(), "pdfinfo"});
  return RunProgram(args);
}

// One page of 612 x 792, and a count that claims two.
std::string TwoCountedOnePresent(const TempDir& dir) {
  PdfText pdf;
  // The page's own /Rotate 0 is expected in the output rather than its parent's 90, so the page's
  // own value wins.
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>")
      .Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 2 /Rotate 90 >>")
      .Object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Rotate 0 >>")
      .Trailer();
  return pdf.WriteTo(dir / "two.pdf");
}

TEST(PdfInfoCommand, JsonListsEveryPageBelowTheCount) {
  TempDir dir;
  ProcessResult r = PdfInfo({TwoCountedOnePresent(dir), "--json"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Page 2 lies beyond the one kid and shows width 0, height 0 and rotate -1. The exit status is
  // still 0 and stderr is empty.
  EXPECT_EQ(r.out,
            "{\"version\": \"1.4\", \"pageCount\": 2, \"pages\": [{\"width\": 612, \"height\": "
            "792, \"rotate\": 0}, {\"width\": 0, \"height\": 0, \"rotate\": -1}]}\n");
  EXPECT_EQ(r.err, "");
}

TEST(PdfInfoCommand, LinesTellTheSame) {
  TempDir dir;
  ProcessResult r = PdfInfo({TwoCountedOnePresent(dir)});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "PDF version: 1.4\nPage count: 2\nPage 1: 612 x 792 points, rotation 0\n"
            "Page 2: 0 x 0 points, rotation -1\n");
}

TEST(PdfInfoCommand, FilesWithoutPagesFail) {
  TempDir dir;
  // A missing file gives 986 and no stdout even with --json. A folder gives 1003, naming the
  // folder.
  ProcessResult missing = PdfInfo({dir / "missing.pdf", "--json"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("[986] "), std::string::npos) << missing.err;
  ProcessResult folder = PdfInfo({dir.Path()});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err.rfind("[1003] " + dir.Path() + " is a folder", 0), 0u) << folder.err;

  WriteFile(dir / "text.pdf", "not a PDF at all\n");
  ProcessResult text = PdfInfo({dir / "text.pdf", "--json"});
  EXPECT_EQ(text.status, 1);
  // Input that is not a PDF still prints an empty JSON record on stdout, but exits 1 with 987.
  EXPECT_EQ(text.out, "{\"version\": \"\", \"pageCount\": 0, \"pages\": []}\n");
  EXPECT_NE(text.err.find("[987] "), std::string::npos) << text.err;
}

// A file may claim any count; the listing stops at a bound and says so.
TEST(PdfInfoCommand, AnEnormousCountIsNotListedToTheEnd) {
  TempDir dir;
  PdfText pdf;
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>")
      .Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 2147483647 >>")
      .Object(3, "<< /Type /Page /MediaBox [0 0 10 10] >>")
      .Trailer();
  // The /Count is 2147483647, the largest int, with a single real page.
  ProcessResult r = PdfInfo({pdf.WriteTo(dir / "huge.pdf"), "--json"});
  EXPECT_EQ(r.status, 0);
  std::size_t listed = 0;
  // Counts the starts of page objects. The ++at moves past each match, so the same match is not
  // found again.
  for (std::size_t at = 0; (at = r.out.find("{\"width\"", at)) != std::string::npos; ++at) ++listed;
  // Exactly 100000 pages are listed, the run still exits 0, and 988 reports the cut.
  EXPECT_EQ(listed, 100000u);
  EXPECT_NE(r.err.find("[988] "), std::string::npos) << r.err;
}

TEST(PdfInfoCommand, SaysWhenTheLibraryReadTheFile) {
  if (!HaveTool("qpdf")) GTEST_SKIP() << "qpdf is not installed";
  TempDir dir;
  std::string plain = TwoCountedOnePresent(dir);
  // qpdf packs the same pages into object streams. The expected output reports version 1.5 with
  // the same pages as the plain file.
  ASSERT_EQ(RunTool("qpdf", {"--object-streams=generate", plain, dir / "packed.pdf"}).status, 0);
  ProcessResult r = PdfInfo({dir / "packed.pdf"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "PDF version: 1.5\nPage count: 2\nPage 1: 612 x 792 points, rotation 0\n"
            "Page 2: 0 x 0 points, rotation -1\n");
  EXPECT_NE(r.err.find("[989] "), std::string::npos) << r.err;
}

TEST(PdfInfoCommand, WrongUsage) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // No file, two files and an unknown option are usage errors; --help alone succeeds.
  const Case cases[] = {
      {{}, 2},
      {{"a.pdf", "b.pdf"}, 2},
      {{"a.pdf", "--pages"}, 2},
      {{"--help"}, 0},
  };
  for (const Case& c : cases) {
    ProcessResult r = PdfInfo(c.args);
    EXPECT_EQ(r.status, c.status) << (c.args.empty() ? "(none)" : c.args.back()) << r.err;
  }
}

}  // namespace
}  // namespace qndv::test
