/*
 * Checks that each way a status query can fail gives its own QueryResult, and that
 * ReportQueryFailure turns that result into exactly one message id. The table-driven test builds,
 * per case, either a FakePrinter running a scripted dialogue or a ClosedPort, lets the case adjust
 * the QueryOptions, runs RunStatusQuery, and reports the result through a FakeUserInterface. The
 * remaining tests check the three inserts shown for a port glued onto the host, that a bracketed
 * IPv6 host is queried and returned in bracketed form, and that the cancel callback ends the query
 * both while connecting and while waiting for a reply, with nothing shown.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "ClosedPort.h"
#include "FakePrinter.h"
#include "StatusDialogue.h"
#include "TestSupport.h"
#include "core/config/ResourceIds.h"
#include "core/transport/QueryFailure.h"

namespace qndv::test {
namespace {

// One byte after the other, each on its own, far longer than a query may take.
FakePrinter::Reply Trickle() {
  // The status header line goes out as a single piece, so the printer has plainly begun to answer;
  // only the remainder, a model line padded with 300 dots plus the closing line, is split into
  // one-byte pieces.
  std::vector<std::string> bytes{"211-Printer status\r\n"};
  const std::string rest = "Model : FenmarkR630 " + std::string(300, '.') + "\r\n211 Concluded\r\n";
  for (char c : rest) bytes.emplace_back(1, c);
  return FakePrinter::Pieces(bytes);
}

// One row of the table. The result and message are both checked, so each row pins down the query's
// verdict and the report chosen for it.
struct FailureCase {
  const char* what;
  std::string host;  ///< "" : 127.0.0.1 with the port of the printer below
  std::function<std::unique_ptr<FakePrinter>()> printer;  ///< null: a closed port
  // Runs after the options are built from the port, so it can override the port or the timeouts,
  // or switch the closed port to listening.
  std::function<void(ClosedPort&, QueryOptions&)> setUp;
  QueryResult result;
  int message;
};

// Each way a printer can fail to be asked is told apart, and only a printer that took
// the connection and then said nothing (or too little, too slowly) "did not answer".
TEST(QueryFailure, EachFailureIsNamedForWhatItIs) {
  // Returns a factory rather than a printer, so each case builds a fresh FakePrinter inside the
  // loop and its accept count starts at zero.
  auto dialogue = [](FakePrinter::Reply status) {
    return [status] { return std::make_unique<FakePrinter>(Dialogue(status)); };
  };
  const FailureCase cases[] = {
      {"name not known", "no-such-printer.invalid", nullptr, nullptr, QueryResult::kNotResolved,
       res::kHostNotResolved},
      {"connection refused", "", nullptr, nullptr, QueryResult::kRefused, res::kConnectionRefused},
      {"connection requests dropped", "", nullptr,
       [](ClosedPort& port, QueryOptions& o) {
         // With this port's queue full the connect attempt never completes, and the 300 ms connect
         // timeout keeps that wait short; the result must be kUnreachable, not kRefused.
         port.ListenWithFullQueue();
         o.connectTimeoutMs = 300;
       },
       QueryResult::kUnreachable, res::kPrinterUnreachable},
      {"an FTP server that is no printer", "",
       dialogue(FakePrinter::Text("500 Command \"SS\" not understood.\r\n")), nullptr,
       QueryResult::kNotOurFamily, res::kNotAPrinterOfTheFamily},
      {"port glued to the address", "127.0.0.1:2199", nullptr, nullptr, QueryResult::kPortGluedOn,
       res::kPortGluedOn},
      {"port glued to an IPv6 address", "[::1]:2199", nullptr, nullptr, QueryResult::kPortGluedOn,
       res::kPortGluedOn},
      {"a port that is no port", "", nullptr, [](ClosedPort&, QueryOptions& o) { o.port = 0; },
       QueryResult::kBadPort, res::kBadFtpPort},
      {"silent after the connection", "", dialogue(FakePrinter::Silence()), nullptr,
       QueryResult::kNoAnswer, res::kPrinterNotAnswering},
      {"a status that never ends", "", dialogue(Trickle()),
       [](ClosedPort&, QueryOptions& o) {
         // The wait count is raised so that it is not what ends the query; the one-second overall
         // limit runs out while bytes are still arriving, and that too must be reported as no
         // answer.
         o.maxReplyWaits = 1000;
         o.timeLimit = std::chrono::seconds(1);
       },
       QueryResult::kNoAnswer, res::kPrinterNotAnswering},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClosedPort closed;
    // A ClosedPort is made for every case, but its port is used only when the case has no printer.
    std::unique_ptr<FakePrinter> printer = c.printer ? c.printer() : nullptr;
    // The bracketed-IPv6 case and the glued-port cases are listed under the column for what the
    // case returns or does.
    QueryOptions options = TestOptions(printer ? printer->Port() : closed.Port());
    if (c.setUp) c.setUp(closed, options);
    // An empty host in the table means the loopback address.
    const std::string host = c.host.empty() ? "127.0.0.1" : c.host;
    PrinterInfo info;
    EXPECT_EQ(RunStatusQuery(host, info, nullptr, options), c.result);
    FakeUserInterface ui;
    // The report gets options.port after setUp, so the port-0 case reports the port that was
    // actually tried.
    ReportQueryFailure(ui, c.result, host, options.port);
    EXPECT_EQ(ui.Ids(), std::vector<int>{c.message});
    // Only cases that reached the fake printer over loopback check that it accepted exactly one
    // connection, for example the FTP server that rejects "SS": no second attempt is made.
    if (printer && c.host.empty()) {
      EXPECT_EQ(printer->Accepted(), 1);
    }
  }
}

TEST(QueryFailure, AGluedPortIsShownTakenApart) {
  FakeUserInterface ui;
  // The glued host is passed with port 21; the inserts come only from the host text.
  ReportQueryFailure(ui, QueryResult::kPortGluedOn, "[::1]:2199", 21);
  ASSERT_EQ(ui.shown.size(), 1u);
  // Inserts are the whole text, the host part with its brackets kept, and the port part.
  EXPECT_EQ(ui.shown[0].inserts, (std::vector<std::string>{"[::1]:2199", "[::1]", "2199"}));
}

TEST(QueryFailure, TheBracketedIpv6FormIsAcceptedAsAHost) {
  FakePrinter printer(Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR420\r\n"))), "::1");
  PrinterInfo info;
  std::string address;
  // The address out-parameter receives the host as written, brackets included; modelCode comes
  // from the model line of the reply.
  EXPECT_EQ(RunStatusQuery("[::1]", info, &address, TestOptions(printer.Port())),
            QueryResult::kAnswered);
  EXPECT_EQ(address, "[::1]");
  EXPECT_EQ(info.modelCode, "Cedar");
}

// Cancel is asked between the slices of every wait: while connecting and while the
// printer is silent, the query ends as cancelled.
TEST(QueryFailure, CancelEndsTheQueryInEveryWait) {
  // One pass blocks in the connect wait, the other in the reply wait.
  for (bool connecting : {true, false}) {
    SCOPED_TRACE(connecting ? "while connecting" : "while the printer is silent");
    ClosedPort dropping;
    std::optional<FakePrinter> silent;
    int port = 0;
    if (connecting) {
      dropping.ListenWithFullQueue();
      port = dropping.Port();
    } else {
      // The silent printer exists only in the second pass; either way `port` is the one that is
      // listening.
      port = silent.emplace(std::vector{FakePrinter::Silence()}).Port();
    }
    QueryOptions options = TestOptions(port);
    // Every limit is set far beyond the test's run time, so only the cancel callback can end the
    // query in time.
    options.connectTimeoutMs = 60000;
    options.maxReplyWaits = 1000;
    options.timeLimit = std::chrono::minutes(1);
    std::atomic<int> asked{0};
    // Cancel answers true from its sixth call on; more than five calls shows the wait kept polling
    // between slices until it did.
    options.cancel = [&] { return ++asked > 5; };
    PrinterInfo info;
    EXPECT_EQ(RunStatusQuery("127.0.0.1", info, nullptr, options), QueryResult::kCancelled);
    EXPECT_GT(asked.load(), 5);
    FakeUserInterface ui;
    ReportQueryFailure(ui, QueryResult::kCancelled, "127.0.0.1", port);
    // A cancelled query shows no message at all.
    EXPECT_TRUE(ui.shown.empty());
  }
}

}  // namespace
}  // namespace qndv::test
