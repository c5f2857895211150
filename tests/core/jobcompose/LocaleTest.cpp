/*
 * Checks that composed job bytes and PDF page-tree readings come out the same under a locale with
 * ',' as decimal point as under "C". Each test first builds its reference results in the C locale,
 * then switches LC_ALL through CommaLocale and repeats the work. REQUIRE_COMMA_LOCALE skips or
 * fails when the locale cannot be set.
 */
#include <unistd.h>

#include <clocale>
#include <cstdlib>

#include "ComposeFixture.h"
#include "PdfText.h"
#include "core/pdf/PDFInfo.h"

namespace qndv::test {
namespace {

// A desktop program runs with the user's locale. de_DE.UTF-8 writes and reads numbers with
// ',' as decimal point; nothing the program writes or reads may change with it. The test
// setup (scripts/setup.sh --test) generates the locale; where it could and did not, the
// test fails. Only without the rights to generate it (not root) does it skip, saying so.
constexpr const char* kCommaLocale = "de_DE.UTF-8";

class CommaLocale {
 public:
  // setlocale returns null when the locale is not installed, which leaves Active false and the
  // current locale unchanged.
  CommaLocale() : active_(std::setlocale(LC_ALL, kCommaLocale) != nullptr) {}
  // Restores "C", not whatever was active before, so tests after this one start from the C locale;
  // not copyable, so the restore happens once.
  ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool Active() const { return active_; }

 private:
  bool active_;
};

// Wrapped in do/while(0) to act as one statement. GTEST_SKIP and FAIL return from the enclosing
// function, so this only works in a test body returning void.
#define REQUIRE_COMMA_LOCALE(scope)                                                             \
  do {                                                                                          \
    if (!(scope).Active()) {                                                                    \
      if (::geteuid() != 0) {                                                                   \
        GTEST_SKIP() << kCommaLocale << " is not installed, and only root can generate it "     \
                     << "(scripts/setup.sh --test)";                                            \
      }                                                                                         \
      FAIL() << kCommaLocale << " is missing: run scripts/setup.sh --test, which generates it"; \
    }                                                                                           \
    /* The locale really reads "1.7" as 1: otherwise this test would show nothing. */           \
    ASSERT_EQ(std::strtod("1.7", nullptr), 1.0);                                                \
  } while (0)

class LocaleComposeTest : public ComposeFixture {};

TEST_F(LocaleComposeTest, JobBytesDoNotFollowTheLocale) {
  // Alder is used because it is the model that writes PAGESCALING, which puts a decimal value into
  // the job text.
  ctx.modelCode = "Alder";
  Set("PageScaling", "PageScalingEnable", "ON");
  Set("PageScaling", "PageScalingValue", "150.5");
  AddDoc("plan.mgl", "MGL(0.025 mm/unit)", 2);
  AddDoc("scan.tif", "TIFF6", 1);
  // Reference text, composed under the C locale before the switch.
  const std::string plain = Compose();
  ASSERT_TRUE(HasLine(plain, "@PJL DEFAULT PAGESCALING = 150.5")) << plain;
  ASSERT_TRUE(HasLine(plain, "@PJL SET MGLUNIT = 0.025"));

  CommaLocale locale;
  REQUIRE_COMMA_LOCALE(locale);
  // A ',' in any float field, such as 150.5 or the MGL unit, would make the texts differ. The
  // FormatPjl line checks width, zero padding, left alignment and sign handling directly.
  EXPECT_EQ(Compose(), plain);
  EXPECT_EQ(FormatPjl("%4.1f|%05.2f|%-6.1f|%+d|%3d\n", {99.95, 3.14159, 2.0, 7, 42}),
            "100.0|03.14|2.0   |+7| 42\n");
  // Both Compose calls must have unlinked their job files from the private TMPDIR.
  EXPECT_TRUE(LeftoverJobFiles().empty());
}

// The defaulted equality compares version, page count, every page size and the library flag.
struct PdfRead {
  std::string version;
  int count;
  std::vector<PDFPageSize> sizes;
  bool byLibrary;
  friend bool operator==(const PdfRead&, const PdfRead&) = default;
};

PdfRead ReadPdf(const std::string& path) {
  PDFInfo reader;
  reader.SetPath(path);
  reader.ReadPageTree();
  PdfRead read{reader.GetVersion(), reader.GetPageCount(), {}, reader.IsReadByLibrary()};
  for (int i = 0; i < read.count; ++i) read.sizes.push_back(reader.GetPageSize(i));
  return read;
}

TEST(LocalePdfTest, PdfReadingDoesNotFollowTheLocale) {
  TempDir dir;
  PdfText pdf("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R /Version /1.7 >>")
      .Object(2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 595.5 842.25] >>")
      .Object(3, "<< /Type /Page /Parent 2 0 R /CropBox [10.75 20.5 500.9 +800.1] >>")
      .Object(4, "<< /Type /Page /Parent 2 0 R /MediaBox [-.5 0 2383.94 500.75] >>")
      .Trailer();
  // The plain file is always read. A copy packed into object streams is added only when the tool
  // is installed, so the library reading path is covered only on such machines.
  std::vector<std::string> files{pdf.WriteTo(dir / "plain.pdf")};
  if (HaveTool("qpdf")) {
    ProcessResult packed =
        RunTool("qpdf", {"--object-streams=generate", dir / "plain.pdf", dir / "packed.pdf"});
    ASSERT_EQ(packed.status, 0) << packed.err;
    files.push_back(dir / "packed.pdf");
  }
  std::vector<PdfRead> plain;
  for (const std::string& file : files) plain.push_back(ReadPdf(file));
  ASSERT_EQ(plain[0].version, "1.7");
  ASSERT_EQ(plain[0].sizes, (std::vector<PDFPageSize>{{490, 780}, {2383, 500}}));
  if (plain.size() > 1) {
    // The packed copy is expected to be read through the library path.
    ASSERT_TRUE(plain[1].byLibrary);
  }

  // The switch comes after all reference readings; the destructor restores C when the test ends,
  // also after a failed assertion.
  CommaLocale locale;
  REQUIRE_COMMA_LOCALE(locale);
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadPdf(files[i]), plain[i]) << files[i];
}

}  // namespace
}  // namespace qndv::test
