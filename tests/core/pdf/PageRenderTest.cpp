/*
 * Runs the PageRender program as a child process on a four-page PDF made for each test. HOME and
 * XDG_CONFIG_HOME point into a temporary folder, so the converter printer's settings, the work
 * folder and the output belong to that test. HandlePrinterDriver sets the paper the printer uses,
 * and ReadTiffPages reads the output back so page counts, pixel sizes, compression and resolution
 * can be checked. Further tests cover failure messages, percent signs in paths, stopping by
 * signal, and the command line that PageRenderCommand builds and ParsePageRenderArguments reads
 * back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "GhostscriptPdf.h"
#include "TestSupport.h"
#include "TiffPages.h"
#include "core/pdf/ConvertWorkFolder.h"
#include "core/pdf/HandlePrinterDriver.h"
#include "core/pdf/PageRenderCommand.h"
#include "platform/PrinterDeviceMode.h"

namespace qndv::test {
namespace {

// PageRender as the PDF converter starts it, with the documents and the configuration
// folders in a folder of the test's own.
class PageRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each page is given as width, height in points and rotation: A4 portrait, A3 landscape, A4
    // turned by 90, and a tall custom size. The render cases pick pages by number.
    MakeGhostscriptPdf(pdf_, {{595, 842, 0}, {1191, 842, 0}, {595, 842, 90}, {842, 2835, 0}});
  }
  // The work folder follows HOME, so the single output file moves with the temporary home, as the
  // percent-sign test shows.
  std::string Output() const { return ConvertWorkFolder() + kConverterOutputName; }
  ProcessResult Render(const std::string& pdf, int first, int last,
                       const std::vector<std::string>& env = {},
                       const std::function<void(int)>& whileRunning = {}) {
    // whileRunning receives the child's process id, so a test can act on the running program, for
    // example by sending it a signal.
    return RunProgram(PageRenderCommand({pdf, first, last}), env, whileRunning);
  }
  std::vector<std::string> WorkFiles() const { return FilesStartingWith(ConvertWorkFolder(), ""); }

  TempDir home_;
  // Members are built in declaration order, so home_ exists before the environment points at it
  // and before pdf_ names a file inside it.
  ScopedEnv homeEnv_{"HOME", home_.Path()};
  ScopedEnv configEnv_{"XDG_CONFIG_HOME", home_ / "config"};
  std::string pdf_ = home_ / "four pages.pdf";
  HandlePrinterDriver driver_;
};

struct RenderCase {
  const char* what;
  bool configure;  // false: the converter printer was never set up
  // dpi is both the resolution configured and the one the TIFF resolution tags must report.
  int width, height, rotation, dpi;
  int first, last;
  unsigned pixelsAcross, pixelsDown;  // of every page made
};

TEST_F(PageRenderTest, PrintsThePagesOnTheConverterPrintersPaper) {
  // Pixel counts are the paper's tenths of a millimetre times dpi over 254, rounded. A4 at 100 dpi
  // gives 2100 × 100 / 254 ≈ 826.8 → 827 across and 2970 → 1169.3 → 1169 down; at 600 dpi it gives
  // 4961 by 7016.
  const RenderCase cases[] = {
      // A4 is 2100 x 2970 tenths of a millimetre, A3 2970 x 4200.
      {"A4 portrait", true, 595, 842, 0, 100, 1, 1, 827, 1169},
      {"A3 landscape", true, 1191, 842, 0, 100, 2, 2, 1654, 1169},
      {"A4 turned by its rotation", true, 595, 842, 90, 100, 3, 3, 1169, 827},
      {"a user-defined size, the width cut to 2960", true, 842, 2835, 0, 100, 4, 4, 1165, 3937},
      {"a range, each page fitted to A4", true, 595, 842, 0, 100, 1, 3, 827, 1169},
      {"a finer resolution", true, 595, 842, 0, 200, 1, 1, 1654, 2339},
      {"the driver's default: A4 at 600", false, 0, 0, 0, 600, 2, 2, 4961, 7016},
  };
  for (const RenderCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.configure) {
      ASSERT_EQ(driver_.ConfigurePaper(c.width, c.height, c.rotation, c.dpi), 0);
    } else {
      // Without the device-mode file the printer counts as never set up, so the driver's default
      // paper and resolution apply.
      std::filesystem::remove(platform::DeviceModePath(driver_.OwnPrinter()));
    }
    ProcessResult r = Render(pdf_, c.first, c.last);
    ASSERT_EQ(r.status, kPageRenderDone) << r.err;
    std::vector<TiffPage> pages = ReadTiffPages(Output());
    // One TIFF page is expected for each requested page, from first to last inclusive.
    ASSERT_EQ(pages.size(), static_cast<size_t>(c.last - c.first + 1));
    for (const TiffPage& page : pages) {
      EXPECT_EQ(page.width, c.pixelsAcross);
      EXPECT_EQ(page.height, c.pixelsDown);
      EXPECT_EQ(page.compression, 4u);  // CCITT Group 4
      EXPECT_DOUBLE_EQ(page.xResolution, c.dpi);
      EXPECT_DOUBLE_EQ(page.yResolution, c.dpi);
    }
    // Only the output: nothing half-made is left beside it.
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{kConverterOutputName});
    // Removing the output keeps one case's pages from being read as the next case's.
    ASSERT_EQ(::unlink(Output().c_str()), 0);
  }
}

TEST_F(PageRenderTest, TakesPercentSignsInPathsLiterally) {
  // Ghostscript would read "%d" in an output name as the page number.
  std::string home = home_ / "100%d sure";
  // The home path itself holds "%d", so the work folder and output path carry it too, while the
  // PDF's name carries "%s".
  ScopedEnv homeEnv("HOME", home);
  std::string pdf = home_ / "plan %s.pdf";
  std::filesystem::copy_file(pdf_, pdf);
  ProcessResult r = Render(pdf, 1, 2);
  ASSERT_EQ(r.status, kPageRenderDone) << r.err;
  // The percent sign comes through unchanged in the output path.
  EXPECT_EQ(Output(), home + "/Documents/Merrow Tavrin/QN-Dravelle/ConvertData/QNDVConvert.tif");
  EXPECT_EQ(ReadTiffPages(Output()).size(), 2u);
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{kConverterOutputName});
}

struct FailureCase {
  const char* what;
  std::string ghostscript;  // QNDV_GHOSTSCRIPT; empty: the real one
  std::string pdf;
  int first, last;
  // The message only needs to appear somewhere in the child's error output.
  const char* message;
};

TEST_F(PageRenderTest, FailsWithAMessageAndLeavesNoOutput) {
  std::string notPdf = home_ / "page.ps";
  WriteFile(notPdf, "%!PS\nshowpage\n");
  std::string damaged = home_ / "damaged.pdf";
  WriteFile(damaged, "%PDF-1.4\nthis is no page tree\n%%EOF\n");
  // /bin/false exits with failure at once, the missing path cannot be started, pages 5 and 6 lie
  // past the four pages, the damaged file has a header but no page tree, and the PostScript file
  // has no PDF header.
  const FailureCase cases[] = {
      {"Ghostscript fails", "/bin/false", pdf_, 1, 1, "Ghostscript (/bin/false) failed"},
      {"no Ghostscript", home_ / "no-gs", pdf_, 1, 1, "cannot start Ghostscript"},
      {"no such page", "", pdf_, 5, 6, "no page 5"},
      {"a damaged PDF", "", damaged, 1, 1, "no page 1"},
      {"not a PDF", "", notPdf, 1, 1, "is not a PDF file"},
      {"no such file", "", home_ / "missing.pdf", 1, 1, "No such file"},
  };
  ASSERT_EQ(driver_.ConfigurePaper(595, 842, 0, 100), 0);
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier run's output must not pass for this run's pages.
    std::filesystem::create_directories(ConvertWorkFolder());
    WriteFile(Output(), "earlier pages");
    std::vector<std::string> env;
    if (!c.ghostscript.empty()) env.push_back("QNDV_GHOSTSCRIPT=" + c.ghostscript);
    ProcessResult r = Render(c.pdf, c.first, c.last, env);
    EXPECT_EQ(r.status, kPageRenderFailed);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // An empty work folder shows that the earlier output was removed, not merely left in place
    // after a failed run.
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{});
  }
}

TEST_F(PageRenderTest, StopsGhostscriptWhenStoppedAndCleansUp) {
  // A Ghostscript that starts its output, says so, and then takes its time.
  std::string marks = home_ / "marks";
  std::filesystem::create_directories(marks);
  std::string slowGs = home_ / "slow-gs";
  // The script takes its output path from -sOutputFile=, writes a partial file there and leaves a
  // start mark. It then sleeps up to 300 × 0.1 s = 30 s; on SIGTERM it leaves a second mark and
  // exits.
  WriteFile(slowGs,
            "#!/bin/sh\n"
            "trap 'echo > \"$MARKS/stopped\"; exit 1' TERM\n"
            "for a in \"$@\"; do case \"$a\" in -sOutputFile=*) out=${a#-sOutputFile=};; esac; "
            "done\n"
            "echo partial > \"$out\"\n"
            "echo > \"$MARKS/started\"\n"
            "i=0; while [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n");
  // The script needs execute permission before QNDV_GHOSTSCRIPT can start it.
  ASSERT_EQ(::chmod(slowGs.c_str(), 0755), 0);

  ProcessResult r =
      Render(pdf_, 1, 1, {"QNDV_GHOSTSCRIPT=" + slowGs, "MARKS=" + marks}, [&](int pid) {
        // Waits up to 200 × 50 ms = 10 s for the start mark, so the signal arrives while the
        // partial output exists. The signal goes to PageRender, not to the script.
        for (int i = 0; i < 200 && !FileExists(marks + "/started"); ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid, SIGTERM);
      });
  EXPECT_TRUE(FileExists(marks + "/started"));
  // The expected status is 128 plus the signal number, 143 where SIGTERM is 15.
  EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
  EXPECT_TRUE(FileExists(marks + "/stopped"));  // the stop reached Ghostscript
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{});
}

TEST(PageRenderCommandTest, ReadsBackTheCommandLineItWrites) {
  // The path starts with "-" and holds a space and a percent sign, so the round trip also checks
  // that these come back unchanged.
  PageRenderRequest request{"/docs/-plan 1%.pdf", 3, 7};
  std::vector<std::string> command = PageRenderCommand(request);
  // The command is the program path followed by three arguments: the PDF, the first page and the
  // last page.
  ASSERT_EQ(command.size(), 4u);
  EXPECT_EQ(std::filesystem::path(command[0]).filename(), "PageRender");
  std::optional<PageRenderRequest> read =
      ParsePageRenderArguments({command.begin() + 1, command.end()});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pdfPath, request.pdfPath);
  EXPECT_EQ(read->firstPage, 3);
  EXPECT_EQ(read->lastPage, 7);
}

TEST(PageRenderCommandTest, RefusesWhatIsNoPageRange) {
  // These rows are refused: wrong argument counts, an empty path, a first page of 0, a first page
  // above the last, non-digits, an explicit sign, a trailing space, and a page number beyond the
  // 32-bit range.
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"a.pdf"},
      {"a.pdf", "1"},
      {"a.pdf", "1", "2", "3"},
      {"", "1", "1"},
      {"a.pdf", "0", "1"},
      {"a.pdf", "2", "1"},
      {"a.pdf", "x", "1"},
      {"a.pdf", "+1", "2"},
      {"a.pdf", "-1", "2"},
      {"a.pdf", "1 ", "2"},
      {"a.pdf", "1", "99999999999"},
  };
  for (const auto& args : refused) {
    std::string shown;
    for (const std::string& a : args) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    EXPECT_FALSE(ParsePageRenderArguments(args));
  }
  // Given a reversed range, the program itself exits with the usage status and prints its usage
  // line.
  ProcessResult r = RunProgram({PageRenderPath(), "a.pdf", "2", "1"});
  EXPECT_EQ(r.status, kPageRenderUsage);
  EXPECT_NE(r.err.find("usage: PageRender PDF FIRST-PAGE LAST-PAGE"), std::string::npos);
}

}  // namespace
}  // namespace qndv::test
