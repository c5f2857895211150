/*
 * Tests BuildSendList, which copies a source job list into a send list and hands each PDF entry to
 * a FormatConverter. ScriptedConverter returns a result and state set by the test, adds one TIFF
 * entry when the result is positive, and records the files offered, the direct flag and the
 * version it got. Each table case sets the converter's answers, whether the printer reads PDF, the
 * error condition and the user's answer, then checks BuildSendList's return value, the names in
 * the send list, the questions shown and what the converter saw. A second test checks that with no
 * converter, or with a demo language code, PDF is sent unchanged.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/config/ResourceIds.h"
#include "core/joblist/CPrintJob.h"
#include "core/pdf/FormatConverter.h"
#include "core/model/PrinterInfo.h"
#include "core/transport/SendList.h"

namespace qndv::test {
namespace {

// A converter that answers as told and records what it was offered.
class ScriptedConverter : public FormatConverter {
 public:
  // The last parameter is ignored.
  int Convert(const CPrintJob& source, CPrintJob& sendList, int index, bool direct,
              const std::string& version, int) override {
    offered.push_back(source.GetAt(index)->GetFileName());
    directSeen = direct;
    versionSeen = version;
    // Only a positive result adds an entry; zero or negative adds nothing, leaving BuildSendList
    // to keep the PDF, skip it or stop.
    if (result > 0) {
      auto page = std::make_unique<CPrintData>();
      page->SetFile("converted.tif", "converted.tif");
      page->SetFormatName("TIFF6");
      sendList.Add(std::move(page));
    }
    return result;
  }
  void ClearOutput() override {}
  std::string GetVersion() override { return version; }
  int GetPageCount() override { return 1; }
  int GetState() override { return state; }
  bool IsAvailable() override { return true; }
  bool CheckPages() override { return true; }
  void RunConversion() override {}
  bool WasCancelled() const override { return cancelled; }

  int result = 1;
  int state = 0;
  std::string version = "1.7";
  bool cancelled = false;
  std::vector<std::string> offered;
  bool directSeen = false;
  std::string versionSeen;
};

std::unique_ptr<CPrintData> Entry(const std::string& name, const std::string& format) {
  auto e = std::make_unique<CPrintData>();
  e->SetFile(name, name);
  e->SetFormatName(format);
  return e;
}

std::vector<std::string> Names(const CPrintJob& job) {
  std::vector<std::string> names;
  for (int i = 0; i < job.GetCount(); ++i) names.push_back(job.GetAt(i)->GetFileName());
  return names;
}

TEST(SendListTest, PdfEntriesByWhatTheConverterAnswers) {
  struct Case {
    const char* what;
    int result;
    int state;
    std::string pdfVersion;
    bool pdfPrinter;
    bool cancelled;
    int errorCondition;
    bool answerYes;
    int built;
    std::vector<std::string> names;
    std::vector<int> asked;
  };
  // A positive result puts converted.tif in d.pdf's place. On a PDF printer, result 0, state 4, or
  // a PDF version of 1.3 against the printer's 1.6 keeps d.pdf. A failure then asks
  // kPdfNotConverted: yes skips the file, no stops with -1 and drops what follows. Error condition
  // 1 skips without asking; a cancelled converter stops without asking.
  const Case cases[] = {
      {"converted", 1, 0, "1.7", false, false, 0, true, 0, {"a.plt", "converted.tif", "b.cal"}, {}},
      {"sent as it is", 0, 0, "1.7", true, false, 0, true, 0, {"a.plt", "d.pdf", "b.cal"}, {}},
      {"too large, but the printer reads PDF",
       -1,
       4,
       "1.7",
       true,
       false,
       0,
       true,
       0,
       {"a.plt", "d.pdf", "b.cal"},
       {}},
      {"a version the printer reads",
       -1,
       3,
       "1.3",
       true,
       false,
       0,
       true,
       0,
       {"a.plt", "d.pdf", "b.cal"},
       {}},
      {"failed: the user skips it",
       -1,
       3,
       "1.7",
       true,
       false,
       0,
       true,
       0,
       {"a.plt", "b.cal"},
       {res::kPdfNotConverted}},
      {"failed: the user stops the send",
       -1,
       1,
       "1.7",
       false,
       false,
       0,
       false,
       -1,
       {"a.plt"},
       {res::kPdfNotConverted}},
      {"failed: skipped without asking",
       -1,
       1,
       "1.7",
       false,
       false,
       1,
       true,
       0,
       {"a.plt", "b.cal"},
       {}},
      {"cancelled", -1, 0, "1.7", false, true, 0, true, -1, {"a.plt"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPrintJob source, sendList;
    source.Add(Entry("a.plt", "HPGL2"));
    source.Add(Entry("d.pdf", "PDF"));
    source.Add(Entry("b.cal", "CALS"));
    ScriptedConverter converter;
    converter.result = c.result;
    converter.state = c.state;
    converter.version = c.pdfVersion;
    converter.cancelled = c.cancelled;
    PrinterInfo printer;
    printer.pdfCapable = c.pdfPrinter;
    printer.pdfVersion = "1.6";
    FakeUserInterface ui;
    ui.answerYes = c.answerYes;
    // Converter, printer, language code, error condition and user interface.
    SendListContext context{&converter, &printer, "EN", c.errorCondition, &ui};
    EXPECT_EQ(BuildSendList(source, sendList, context), c.built);
    EXPECT_EQ(Names(sendList), c.names);
    EXPECT_EQ(ui.Ids(), c.asked);
    // Only the PDF entry is offered to the converter, and only once.
    EXPECT_EQ(converter.offered, std::vector<std::string>{"d.pdf"});
    EXPECT_EQ(converter.directSeen, c.pdfPrinter);
    // The printer's PDF version is passed only when the PDF may go directly; otherwise the version
    // is empty.
    EXPECT_EQ(converter.versionSeen, c.pdfPrinter ? "1.6" : "");
  }
}

TEST(SendListTest, NoConverterOrDemoEditionSendsPdfAsItIs) {
  CPrintJob source;
  source.Add(Entry("d.pdf", "PDF"));
  ScriptedConverter converter;
  PrinterInfo printer;
  FakeUserInterface ui;
  // Without a converter, or with the demo code "TC_DMO_EN", the PDF goes into the send list
  // unchanged and the converter is never asked.
  for (SendListContext context : {SendListContext{nullptr, &printer, "EN", 0, &ui},
                                  SendListContext{&converter, &printer, "TC_DMO_EN", 0, &ui}}) {
    CPrintJob sendList;
    EXPECT_EQ(BuildSendList(source, sendList, context), 0);
    EXPECT_EQ(Names(sendList), std::vector<std::string>{"d.pdf"});
  }
  EXPECT_TRUE(converter.offered.empty());
}

}  // namespace
}  // namespace qndv::test
