/*
 * Tests how a printer status query fills PrinterInfo from a scripted fake printer that logs in,
 * asks for status and sometimes sends "site OP". The query sets the model code, resolution, PDF
 * and stamp options, firmware version and security print. Each test builds a FakePrinter from an
 * ordered list of replies, usually through Dialogue and StatusReply, and runs RunQuery. It then
 * checks the outcome's ok flag, the info, the returned address and the transcript of commands
 * sent. Failure cases seed PrinterInfo with "before" values to show which fields a failed or
 * partial query resets and which it keeps.
 */
#include <gtest/gtest.h>
#include <netdb.h>

#include "ClosedPort.h"
#include "FakePrinter.h"
#include "StatusDialogue.h"
#include "core/transport/AddressConnect.h"
#include "core/transport/PrinterStatusQuery.h"

namespace qndv::test {
namespace {

using Reply = FakePrinter::Reply;

// A printer whose status reply holds `lines`, and which answers "site OP" with
// security print off.
QueryOutcome Ask(const std::string& lines, int threshold = 0, PrinterInfo before = {},
                 bool firmwareInstallMode = false) {
  FakePrinter printer(Dialogue(FakePrinter::Text(StatusReply(lines))));
  return RunQuery(printer, before, "127.0.0.1", threshold, firmwareInstallMode);
}

TEST(PrinterStatusQuery, TheStatusReplyNamesTheModel) {
  struct Case {
    const char* lines;
    int threshold;
    const char* code;
    bool asked;  // "site OP" was sent
  };
  // The last five cases are the older models, whose code depends on the software version. "2.0.1"
  // against threshold 2 gives 2 >= 2, so Firth2nd. "1.9.9" against 2 gives Others. "0.5.0" against
  // 0 gives Firth2nd. KL310 with "2.5.0" against 3 gives Others. Cedar with threshold 9 stays
  // Cedar, so the threshold never touches the newer models.
  const Case cases[] = {
      {"Model : FenmarkR610\r\n", 0, "Elder", true},
      {"Model : TAVRIN 610\r\n", 0, "Elder", true},
      // FenmarkR220 holds FenmarkR2, FenmarkR410 holds FenmarkR4: the longer name wins.
      {"Model : FenmarkR220\r\n", 0, "Alder", false},
      {"Model : Tavrin Broadsheet 880\r\n", 0, "Alder", false},
      {"Model : FenmarkR2\r\n", 0, "Gorse", true},
      {"Model : TAVRIN 220\r\n", 0, "Gorse", true},
      {"Model : FenmarkR420\r\n", 0, "Cedar", false},
      {"Model : FenmarkR410\r\nS/W Version    : 1.0.0\r\n", 9, "Cedar", false},
      {"Model : FenmarkR150\r\n", 0, "Damson", true},
      {"Model : FenmarkR630\r\n", 0, "Birch", true},
      {"Model : FenmarkK50\r\n", 0, "Hazel", true},
      {"Model : Tavrin Broadsheet IJ 70\r\n", 0, "Hazel", true},
      {"Model : Plotmaster 9000\r\n", 0, "Hazel", true},
      // The older models: the leading digit of the software version against the threshold.
      {"Model : FenmarkR4\r\nS/W Version    : 2.0.1\r\n", 2, "Firth2nd", true},
      {"Model : FenmarkR4\r\nS/W Version    : 1.9.9\r\n", 2, "Others", true},
      {"Model : TAVRIN 40\r\nS/W Version    : 0.5.0\r\n", 0, "Firth2nd", true},
      {"Model : FenmarkR350\r\nS/W Version    : 3.1.0\r\n", 3, "Firth2nd", true},
      {"Model : KL310\r\nS/W Version    : 2.5.0\r\n", 3, "Others", true},
  };
  // Ask builds a fresh FakePrinter for every case, so one case's transcript never carries into the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    QueryOutcome q = Ask(c.lines, c.threshold);
    EXPECT_TRUE(q.ok);
    EXPECT_EQ(q.info.modelCode, c.code);
    // For a numeric IPv4 host, the address given back is the host text unchanged.
    EXPECT_EQ(q.address, "127.0.0.1");
    // No QUIT: the query simply ends the connection.
    EXPECT_EQ(q.transcript, c.asked ? kAllCommands : kLogInAndStatus);
    // Cedar and Alder have security print without being asked; the others said OFF.
    EXPECT_EQ(q.info.securityPrint, !c.asked);
  }
}

TEST(PrinterStatusQuery, AnOlderModelWithoutItsSoftwareVersionIsNotSupported) {
  // The label is "S/W Version", four blanks, a colon and one blank; nothing else will do.
  for (const char* lines : {"Model : KL310\r\n", "Model : FenmarkR4\r\nS/W Version : 2.0.1\r\n"}) {
    SCOPED_TRACE(lines);
    // The before values are there to be overwritten or kept. The expected modelCode is reset to
    // Others and pdfCapable is cleared despite the PS/PDF option line. Security print and the
    // resolution keep their earlier values.
    PrinterInfo before;
    before.pdfCapable = true;
    before.securityPrint = true;
    before.resolutionDpi = 400;
    QueryOutcome q = Ask(std::string(lines) + "Option : PS/PDF\r\n", 0, before);
    EXPECT_FALSE(q.ok);
    EXPECT_EQ(q.info.modelCode, "Others");
    EXPECT_FALSE(q.info.pdfCapable);
    EXPECT_TRUE(q.info.securityPrint);
    EXPECT_EQ(q.info.resolutionDpi, 400);
    EXPECT_EQ(q.transcript, kLogInAndStatus);
  }
}

TEST(PrinterStatusQuery, APrinterOutsideTheFamilyIsOthers) {
  for (const char* status : {"500 'SS': command not understood.\r\n", "211 Status follows\r\n",
                             "202 Command not implemented.\r\n"}) {
    SCOPED_TRACE(status);
    PrinterInfo before;
    before.modelCode = "Birch";
    before.pdfCapable = true;
    before.stampCapable = true;
    FakePrinter printer(Dialogue(FakePrinter::Text(status)));
    QueryOutcome q = RunQuery(printer, before);
    EXPECT_FALSE(q.ok);
    EXPECT_EQ(q.info.modelCode, "Others");
    EXPECT_FALSE(q.info.pdfCapable);
    EXPECT_FALSE(q.info.stampCapable);
    EXPECT_EQ(q.transcript, kLogInAndStatus);
  }
}

TEST(PrinterStatusQuery, ResolutionFollowsTheModelOrTheEngine) {
  struct Case {
    const char* lines;
    int dpi;
  };
  // Elder and Birch always get 400 dpi. Damson gets 400 only with "Engine : Norvale", and
  // otherwise 600, like Alder.
  const Case cases[] = {
      {"Model : FenmarkR610\r\n", 400}, {"Model : TAVRIN 610\r\n", 400},
      {"Model : FenmarkR630\r\n", 400}, {"Model : FenmarkR150\r\nEngine : Norvale\r\n", 400},
      {"Model : FenmarkR150\r\n", 600}, {"Model : FenmarkR220\r\n", 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    PrinterInfo before;
    // Before holds the opposite resolution, so a query that left the field alone would fail the
    // check.
    before.resolutionDpi = c.dpi == 400 ? 600 : 400;
    QueryOutcome q = Ask(c.lines, 0, before);
    EXPECT_TRUE(q.ok);
    EXPECT_EQ(q.info.resolutionDpi, c.dpi);
  }
}

TEST(PrinterStatusQuery, PdfOptionAndVersionFollowTheModel) {
  struct Case {
    const char* lines;
    bool pdfCapable;
    const char* pdfVersion;
  };
  // The PDF version comes from the model code: Birch and Alder get 1.7, Cedar gets 1.6, Damson and
  // Hazel get 1.3.
  const Case cases[] = {
      {"Model : FenmarkR630\r\nOption : PS/PDF\r\n", true, "1.7"},
      {"Model : FenmarkR220\r\nOption : PS/PDF\r\n", true, "1.7"},
      {"Model : FenmarkR410\r\nOption : PS/PDF\r\n", true, "1.6"},
      {"Model : FenmarkR150\r\nOption : PS/PDF\r\n", true, "1.3"},
      {"Model : FenmarkK50\r\nOption : PS/PDF\r\n", true, "1.3"},
      // Without the option the version stays as it was.
      {"Model : FenmarkR630\r\nOption : PS\r\n", false, "as before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    PrinterInfo before;
    // PdfCapable starts flipped, so each case proves the query writes the flag rather than keeping
    // it.
    before.pdfCapable = !c.pdfCapable;
    before.pdfVersion = "as before";
    QueryOutcome q = Ask(c.lines, 0, before);
    EXPECT_TRUE(q.ok);
    EXPECT_EQ(q.info.pdfCapable, c.pdfCapable);
    EXPECT_EQ(q.info.pdfVersion, c.pdfVersion);
  }
}

TEST(PrinterStatusQuery, StampOptionIsTheWordStamp) {
  for (bool stamp : {true, false}) {
    PrinterInfo before;
    // As above, the stamp flag starts opposite to the expected result.
    before.stampCapable = !stamp;
    QueryOutcome q = Ask(
        std::string("Model : FenmarkR630\r\n") + (stamp ? "Option : STAMP\r\n" : ""), 0, before);
    EXPECT_TRUE(q.ok);
    EXPECT_EQ(q.info.stampCapable, stamp);
  }
}

TEST(PrinterStatusQuery, FirmwareVersionIsReadInFirmwareInstallModeOnly) {
  struct Case {
    const char* lines;
    bool firmwareInstallMode;
    const char* version;
  };
  const Case cases[] = {
      {"Model : FenmarkR630\r\nF/W Version    : 2.3.4.5678\r\n", true, "2.3.4.567"},
      {"Model : FenmarkR630\r\nF/W Version    : 2.3.4.5678\r\n", false, "as before"},
      // Only the current generation (Cedar, Birch, Alder) tells its firmware version.
      {"Model : FenmarkR150\r\nF/W Version    : 2.3.4.5678\r\n", true, "as before"},
      {"Model : FenmarkR420\r\nF/W Version    : 3.0.1.0001\r\n", true, "3.0.1.000"},
      // Released versions are looked for before 0.x, wherever they stand.
      {"Model : FenmarkR220\r\nBoot : 0.9.1.0000\r\nF/W Version    : 1.2.0.0001\r\n", true,
       "1.2.0.000"},
      {"Model : FenmarkR220\r\nF/W Version    : 0.9.1.0000\r\n", true, "0.9.1.000"},
      {"Model : FenmarkR630\r\nF/W Version    : none\r\n", true, "as before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    PrinterInfo before;
    before.firmwareVersion = "as before";
    QueryOutcome q = Ask(c.lines, 0, before, c.firmwareInstallMode);
    EXPECT_TRUE(q.ok);
    EXPECT_EQ(q.info.firmwareVersion, c.version);
  }
}

TEST(PrinterStatusQuery, SecurityPrintIsAskedWithSiteOp) {
  struct Case {
    const char* options;
    bool before;
    bool after;
  };
  // The first reply is the status; the second, c.options, is the answer to "site OP". Only the ON
  // and OFF words and a 500 refusal change securityPrint.
  const Case cases[] = {
      {"211-Option settings\r\nSecurityPrint : ON\r\n211 Concluded\r\n", false, true},
      {"211-Option settings\r\nSecurityPrint : OFF\r\n211 Concluded\r\n", true, false},
      // A printer that does not know the command has no security print.
      {"500 'SITE OP': command not understood.\r\n", true, false},
      // Neither word: as it was.
      {"211-Option settings\r\nStamp : ON\r\n211 Concluded\r\n", true, true},
      {"211-Option settings\r\nStamp : ON\r\n211 Concluded\r\n", false, false},
      // Another refusal ends the answer too, and says nothing about security print.
      {"502 Command not implemented.\r\n", true, true},
      // "500" inside a line is no refusal.
      {"211-Option settings\r\nSheets : 1500\r\n211 Concluded\r\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    PrinterInfo before;
    before.securityPrint = c.before;
    FakePrinter printer(Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR150\r\n")),
                                 FakePrinter::Text(c.options)));
    QueryOutcome q = RunQuery(printer, before);
    EXPECT_TRUE(q.ok);
    EXPECT_EQ(q.info.securityPrint, c.after);
    EXPECT_EQ(q.transcript, kAllCommands);
  }
}

TEST(PrinterStatusQuery, RepliesInPiecesAreGatheredUntilTheyAreWhole) {
  // Every reply arrives split across several sends. A reply counts as whole only after its last
  // line, code then blank, ends in CRLF. For example, "220-Printer ready" is followed by "220
  // Welcome", and "23" is completed by "0 Logged in\r\n".
  FakePrinter printer({
      FakePrinter::Pieces({"220-Printer", " ready\r\n", "220 Welcome\r\n"}),
      FakePrinter::Pieces({"331 Password ", "required\r\n"}),
      FakePrinter::Pieces({"23", "0 Logged in\r\n"}),
      // Even the first bytes "21" alone are no refusal; the status ends with "211 Concluded".
      FakePrinter::Pieces({"21", "1-Printer status\r\nModel : FenmarkR6",
                           "30\r\nOption : PS/PDF STAMP\r\n211 Concl", "uded", "\r\n"}),
      FakePrinter::Pieces({"211-Option settings\r\nSecurityPrint : O", "N\r\n211 Concluded\r\n"}),
  });
  QueryOutcome q = RunQuery(printer);
  EXPECT_TRUE(q.ok);
  EXPECT_EQ(q.info.modelCode, "Birch");
  EXPECT_TRUE(q.info.pdfCapable);
  EXPECT_TRUE(q.info.stampCapable);
  EXPECT_TRUE(q.info.securityPrint);
  EXPECT_EQ(q.transcript, kAllCommands);
}

TEST(PrinterStatusQuery, APrinterThatFallsSilentOrHangsUpIsNotAnswering) {
  const std::string birch = StatusReply("Model : FenmarkR630\r\n");
  struct Case {
    const char* what;
    std::vector<Reply> script;
    // Whether the status reply was complete before the failure. When it was, modelCode is already
    // Birch even though ok is false.
    bool statusRead;
  };
  const Case cases[] = {
      {"silent from the start", {FakePrinter::Silence()}, false},
      {"hangs up at once", {FakePrinter::Close()}, false},
      {"silent after USER", {FakePrinter::Text("220 Ready\r\n"), FakePrinter::Silence()}, false},
      {"half a greeting", {FakePrinter::Text("220 Rea")}, false},
      {"hangs up after PASS",
       {FakePrinter::Text("220 Ready\r\n"), FakePrinter::Text("331 Password\r\n"),
        FakePrinter::Close()},
       false},
      {"status never concluded",
       Dialogue(FakePrinter::Text("211-Printer status\r\nModel : FenmarkR630\r\n")), false},
      {"hangs up in the status", Dialogue(Reply{{"211-Printer status\r\n"}, true}), false},
      {"silent after site OP", Dialogue(FakePrinter::Text(birch), FakePrinter::Silence()), true},
      {"hangs up in the options",
       Dialogue(FakePrinter::Text(birch), Reply{{"211-Option settings\r\n"}, true}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrinterInfo before;
    before.modelCode = "as before";
    // The "before" model code shows that a failure before the status is read leaves the field
    // untouched.
    FakePrinter printer(c.script);
    QueryOutcome q = RunQuery(printer, before);
    EXPECT_FALSE(q.ok);
    EXPECT_EQ(q.info.modelCode, c.statusRead ? "Birch" : "as before");
  }
}

// Filler lines that take `bytes` bytes or a little more.
std::string Filler(size_t bytes) {
  std::string lines;
  for (int n = 0; lines.size() < bytes; ++n) {
    lines += "Counter " + std::to_string(n) + " : " + std::string(50, '0' + n % 10) + "\r\n";
  }
  return lines;
}

TEST(PrinterStatusQuery, AReplyLongerThanTheBufferIsReadAsFarAsItGoes) {
  // The PS/PDF option comes after the first 2048 bytes: it is not seen. The rest of the
  // status is not taken for the answer to "site OP".
  FakePrinter printer(
      Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR630\r\nOption : STAMP\r\n" +
                                             Filler(3000) + "Option : PS/PDF\r\n")),
               FakePrinter::Text(OptionsReply(true))));
  // OptionsReply(true) turns security print on. The expected true shows that the status bytes past
  // the buffer were discarded, not read as the "site OP" answer.
  QueryOutcome q = RunQuery(printer);
  EXPECT_TRUE(q.ok);
  EXPECT_EQ(q.info.modelCode, "Birch");
  EXPECT_TRUE(q.info.stampCapable);
  EXPECT_FALSE(q.info.pdfCapable);
  EXPECT_TRUE(q.info.securityPrint);
  EXPECT_EQ(q.transcript, kAllCommands);
}

TEST(PrinterStatusQuery, OverlongGreetingAndOptionsDoNotOverflow) {
  PrinterInfo before;
  before.securityPrint = true;
  FakePrinter printer({
      // Both fill the buffer; what is left of them is no answer to USER.
      FakePrinter::Text("220-" + std::string(2100, 'g') + "\r\n220 Ready\r\n"),
      FakePrinter::Text("331 " + std::string(2100, 'p') + "\r\n"),
      FakePrinter::Text("230 Logged in\r\n"),
      FakePrinter::Text(StatusReply("Model : FenmarkR150\r\n")),
      // The answer fills the buffer before it says anything: security print as it was.
      FakePrinter::Text("211-Option settings\r\n" + Filler(5000) + "SecurityPrint : OFF\r\n" +
                        "211 Concluded\r\n"),
  });
  // The greeting and the 331 reply overflow the buffer, yet the login still succeeds. The option
  // answer's OFF line lies past the buffer, so security print keeps its before value of true.
  QueryOutcome q = RunQuery(printer, before);
  EXPECT_TRUE(q.ok);
  EXPECT_EQ(q.info.modelCode, "Damson");
  EXPECT_TRUE(q.info.securityPrint);
}

TEST(PrinterStatusQuery, AnIpv6AddressComesBackInBrackets) {
  // The fake printer listens on the IPv6 loopback. Cedar gets no "site OP", hence the shorter
  // transcript.
  FakePrinter printer(Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR420\r\n"))), "::1");
  QueryOutcome q = RunQuery(printer, {}, "::1");
  EXPECT_TRUE(q.ok);
  EXPECT_EQ(q.info.modelCode, "Cedar");
  EXPECT_EQ(q.address, "[::1]");
  EXPECT_EQ(q.transcript, kLogInAndStatus);
}

// The numeric text of the last address "localhost" resolves to, as the query gives it.
std::string LastLocalhostAddress() {
  // Port "21" and SOCK_STREAM keep one entry per address family in the result list.
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  // An empty result makes the caller's ASSERT stop the test when localhost cannot be resolved.
  if (::getaddrinfo("localhost", "21", &hints, &list) != 0) return {};
  const addrinfo* last = list;
  while (last->ai_next != nullptr) last = last->ai_next;
  char text[NI_MAXHOST] = "";
  ::getnameinfo(last->ai_addr, last->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  // The family is read before freeaddrinfo because last points into the list being freed.
  bool v6 = last->ai_family == AF_INET6;
  ::freeaddrinfo(list);
  // Brackets around IPv6 match how the query reports an address.
  return v6 ? std::string("[") + text + "]" : text;
}

TEST(PrinterStatusQuery, ANameConnectsToItsFirstAddressThatAccepts) {
  // The printer listens on the last of localhost's addresses only; where localhost has
  // more than one, the others refuse first.
  std::string last = LastLocalhostAddress();
  ASSERT_FALSE(last.empty());
  // Strips the brackets so the fake printer gets the bare numeric address to listen on.
  std::string bare = last[0] == '[' ? last.substr(1, last.size() - 2) : last;
  FakePrinter printer(Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR630\r\n"))), bare);
  QueryOutcome q = RunQuery(printer, {}, "localhost");
  EXPECT_TRUE(q.ok);
  EXPECT_EQ(q.address, last);
  EXPECT_EQ(q.info.modelCode, "Birch");
}

TEST(PrinterStatusQuery, ARefusedConnectionIsNoAnswer) {
  ClosedPort closed;
  PrinterInfo before;
  before.modelCode = "as before";
  std::string address = "untouched";
  // TestOptions aims the query at the closed port. The call fails and must leave both outputs
  // exactly as they were.
  EXPECT_FALSE(QueryPrinterStatus("127.0.0.1", before, &address, TestOptions(closed.Port())));
  EXPECT_EQ(before.modelCode, "as before");
  EXPECT_EQ(address, "untouched");
}

TEST(PrinterStatusQuery, AHostWithBlanksOrControlBytesIsRefusedUnasked) {
  FakePrinter printer(Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR630\r\n"))));
  // The hosts carry a leading or trailing blank, an embedded CRLF with a second command, a tab,
  // DEL, an embedded NUL, or nothing at all. The explicit length 11 keeps the NUL inside the
  // string.
  for (std::string host :
       {std::string("127.0.0.1 "), std::string(" 127.0.0.1"), std::string("127.0.0.1\r\nSITE EXEC"),
        std::string("127.0.0.1\t"), std::string("127.0.0.1\x7f"), std::string("127.0.0\0.1", 11),
        std::string()}) {
    SCOPED_TRACE(host);
    PrinterInfo info;
    std::string address = "untouched";
    EXPECT_FALSE(QueryPrinterStatus(host, info, &address, TestOptions(printer.Port())));
    EXPECT_EQ(address, "untouched");
  }
  // No host was even connected to, so every refusal happened before any connection.
  EXPECT_EQ(printer.Accepted(), 0);
}

}  // namespace
}  // namespace qndv::test
