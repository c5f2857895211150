/*
 * Builds a three-page PDF with Ghostscript from a small PostScript program whose pages differ in
 * size. It then sends the PDF with "-n 2" to a simulated printer and checks that the stored job
 * names three TIFF files. HOME points at a temporary folder, so the program's PDF work folder lies
 * under home/Documents, and the test expects that folder empty afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PrinterSim.h"
#include "TestSupport.h"

namespace qndv::test {
namespace {

// A PDF of three page sizes for a printer without the PS/PDF option: it goes as three
// TIFF files with their reprints, and nothing stays in the work folder.
TEST(SendPdf, PrinterWithoutPdfOptionGetsTheConvertedPages) {
  // home is HOME and holds the PDF, tmp is TMPDIR, and storage holds the simulator's queue
  // folders.
  TempDir home, tmp, storage;
  ::mkdir((home / "Documents").c_str(), 0755);
  // The PDF sits inside home, so its work folder and its source share one tree.
  const std::string pdf = home / "plans.pdf";
  // Page sizes are in points: 595 by 842 is A4, 842 by 1191 is A3 and 612 by 792 is Letter.
  WriteFile(home / "plans.ps",
            "%!PS\n/Helvetica findfont 24 scalefont setfont\n"
            "<< /PageSize [595 842] >> setpagedevice 72 720 moveto (A4) show showpage\n"
            "<< /PageSize [842 1191] >> setpagedevice 72 1000 moveto (A3) show showpage\n"
            "<< /PageSize [612 792] >> setpagedevice 72 700 moveto (Letter) show showpage\n");
  // pdfwrite turns the PostScript into plans.pdf; -dBATCH and -dNOPAUSE let Ghostscript exit
  // without prompting.
  ProcessResult made = RunProgram({"/usr/bin/gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE",
                                   "-sDEVICE=pdfwrite", "-sOutputFile=" + pdf, home / "plans.ps"});
  ASSERT_EQ(made.status, 0) << made.err;

  PrinterSim printer("127.0.0.1", {"--storage", storage.Path(), "--model", "FenmarkR630"});
  ProcessResult r =
      RunProgram({QndvPath(), "send", "-P", "127.0.0.1", "-q", "3", "-u", "Plans", "-n", "2", "-s",
                  std::string(QNDV_TEST_DATA) + "/jobcompose/full.prn", pdf},
                 {"HOME=" + home.Path(), "XDG_CONFIG_HOME=" + (home / "config"),
                  "TMPDIR=" + tmp.Path(), "QNDV_FTP_PORT=" + std::to_string(printer.Port())});
  ASSERT_EQ(r.status, 0) << r.err;

  // The job is named after the PDF with ".pjl" added, in plt03p from -q 3.
  std::string job = ReadFile(storage / "plt03p/plans.pdf.pjl");
  // Pages are named plans.tif, then plans_2.tif and plans_3.tif; the last page is also given as
  // REFERNAME right before the TIFF6 language switch.
  for (const char* line :
       {"@PJL SET FILENAME = \"plans.tif\"\n", "@PJL SET FILENAME = \"plans_2.tif\"\n",
        "@PJL SET FILENAME = \"plans_3.tif\"\n",
        "@PJL SET REFERNAME = \"plans_3.tif\"\n@PJL ENTER LANGUAGE = TIFF6\n"}) {
    EXPECT_NE(job.find(line), std::string::npos) << line;
  }
  // The converted pages must not stay in the program's work folder under Documents.
  const std::string work = home / "Documents/Merrow Tavrin/QN-Dravelle/ConvertData";
  EXPECT_TRUE(FilesStartingWith(work, "").empty());
  // Nor may a job file remain in TMPDIR.
  EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());
}

}  // namespace
}  // namespace qndv::test
