/*
 * Tests how a print job is composed into a PJL send file: the header, each document's SET block
 * and payload, reprints by reference, hold and private-print attributes, job-name cutting, and
 * cleanup after a failure or cancel. Each test builds a job through the fixture (AddDoc, Set and
 * Remove on the settings file, the ctx and ui fakes). It then calls Compose, MakeSendFile or
 * MakeRawSendFile. It checks the text produced, the message ids the fake UI recorded, and that no
 * job file is left in the temporary folder.
 */
#include "ComposeFixture.h"
#include "core/config/ResourceIds.h"

namespace qndv::test {
namespace {

// Everything from the first document line on: what one document section holds.
std::string Documents(const std::string& text) {
  // Header SET lines, such as the hold lines of a security print, come before RESET, so the loop
  // skips them to reach the first document's COPIES line. With no RESET line, reset is npos, every
  // SET lies before it and the result is empty.
  size_t at = text.find("@PJL SET ");
  size_t reset = text.find("@PJL RESET");
  while (at != std::string::npos && at < reset) at = text.find("@PJL SET ", at + 1);
  return at == std::string::npos ? std::string() : text.substr(at);
}

class MakeSendFileTest : public ComposeFixture {
 protected:
  void SetUp() override {
    ComposeFixture::SetUp();
    job.SetSettingsKind(1);  // no DEFAULT block unless a test asks for it
  }
  // Back to a fresh job and settings file within one test.
  void Reset() {
    // Restores everything a failure case may have changed: the settings file from the test data,
    // TMPDIR (one case points it at a missing folder), the list, the owner and the model code.
    WriteFile(settings, ReadFile(std::string(QNDV_TEST_DATA) + "/jobcompose/full.prn"));
    ::setenv("TMPDIR", tmp.c_str(), 1);
    job.RemoveAll();
    job.SetSettingsKind(1);
    job.SetOwnerName("Owner");
    ctx.modelCode.clear();
  }
};

// Each document is COPIES, PSDEFAULTDMS, FILENAME and ENTER LANGUAGE, then its payload byte for
// byte (NUL and CR LF included), then a UEL. The job is framed by the JOB NAME header and an EOJ
// with the same id.
TEST_F(MakeSendFileTest, PlainJobIsHeaderDocumentsAndTrailer) {
  AddDoc("a.plt", "HPGL2", 1, 0, "IN;PA0,0;");
  AddDoc("b.tif", "TIFF6", 2, 0, std::string("II*\0\r\n", 6));
  std::string text = Compose();
  std::string expected =
      "\x1b%-12345X@PJL\n"
      "@PJL RESET\n"
      "@PJL JOB NAME = \"0123456789ABCDEF0123456789ABCDEF\"\n"
      "@PJL DEFAULT OWNER = \"Owner\"\n"
      "@PJL DEFAULT JOBATTR = \"@WICP=K\"\n"
      "@PJL SET COPIES = 1\n"
      "@PJL SET PSDEFAULTDMS = ON\n"
      "@PJL SET FILENAME = \"a.plt\"\n"
      "@PJL ENTER LANGUAGE = HPGL2\n"
      "IN;PA0,0;\x1b%-12345X"
      "@PJL SET COPIES = 2\n"
      "@PJL SET PSDEFAULTDMS = ON\n"
      "@PJL SET FILENAME = \"b.tif\"\n"
      "@PJL ENTER LANGUAGE = TIFF6\n" +
      std::string("II*\0\r\n", 6) +
      "\x1b%-12345X"
      "@PJL EOJ NAME = \"0123456789ABCDEF0123456789ABCDEF\"\n"
      "\x1b%-12345X";
  EXPECT_EQ(text, expected);
  // Compose must leave no job file behind in the temporary folder.
  EXPECT_TRUE(LeftoverJobFiles().empty());
  EXPECT_EQ(ui.progressBegun, 1);
  EXPECT_EQ(ui.progressEnded, 1);
  EXPECT_EQ(ui.lastDone, ui.lastTotal);
  // 15 is the two payloads summed: 9 bytes of "IN;PA0,0;" plus 6 bytes of TIFF data.
  EXPECT_EQ(ui.lastTotal, 15u);
}

// MakeSendFile hands back the path of a file it leaves in place. The file must be mode 0600 and
// named under TMPDIR with the KWT prefix, so the test removes it itself.
TEST_F(MakeSendFileTest, JobFileIsPrivateToTheUser) {
  AddDoc("a.plt", "HPGL2");
  std::string path = MakeSendFile(job, ctx);
  ASSERT_FALSE(path.empty());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(path.rfind(tmp + "/KWT", 0), 0u);
  ::unlink(path.c_str());
}

TEST_F(MakeSendFileTest, EmptyListAsksThePrinterForItsSettings) {
  job.SetSettingsKind(0);
  ctx.modelCode = "Birch";
  std::string text = Compose();
  std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[4], "@PJL DEFAULT JOBATTR = \"@WICP=K\"");
  EXPECT_EQ(lines[5], "@PJL DEFAULT MEDIASOURCE = AUTO");
  // The last eight lines: the six inquiries, the EOJ and the closing UEL.
  std::vector<std::string> tail(lines.end() - 8, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"@PJL INQUIRE LPARM : HPGL IPARM : PRINT CURRENT",
                                            "@PJL INQUIRE LPARM : MTNATIVE IPARM : PRINT CURRENT",
                                            "@PJL INQUIRE LPARM : TIFF IPARM : PRINT CURRENT",
                                            "@PJL INQUIRE LPARM : CALS IPARM : PRINT CURRENT",
                                            "@PJL INQUIRE LPARM : CGM IPARM : PRINT CURRENT",
                                            "@PJL INQUIRE LPARM : PS/PDF IPARM : PRINT CURRENT",
                                            "@PJL EOJ NAME = \"0123456789ABCDEF0123456789ABCDEF\"",
                                            "\x1b%-12345X"}));
  EXPECT_TRUE(LinesStartingWith(text, "@PJL SET ").empty());
}

// Pages 1 to 3 of one converted document with 2 copies: each page is sent once with FILENAME and
// no COPIES line. The second copy then follows as three REFERNAME blocks with no payload just
// before the EOJ, which makes 3 pages times 1 extra copy, 3 lines.
TEST_F(MakeSendFileTest, ConvertedPdfPrintedTwiceIsReprintedByReference) {
  AddDoc("P1.tif", "TIFF6", 2, 1);
  AddDoc("P2.tif", "TIFF6", 2, 2);
  AddDoc("P3.tif", "TIFF6", 2, 3);
  std::string docs = Documents(Compose());
  EXPECT_TRUE(LinesStartingWith(docs, "@PJL SET COPIES").empty());
  std::string reprint =
      "@PJL SET REFERNAME = \"P1.tif\"\n@PJL ENTER LANGUAGE = TIFF6\n\x1b%-12345X"
      "@PJL SET REFERNAME = \"P2.tif\"\n@PJL ENTER LANGUAGE = TIFF6\n\x1b%-12345X"
      "@PJL SET REFERNAME = \"P3.tif\"\n@PJL ENTER LANGUAGE = TIFF6\n\x1b%-12345X"
      "@PJL EOJ NAME";
  EXPECT_NE(docs.find(reprint), std::string::npos) << docs;
  EXPECT_EQ(LinesStartingWith(docs, "@PJL SET REFERNAME").size(), 3u);
}

// A page number of 0 marks a plain document; pages from 1 up form a converted document. Copies of
// a converted run become REFERNAME reprints, one round per extra copy, placed before the next
// plain document. Copies of a plain document go on its COPIES line.
TEST_F(MakeSendFileTest, CopiesLinesAndReprintsByCase) {
  struct Doc {
    const char* name;
    int copies;
    int page;
  };
  struct Case {
    const char* what;
    std::vector<Doc> docs;
    bool collate;
    std::vector<std::string> copiesLines;
    std::vector<std::string> referNames;
  };
  const Case cases[] = {
      {"pages printed once each get a copies line",
       {{"P1", 1, 1}, {"P2", 1, 2}},
       false,
       {"@PJL SET COPIES = 1", "@PJL SET COPIES = 1"},
       {}},
      {"a plain document with five copies", {{"A", 5, 0}}, false, {"@PJL SET COPIES = 5"}, {}},
      {"a converted document before a plain one is reprinted before it",
       {{"P1", 3, 1}, {"P2", 3, 2}, {"B", 1, 0}},
       false,
       {"@PJL SET COPIES = 1"},
       {"P1", "P2", "P1", "P2"}},
      {"a document of one page file is a plain document",
       {{"P", 2, 0}},
       false,
       {"@PJL SET COPIES = 2"},
       {}},
      {"collated jobs have no copies lines and no reprints",
       {{"P1", 2, 1}, {"P2", 2, 2}, {"A", 4, 0}},
       true,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    job.RemoveAll();
    job.SetCollate(c.collate);
    for (const Doc& d : c.docs) AddDoc(d.name, "TIFF6", d.copies, d.page);
    std::string text = Compose();
    // Only the document section is searched, so header lines cannot match.
    EXPECT_EQ(LinesStartingWith(Documents(text), "@PJL SET COPIES"), c.copiesLines);
    std::vector<std::string> refers;
    for (const std::string& l : LinesStartingWith(text, "@PJL SET REFERNAME = \"")) {
      // The prefix `@PJL SET REFERNAME = "` is 22 bytes, and size minus 23 also drops the closing
      // quote. For example, a 25-byte line for P1 gives substr(22, 2), which is "P1".
      refers.push_back(l.substr(22, l.size() - 23));
    }
    EXPECT_EQ(refers, c.referNames);
  }
}

// A collated job states collation and copies once in the header, right after JOBATTR. The count is
// taken from the first document only (3, not 7).
TEST_F(MakeSendFileTest, CollatedHeaderTakesTheFirstDocumentsCopies) {
  job.SetCollate(true);
  AddDoc("a.plt", "HPGL2", 3);
  AddDoc("b.plt", "HPGL2", 7);
  std::string text = Compose();
  std::vector<std::string> lines = Lines(text);
  EXPECT_EQ(lines[4], "@PJL DEFAULT COLLATIONENABLE = FORWARD");
  EXPECT_EQ(lines[5], "@PJL DEFAULT COPIES = 3");
}

// Reversing moves plain documents and converted runs as blocks: A, P1, P2, B becomes B, P1, P2, A,
// and the run keeps P1 before P2.
TEST_F(MakeSendFileTest, CollatedReversedJobKeepsConvertedPagesInOrder) {
  job.SetCollate(true);
  job.SetReverseOrder(true);
  AddDoc("A.plt", "HPGL2", 2);
  AddDoc("P1.tif", "TIFF6", 1, 1);
  AddDoc("P2.tif", "TIFF6", 1, 2);
  AddDoc("B.plt", "HPGL2", 1);
  std::string text = Compose();
  std::vector<std::string> names;
  for (const std::string& l : LinesStartingWith(text, "@PJL SET FILENAME")) names.push_back(l);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "@PJL SET FILENAME = \"B.plt\"", "@PJL SET FILENAME = \"P1.tif\"",
                       "@PJL SET FILENAME = \"P2.tif\"", "@PJL SET FILENAME = \"A.plt\""}));
  EXPECT_TRUE(HasLine(text, "@PJL DEFAULT COPIES = 2"));  // the order the user gave
}

// A stored format such as "MGL(0.01 mm/unit)" is split. Its unit goes on a MGLUNIT line ahead of
// PSDEFAULTDMS, and only "MGL" is named in ENTER LANGUAGE.
TEST_F(MakeSendFileTest, MglUnitsAreToldBeforeTheLanguage) {
  AddDoc("a.mgh", "MGL(0.01 mm/unit)", 2, 1);
  AddDoc("b.mgl", "MGL(0.025 mm/unit)");
  std::string text = Compose();
  EXPECT_NE(text.find("@PJL SET MGLUNIT = 0.01\n@PJL SET PSDEFAULTDMS = ON\n@PJL SET FILENAME = "
                      "\"a.mgh\"\n@PJL ENTER LANGUAGE = MGL\n"),
            std::string::npos);
  EXPECT_NE(text.find("@PJL SET MGLUNIT = 0.025\n"), std::string::npos);
  // A reprint names the format as it is stored.
  EXPECT_NE(text.find("@PJL SET REFERNAME = \"a.mgh\"\n@PJL ENTER LANGUAGE = MGL(0.01 mm/unit)\n"),
            std::string::npos);
}

// Security print puts five SET lines between the opening line and RESET. The job name is the file
// name cut to 24 bytes: "a-very-long-drawing-name" is exactly 24.
TEST_F(MakeSendFileTest, SecurityPrintHoldsTheJob) {
  job.SetSecurityPrint(true);
  ctx.securityPrintSettings = {1, "alice", "1234", 0, ""};
  AddDoc("a-very-long-drawing-name-of-many-bytes.plt", "HPGL2");
  std::vector<std::string> lines = Lines(Compose());
  EXPECT_EQ(lines[1], "@PJL SET HOLD = STORE");
  EXPECT_EQ(lines[2], "@PJL SET HOLDTYPE = PRIVATE");
  EXPECT_EQ(lines[3], "@PJL SET HOLDENCRYPTKEY = \"WlZJRQ==\"");
  EXPECT_EQ(lines[4], "@PJL SET USERNAME = \"alice\"");
  EXPECT_EQ(lines[5], "@PJL SET JOBNAME = \"a-very-long-drawing-name\"");
  EXPECT_EQ(lines[6], "@PJL RESET");
}

// Names longer than 24 bytes are cut to at most 24 without leaving part of a UTF-8 character. In
// the last case, 21 bytes plus one three-byte euro sign is exactly 24, so the second euro sign is
// dropped whole.
TEST_F(MakeSendFileTest, JobNamesAreCutWithoutSplittingACharacter) {
  struct Case {
    std::string fileName;
    std::string jobName;
  };
  const Case cases[] = {
      {std::string(23, 'x'), std::string(23, 'x')},
      {std::string(24, 'x'), std::string(24, 'x')},
      {std::string(30, 'x'), std::string(24, 'x')},
      // "é" is two bytes: bytes 23 and 24 hold it whole, so it stays.
      {std::string(22, 'x') + "\xC3\xA9" + "yy", std::string(22, 'x') + "\xC3\xA9"},
      // Here it would be split at byte 24: it goes.
      {std::string(23, 'x') + "\xC3\xA9" + "y", std::string(23, 'x')},
      {std::string(21, 'x') + "\xE2\x82\xAC\xE2\x82\xAC", std::string(21, 'x') + "\xE2\x82\xAC"},
  };
  job.SetSecurityPrint(true);
  ctx.securityPrintSettings = {1, "u", "5678", 0, ""};
  for (const Case& c : cases) {
    job.RemoveAll();
    AddDoc(c.fileName, "HPGL2");
    EXPECT_TRUE(HasLine(Compose(), "@PJL SET JOBNAME = \"" + c.jobName + "\"")) << c.fileName;
  }
}

// Source 1 takes the entered name, and source 0 takes the login name. A 32-byte login on a plain
// job becomes UnknownUser. On a collated or reversed job a long login is cut to 32 bytes without
// splitting a character: 40 bytes become 32, and 31 plus the two-byte é (33 bytes) becomes 31.
TEST_F(MakeSendFileTest, PrivatePrintOwnerByCase) {
  struct Case {
    const char* what;
    int source;
    std::string login;
    bool collate;
    bool reverse;
    std::string owner;
  };
  const Case cases[] = {
      {"entered name", 1, "jdoe", false, false, "entered"},
      {"short login name", 0, "jdoe", false, false, "jdoe"},
      {"long login name, plain job", 0, std::string(32, 'l'), false, false, "UnknownUser"},
      {"long login name, collated job", 0, std::string(40, 'l'), true, false, std::string(32, 'l')},
      {"long login name, reversed job", 0, std::string(31, 'l') + "\xC3\xA9", false, true,
       std::string(31, 'l')},
  };
  ctx.privatePrint = true;
  AddDoc("a.plt", "HPGL2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ctx.privatePrintSettings = {1, c.source, kPrivatePrintUseStored, "entered", "", ""};
    ctx.loginName = c.login;
    job.SetCollate(c.collate);
    job.SetReverseOrder(c.reverse);
    std::vector<std::string> lines = Lines(Compose());
    EXPECT_EQ(lines[1], "@PJL SET JOBATTR = \"@JOAU=" + c.owner + "\"");
    EXPECT_EQ(lines[2], "@PJL SET JOBATTR = \"@JOEP=\"");  // no password
    EXPECT_EQ(lines[3], "@PJL RESET");                     // no identifier
  }
  EXPECT_EQ(ui.privatePrompts, 0);
}

// When asked at print time, the prompt's answer replaces every stored value. The password goes out
// encoded in JOEP, and a non-empty identifier adds a DAID line.
TEST_F(MakeSendFileTest, PrivatePrintAskedAtPrintTimeUsesTheAnswer) {
  ctx.privatePrint = true;
  ctx.privatePrintSettings = {1, 1, kPrivatePrintAskAtPrintTime, "stored", "", "X"};
  ui.privatePromptValues = {1, 1, kPrivatePrintAskAtPrintTime, "typed", "pass1234", "D-7"};
  AddDoc("a.plt", "HPGL2");
  std::vector<std::string> lines = Lines(Compose());
  EXPECT_EQ(ui.privatePrompts, 1);
  EXPECT_EQ(lines[1], "@PJL SET JOBATTR = \"@JOAU=typed\"");
  EXPECT_EQ(lines[2], "@PJL SET JOBATTR = \"@JOEP=GwUJAlpWSUU=\"");
  EXPECT_EQ(lines[3], "@PJL SET JOBATTR = \"@DAID=D-7\"");
}

// Declining the prompt aborts composition with only the cancelled message and no file.
TEST_F(MakeSendFileTest, CancelledPrivatePrintPromptLeavesNoFile) {
  ctx.privatePrint = true;
  ui.privatePromptConfirms = false;
  AddDoc("a.plt", "HPGL2");
  EXPECT_EQ(Compose(), "");
  EXPECT_EQ(ui.Ids(), std::vector<int>{res::kPrivatePrintCancelled});
  EXPECT_TRUE(LeftoverJobFiles().empty());
}

// The DEFAULT JOBATTR line depends on the JobATTR setting: OFF sends an empty WICP value, while
// NORMAL or no key at all sends no line.
TEST_F(MakeSendFileTest, WicpLineFollowsTheJobAttribute) {
  AddDoc("a.plt", "HPGL2");
  Set("JobATTR", "JobATTR", "OFF");
  EXPECT_TRUE(HasLine(Compose(), "@PJL DEFAULT JOBATTR = \"@WICP=\""));
  Set("JobATTR", "JobATTR", "NORMAL");
  EXPECT_TRUE(LinesStartingWith(Compose(), "@PJL DEFAULT JOBATTR").empty());
  Remove("JobATTR", "JobATTR");
  EXPECT_TRUE(LinesStartingWith(Compose(), "@PJL DEFAULT JOBATTR").empty());
}

TEST_F(MakeSendFileTest, CancelDuringAPayloadLeavesNoFile) {
  AddDoc("a.plt", "HPGL2", 1, 0, std::string(20000, 'a'));
  // The 20000-byte payload is read in pieces, and the cancel check is polled between them.
  ui.cancelAtPoll = 2;  // after the first piece
  // A cancel returns the cancelled marker rather than an empty string, shows no message and still
  // ends the progress display once.
  EXPECT_EQ(Compose(), kComposeCancelled);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(LeftoverJobFiles().empty());
  EXPECT_EQ(ui.progressEnded, 1);
}

// Each case breaks one thing on a fresh job. Compose must then return an empty string, show
// exactly the listed message ids in order, and leave no file. Control characters in any value
// written into a line are refused rather than written.
TEST_F(MakeSendFileTest, FailuresLeaveNoFileAndSayWhy) {
  struct Case {
    const char* what;
    std::function<void(MakeSendFileTest&)> arrange;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"settings block fails",
       [](MakeSendFileTest& t) {
         t.job.SetSettingsKind(0);
         t.Remove("Label", "Label");
       },
       {res::kSettingsKeyMissing, res::kSettingsBlockFailed}},
      {"per-document settings fail",
       [](MakeSendFileTest& t) {
         t.ctx.modelCode = "Alder";
         t.Remove("HPGLPen", "Pen9");
       },
       {res::kSettingsKeyMissing, res::kSettingsBlockFailed}},
      {"payload vanished",
       [](MakeSendFileTest& t) { ::unlink((t.dir / "a.plt").c_str()); },
       {0, res::kJobFileError}},
      {"line feed in a file name",
       [](MakeSendFileTest& t) { t.AddDoc("b\n@PJL SET X=1.plt", "HPGL2"); },
       {res::kControlCharacterInValue}},
      {"escape in the owner",
       [](MakeSendFileTest& t) { t.job.SetOwnerName("o\x1b%-12345X"); },
       {res::kControlCharacterInValue}},
      {"tab in a settings value",
       [](MakeSendFileTest& t) {
         t.job.SetSettingsKind(0);
         t.Set("MediaType", "MediaType", "PLAIN\tX");
       },
       {res::kControlCharacterInValue}},
      {"no temporary folder",
       [](MakeSendFileTest& t) { ::setenv("TMPDIR", (t.dir / "none").c_str(), 1); },
       {res::kNoTempDirectory}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases altered the settings file, TMPDIR, the owner or the model, so each case starts
    // from a restored state.
    Reset();
    AddDoc("a.plt", "HPGL2");
    // Clearing the messages leaves only this case's ids to compare.
    ui.shown.clear();
    c.arrange(*this);
    EXPECT_EQ(Compose(), "");
    EXPECT_EQ(ui.Ids(), c.ids);
    EXPECT_TRUE(LeftoverJobFiles().empty());
  }
}

// The refusal message names the line prefix and the value. Control characters appear there as \x
// escapes, so CR LF reads as \x0D\x0A.
TEST_F(MakeSendFileTest, RefusedValueIsNamedInTheMessage) {
  AddDoc("a.plt", "HPGL2");
  job.SetOwnerName("Bob\r\n@PJL SET HOLD=STORE");
  EXPECT_EQ(Compose(), "");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].inserts,
            (std::vector<std::string>{"@PJL DEFAULT OWNER", "Bob\\x0D\\x0A@PJL SET HOLD=STORE"}));
}

// A missing key is reported with three inserts: the settings file path, its section and its key.
TEST_F(MakeSendFileTest, MissingSettingIsNamed) {
  job.SetSettingsKind(0);
  Remove("Label", "Label");
  AddDoc("a.plt", "HPGL2");
  EXPECT_EQ(Compose(), "");
  ASSERT_EQ(ui.Ids(), (std::vector<int>{res::kSettingsKeyMissing, res::kSettingsBlockFailed}));
  EXPECT_EQ(ui.shown[0].inserts, (std::vector<std::string>{settings, "Label", "Label"}));
}

// Double quotes in document file names are turned into apostrophes wherever those names are
// quoted: JOBNAME, FILENAME and REFERNAME.
TEST_F(MakeSendFileTest, DoubleQuotesInFileNamesBecomeApostrophes) {
  job.SetSecurityPrint(true);
  ctx.securityPrintSettings = {1, "alice", "1234", 0, ""};
  AddDoc("my \"quoted\" plan.plt", "HPGL2");
  AddDoc("p\"1.tif", "TIFF6", 2, 1);
  AddDoc("p\"2.tif", "TIFF6", 2, 2);
  std::string text = Compose();
  EXPECT_TRUE(HasLine(text, "@PJL SET JOBNAME = \"my 'quoted' plan.plt\"")) << text;
  EXPECT_TRUE(HasLine(text, "@PJL SET FILENAME = \"my 'quoted' plan.plt\""));
  EXPECT_TRUE(HasLine(text, "@PJL SET FILENAME = \"p'1.tif\""));
  EXPECT_TRUE(HasLine(text, "@PJL SET REFERNAME = \"p'2.tif\""));
  EXPECT_TRUE(LeftoverJobFiles().empty());
}

// Any other quoted value that holds a double quote refuses the job as a control character would.
// The message's first insert starts with the line it belongs to, and its second insert is the
// value with the quote.
TEST_F(MakeSendFileTest, DoubleQuoteInAnyOtherQuotedValueRefusesTheJob) {
  struct Case {
    std::function<void(MakeSendFileTest&)> arrange;
    const char* line;  // the line the message names
  };
  const Case cases[] = {
      {[](MakeSendFileTest& t) { t.job.SetOwnerName("say \"hi\""); }, "@PJL DEFAULT OWNER"},
      {[](MakeSendFileTest& t) { t.ctx.jobId = "A\"B"; }, "@PJL JOB NAME"},
      {[](MakeSendFileTest& t) {
         t.job.SetSecurityPrint(true);
         t.ctx.securityPrintSettings = {1, "al\"ice", "1234", 0, ""};
       },
       "@PJL SET USERNAME"},
      {[](MakeSendFileTest& t) {
         t.job.SetSecurityPrint(true);
         t.ctx.securityPrintSettings = {1, "alice", "1234", 1, "typed \"name\""};
       },
       "@PJL SET JOBNAME"},
      {[](MakeSendFileTest& t) {
         t.ctx.privatePrint = true;
         t.ctx.privatePrintSettings = {1, 1, kPrivatePrintUseStored, "o\"wner", "", ""};
       },
       "@PJL SET JOBATTR"},
      {[](MakeSendFileTest& t) {
         t.ctx.privatePrint = true;
         t.ctx.privatePrintSettings = {1, 0, kPrivatePrintUseStored, "", "", "id\"7"};
       },
       "@PJL SET JOBATTR"},
      {[](MakeSendFileTest& t) {
         t.job.SetSettingsKind(0);
         t.ctx.modelCode = "Others";
         t.Set("Stamp", "StampNumbering", "USER");
         t.Set("Stamp", "StampNumberingString", "No \"7\"");
       },
       "@PJL DEFAULT STAMPLABEL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Reset();
    // Reset does not touch the job id, private print or security print, and earlier cases change
    // them, so they are restored here.
    ctx.jobId = "0123456789ABCDEF0123456789ABCDEF";
    ctx.privatePrint = false;
    job.SetSecurityPrint(false);
    AddDoc("a.plt", "HPGL2");
    ui.shown.clear();
    c.arrange(*this);
    EXPECT_EQ(Compose(), "");
    ASSERT_EQ(ui.Ids(), std::vector<int>{res::kControlCharacterInValue});
    EXPECT_EQ(ui.shown[0].inserts[0].rfind(c.line, 0), 0u) << ui.shown[0].inserts[0];
    EXPECT_NE(ui.shown[0].inserts[1].find('"'), std::string::npos);
    EXPECT_TRUE(LeftoverJobFiles().empty());
  }
}

// sizeof raw minus 1 drops only the literal's terminating NUL, keeping the embedded \0 \1 \2
// bytes. The raw job must come out identical, with no PJL added.
TEST_F(MakeSendFileTest, RawJobIsCopiedUnchanged) {
  const char raw[] = "\x1b%-12345X@PJL\r\nfirmware bytes\0\1\2";
  std::string firmware(raw, sizeof raw - 1);
  AddDoc("fw.pjl", "PJL", 1, 0, firmware);
  std::string path = MakeRawSendFile(job, ctx);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(ReadFile(path), firmware);
  ::unlink(path.c_str());

  // Cancelling at the first poll also leaves no file for a raw job.
  ui.cancelAtPoll = 1;
  EXPECT_EQ(MakeRawSendFile(job, ctx), kComposeCancelled);
  EXPECT_TRUE(LeftoverJobFiles().empty());
}

// Two ids in a row must differ and each be 32 upper-case hexadecimal digits.
TEST(CreateJobIdTest, IsThirtyTwoUpperCaseHexDigitsAndNew) {
  std::string a = CreateJobId(), b = CreateJobId();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace qndv::test
