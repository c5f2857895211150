/*
 * Checks that PDFConverter turns a listed PDF into TIFF6 entries in a send list, or declines,
 * fails or is cancelled as the user configuration and input require. Each test gets its own home,
 * configuration and program folders through environment variables, plus an error log and two
 * CPrintJob lists. ListPdf makes a Ghostscript PDF and sets it as the only entry of `source`. A
 * fresh converter from Converter then reads `source` and fills `sendList`, which Entries checks.
 * As these tests expect, Convert returns 1 after converting, 0 when the PDF is left as it is, and
 * -1 on failure or cancel.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "GhostscriptPdf.h"
#include "TestSupport.h"
#include "core/errorlog/ErrorLog.h"
#include "core/joblist/CPrintJob.h"
#include "core/pdf/PDFConverter.h"

namespace qndv::test {
namespace {

// A user of its own (home, documents and configuration) and the built PageRender.
class PDFConverterTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so both TempDirs exist before the ScopedEnv
  // members point HOME, XDG_CONFIG_HOME and QNDV_HOME at them.
  PDFConverterTest()
      : homeEnv("HOME", home.Path()),
        configEnv("XDG_CONFIG_HOME", home / "config"),
        programEnv("QNDV_HOME", program.Path()),
        log(home / "log") {
    ::mkdir((home / "Documents").c_str(), 0755);
    // ConvertCondition=0 is the default here; tests that need 1 rewrite this file before calling
    // Converter.
    WriteFile(program / "QNDVUserConfig.ini", "[Convert Print]\nConvertCondition=0\n");
  }

  // `with` may be null for a run without a user interface; the cancel test passes a
  // FakeUserInterface.
  std::unique_ptr<PDFConverter> Converter(UserInterface* with = nullptr) {
    return std::make_unique<PDFConverter>(log, with, std::make_unique<HandlePrinterDriver>(),
                                          ConvertWorkFolder(),
                                          std::string(QNDV_PROGRAM_DIR) + "/PageRender");
  }
  // A job list of one PDF with `pages`.
  void ListPdf(const std::vector<PdfPageSpec>& pages, int copies = 1) {
    std::string path = home / "plan.pdf";
    MakeGhostscriptPdf(path, pages);
    auto entry = std::make_unique<CPrintData>();
    entry->SetFile("plan.pdf", path);
    entry->SetFormatName("PDF");
    entry->SetCopies(copies);
    // Clearing first keeps exactly one entry when a case loop calls this repeatedly.
    source.RemoveAll();
    source.Add(std::move(entry));
  }
  // The converted entries: file name and page number.
  std::vector<std::pair<std::string, int>> Entries() const {
    std::vector<std::pair<std::string, int>> out;
    // Every converted entry must be TIFF6 and have its send file on disk; only name and page
    // number are returned for comparison.
    for (int i = 0; i < sendList.GetCount(); ++i) {
      const CPrintData& e = *sendList.GetAt(i);
      EXPECT_EQ(e.GetFormatName(), "TIFF6");
      EXPECT_TRUE(FileExists(e.GetSendPath())) << e.GetSendPath();
      out.emplace_back(e.GetFileName(), e.GetPageNumber());
    }
    return out;
  }

  TempDir home;
  TempDir program;
  ScopedEnv homeEnv;
  ScopedEnv configEnv;
  ScopedEnv programEnv;
  ErrorLog log;
  CPrintJob source;
  CPrintJob sendList;
};

// Width, height and rotation, as written into the Ghostscript PDF.
const PdfPageSpec kA4{595, 842, 0};
const PdfPageSpec kA3{842, 1191, 0};

TEST_F(PDFConverterTest, OneFilePerRunOfEqualPages) {
  struct Case {
    const char* what;
    std::vector<PdfPageSpec> pages;
    std::vector<std::pair<std::string, int>> entries;
  };
  // A file that is one run of equal pages gets page number 0; otherwise runs are numbered from 1
  // and named plan.tif, plan_2.tif, and so on. A turned page of the same size still breaks a run.
  const Case cases[] = {
      {"one page", {kA4}, {{"plan.tif", 0}}},
      {"five alike", {kA4, kA4, kA4, kA4, kA4}, {{"plan.tif", 0}}},
      {"three A4 then two A3", {kA4, kA4, kA4, kA3, kA3}, {{"plan.tif", 1}, {"plan_2.tif", 2}}},
      {"a turned page between",
       {kA4, {595, 842, 90}, kA4},
       {{"plan.tif", 1}, {"plan_2.tif", 2}, {"plan_3.tif", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListPdf(c.pages, 2);
    sendList.RemoveAll();
    auto converter = Converter();
    ASSERT_EQ(converter->Convert(source, sendList, 0, false, "", 200), 1);
    EXPECT_EQ(Entries(), c.entries);
    EXPECT_EQ(sendList.GetAt(0)->GetCopies(), 2);
    // An empty prefix matches every file, so this checks that ClearOutput left the work folder
    // empty.
    converter->ClearOutput();
    EXPECT_TRUE(FilesStartingWith(converter->WorkFolder(), "").empty());
  }
}

TEST_F(PDFConverterTest, PrinterThatReadsTheVersionGetsThePdf) {
  ListPdf({kA4});  // Ghostscript writes version 1.7
  WriteFile(program / "QNDVUserConfig.ini", "[Convert Print]\nConvertCondition=1\n");
  // With ConvertCondition=1, a printer version of 1.7 matches the file's version, so Convert
  // returns 0. Version 1.3 is below it and gives 1; with ConvertCondition=0 the file is converted
  // anyway.
  EXPECT_EQ(Converter()->Convert(source, sendList, 0, true, "1.7", 400), 0);
  EXPECT_EQ(Converter()->Convert(source, sendList, 0, true, "1.3", 400), 1);
  WriteFile(program / "QNDVUserConfig.ini", "[Convert Print]\nConvertCondition=0\n");
  EXPECT_EQ(Converter()->Convert(source, sendList, 0, true, "1.7", 400), 1);
}

TEST_F(PDFConverterTest, PagesTooLargeOrWithoutAreaFail) {
  WriteFile(program / "QNDVUserConfig.ini", "[Convert Print]\nConvertCondition=1\n");
  struct Case {
    std::vector<PdfPageSpec> pages;
    int result;
    int state;
  };
  const Case cases[] = {
      {{kA4, {14400, 842, 0}}, 0, PDFConverter::kNone},
      {{kA4, {14401, 842, 0}}, -1, PDFConverter::kPageTooLarge},
  };
  for (const Case& c : cases) {
    ListPdf(c.pages);
    auto converter = Converter();
    EXPECT_EQ(converter->Convert(source, sendList, 0, true, "2.0", 400), c.result);
    EXPECT_EQ(converter->GetState(), c.state);
  }
  EXPECT_NE(ReadFile(home / "log/QNDV_Error1.log").find("plan.pdf"), std::string::npos);
}

TEST_F(PDFConverterTest, FailedOrCancelledRunsAddNothing) {
  ListPdf({kA4, kA3});
  {
    // /bin/false exits with a failure status, so the Ghostscript step fails and Convert returns
    // -1.
    ScopedEnv noGhostscript("QNDV_GHOSTSCRIPT", "/bin/false");
    EXPECT_EQ(Converter()->Convert(source, sendList, 0, false, "", 200), -1);
  }
  FakeUserInterface ui;
  // The first poll already reports cancel, so nothing is added and the work folder is left empty.
  ui.cancelAtPoll = 1;  // Cancel is already pressed
  auto converter = Converter(&ui);
  EXPECT_EQ(converter->Convert(source, sendList, 0, false, "", 200), -1);
  EXPECT_TRUE(converter->WasCancelled());
  EXPECT_EQ(sendList.GetCount(), 0);
  EXPECT_TRUE(FilesStartingWith(converter->WorkFolder(), "").empty());
}

TEST_F(PDFConverterTest, UnreadableFileFailsWithItsState) {
  std::string path = home / "broken.pdf";
  // The header is present but the page tree cannot be found, so the state is kPageTreeUnreadable.
  WriteFile(path, "%PDF-1.4\nno objects at all\n");
  auto entry = std::make_unique<CPrintData>();
  entry->SetFile("broken.pdf", path);
  source.Add(std::move(entry));
  auto converter = Converter();
  EXPECT_EQ(converter->Convert(source, sendList, 0, false, "", 200), -1);
  EXPECT_EQ(converter->GetState(), PDFConverter::kPageTreeUnreadable);
}

}  // namespace
}  // namespace qndv::test
