/*
 * Tests the checks a job passes before composing: CheckJobBeforeCompose against the send window's
 * values and a check context, CheckSecurityCredentials per model, and CheckRawJob for a
 * single-file firmware job. Reset rebuilds the settings copy, empties the job and refills window
 * and context with a baseline that passes, so each refusal case changes one thing and expects
 * exactly one message. An accepted check copies the window's printer, queue, owner, flags and
 * settings choice into the job.
 */
#include <gtest/gtest.h>

#include "ComposeFixture.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/jobcompose/JobChecks.h"
#include "core/model/ModelCodes.h"

namespace qndv::test {
namespace {

class JobChecksTest : public ComposeFixture {
 public:
  // The fixture's SetUp runs first so the settings path and the private TMPDIR exist before Reset
  // overwrites the settings copy.
  void SetUp() override {
    ComposeFixture::SetUp();
    Reset();
  }
  // A fresh window, printer, settings file and job list.
  void Reset() {
    // Rewriting the settings copy undoes any Set made by a previous case in the same test.
    WriteFile(settings, ReadFile(std::string(QNDV_TEST_DATA) + "/jobcompose/full.prn"));
    job.RemoveAll();
    // Cleared so an accepted check can be seen copying the window's owner into the job.
    job.SetOwnerName("");
    window = SendWindowValues{};
    // The name ends in the private marker; an accepted check with private print on strips it from
    // the host, and with it off keeps it.
    window.printer = "plotter *";
    window.queueNumber = 3;
    window.owner = "Drafting";
    window.settingsChoice = settings;
    context = JobCheckContext{};
    context.printer.modelCode = "Birch";
    context.privateMarker = " *";
  }
  JobCheckResult Check() { return CheckJobBeforeCompose(job, window, context); }

  SendWindowValues window;
  JobCheckContext context;
};

TEST_F(JobChecksTest, AcceptedJobTakesTheWindowsValues) {
  AddDoc("a.plt", "HPGL2");
  window.privatePrint = true;
  window.collate = true;
  window.documentMonitor = true;
  JobCheckResult r = Check();
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(job.GetHost(), "plotter");
  EXPECT_EQ(job.GetQueueNumber(), 3);
  EXPECT_EQ(job.GetOwnerName(), "Drafting");
  EXPECT_TRUE(job.GetCollate());
  EXPECT_TRUE(job.GetDocumentMonitor());
  EXPECT_EQ(job.GetSettingsFilePath(), settings);
  EXPECT_EQ(job.GetSettingsKind(), 0);
  window.privatePrint = false;  // the marker stays part of the name then
  EXPECT_TRUE(Check().ok);
  EXPECT_EQ(job.GetHost(), "plotter *");
}

TEST_F(JobChecksTest, RefusalsInOrder) {
  struct Case {
    const char* what;
    std::function<void(JobChecksTest&)> arrange;
    int id;
    std::vector<std::string> inserts;
  };
  // The format name the resources give unknown files; a document carrying it must be refused
  // exactly like one with an empty format.
  const std::string unknown = Resources().Get(res::kUnknownFormat);
  // Each case starts from the passing baseline plus a.plt, so its one arranged change must produce
  // exactly its message id and inserts. inserts hold the offending document's file name where the
  // refusal names one, and the empty list expects id 0 with no inserts.
  const Case cases[] = {
      {"empty list", [](JobChecksTest& t) { t.job.RemoveAll(); }, 0, {}},
      {"security print off at the printer",
       [](JobChecksTest& t) { t.window.securityPrint = true; },
       res::kSecurityPrintOff,
       {}},
      {"Elder PIN too long",
       [](JobChecksTest& t) {
         t.window.securityPrint = true;
         // Positional aggregate initialisation: reordering the fields of the printer or security
         // structs silently changes what these cases set.
         t.context.printer = {"Elder", "", false, "", true};
         t.context.security = {1, "alice", "12345678", 0, ""};
       },
       res::kSecurityCredentialsShort,
       {}},
      {"Damson user name too long",
       [](JobChecksTest& t) {
         t.window.securityPrint = true;
         t.context.printer = {"Damson", "", false, "", true};
         t.context.security = {1, "eightchr", "12345678", 0, ""};
       },
       res::kSecurityCredentialsRefused,
       {}},
      {"copies 0",
       [](JobChecksTest& t) { t.AddDoc("b.plt", "HPGL2", 0); },
       res::kCopiesOutOfRange,
       {"b.plt"}},
      {"copies 100",
       [](JobChecksTest& t) { t.AddDoc("b.plt", "HPGL2", 100); },
       res::kCopiesOutOfRange,
       {"b.plt"}},
      {"unknown format",
       [unknown](JobChecksTest& t) { t.AddDoc("n.txt", unknown); },
       res::kUnknownFormatRefused,
       {"n.txt"}},
      {"empty format",
       [](JobChecksTest& t) { t.AddDoc("n", ""); },
       res::kUnknownFormatRefused,
       {"n"}},
      {"PDF without option or converter",
       [](JobChecksTest& t) { t.AddDoc("d.pdf", "PDF"); },
       res::kNoPostScriptOption,
       {"d.pdf"}},
      {"PDF with a converter on the demo edition",
       [](JobChecksTest& t) {
         t.AddDoc("d.ps", "POSTSCRIPT");
         t.context.pdfConversionAvailable = true;
         t.context.edition = "TC_DMO_EN";
       },
       res::kNoPostScriptOption,
       {"d.ps"}},
      {"PJL file in firmware mode",
       [](JobChecksTest& t) {
         t.AddDoc("fw.pjl", "PJL");
         t.context.firmwareInstallMode = true;
       },
       res::kFirmwareFileInJob,
       {}},
      {"no printer", [](JobChecksTest& t) { t.window.printer = ""; }, res::kNoPrinter, {}},
      {"only the marker",
       [](JobChecksTest& t) {
         t.window.printer = " *";
         t.window.privatePrint = true;
       },
       res::kNoPrinter,
       {}},
      {"queue 100",
       [](JobChecksTest& t) { t.window.queueNumber = 100; },
       res::kQueueOutOfRange,
       {}},
      {"no owner", [](JobChecksTest& t) { t.window.owner = ""; }, res::kNoOwner, {}},
      {"unusable settings",
       [](JobChecksTest& t) { t.window.settingsChoice = "NoSuchPreset"; },
       res::kInvalidSettingsFile,
       {}},
      {"mixed output",
       [](JobChecksTest& t) { t.Set("Input/Output Mode", "OutputMode", "A_MIX3"); },
       res::kMixedOutputRefused,
       {}},
      {"page scaling 100.5",
       [](JobChecksTest& t) {
         t.AddDoc("last.plt", "HPGL2");
         t.Set("PageScaling", "PageScalingEnable", "ON");
         t.Set("PageScaling", "PageScalingValue", "100.5");
       },
       res::kPageScalingRefused,
       {"last.plt"}},
      {"Hazel",
       [](JobChecksTest& t) { t.context.printer.modelCode = "Hazel"; },
       res::kModelRefused,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset and a fresh a.plt before each arrange keep the cases independent of one another, and
    // SCOPED_TRACE tags any failure with the case's description.
    Reset();
    AddDoc("a.plt", "HPGL2");
    c.arrange(*this);
    JobCheckResult r = Check();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messageId, c.id);
    EXPECT_EQ(r.inserts, c.inserts);
  }
}

// Alder accepts mixed output and a scaling value other than 100, which the table above refuses for
// Birch (with A_MIX3 and 100.5); Cedar then passes with standard output and scaling of exactly
// 100.
TEST_F(JobChecksTest, AlderTakesMixedOutputAndScaling) {
  AddDoc("a.plt", "HPGL2");
  Set("Input/Output Mode", "OutputMode", "MIX3_A");
  Set("PageScaling", "PageScalingEnable", "ON");
  Set("PageScaling", "PageScalingValue", "250");
  context.printer.modelCode = "Alder";
  EXPECT_TRUE(Check().ok);
  Set("PageScaling", "PageScalingValue", "100");
  Set("Input/Output Mode", "OutputMode", "STANDARD_A");
  context.printer.modelCode = "Cedar";
  EXPECT_TRUE(Check().ok);
}

TEST_F(JobChecksTest, SecurityCredentialsByModel) {
  struct Case {
    const char* model;
    const char* user;
    const char* pin;
    bool ok;
  };
  // Limits these rows show: Elder takes a four-digit PIN and a seven-character user but refuses an
  // eight-digit PIN, a non-digit PIN and an eight-character user. Damson takes a twelve-digit PIN
  // but refuses an eight-character user, as Gorse does. Birch accepts a long user name.
  const Case cases[] = {
      {"Elder", "sevench", "1234", true},        {"Elder", "sevench", "12345678", false},
      {"Elder", "alice", "12a4", false},         {"Elder", "eightchr", "1234", false},
      {"Damson", "alice", "123456789012", true}, {"Damson", "eightchr", "1234", false},
      {"Gorse", "eightchr", "1234", false},      {"Birch", "a-long-user-name", "1234", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckSecurityCredentials(c.model, c.user, c.pin), c.ok) << c.model << c.user << c.pin;
  }
}

// CheckRawJob needs no owner and leaves the marker in the host. It then refuses a second file, a
// non-PJL format and a queue number of -1, and each problem is undone before the next is arranged.
TEST_F(JobChecksTest, RawJobNeedsOnePjlFile) {
  window.owner = "";
  AddDoc("fw.pjl", "PJL");
  EXPECT_TRUE(CheckRawJob(job, window, context).ok);
  EXPECT_EQ(job.GetHost(), "plotter *");
  AddDoc("b.pjl", "PJL");
  EXPECT_EQ(CheckRawJob(job, window, context).messageId, res::kFirmwareNeedsOneFile);
  job.RemoveAndDelete(1);
  job.GetAt(0)->SetFormatName("HPGL2");
  EXPECT_EQ(CheckRawJob(job, window, context).messageId, res::kFirmwareNeedsPjl);
  job.GetAt(0)->SetFormatName("PJL");
  window.queueNumber = -1;
  EXPECT_EQ(CheckRawJob(job, window, context).messageId, res::kQueueOutOfRange);
}

}  // namespace
}  // namespace qndv::test
