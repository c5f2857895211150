#pragma once

#include <string>
#include <vector>

#include "FakePrinter.h"
#include "core/model/PrinterInfo.h"
#include "core/transport/PrinterStatusQuery.h"

namespace qndv::test {

// What the query says to a printer, in order.
inline const std::string kLogInAndStatus = "USER Dravelle\r\nPASS QZ\r\nSS\r\n";
inline const std::string kAllCommands = kLogInAndStatus + "site OP\r\n";

/// A status reply of the family: "211-" lines up to "211 Concluded", with `lines`
/// (each ending in "\r\n") between.
inline std::string StatusReply(const std::string& lines) {
  return "211-Printer status\r\n" + lines + "211 Concluded\r\n";
}

/// The answer to "site OP" with security print on or off.
inline std::string OptionsReply(bool securityOn) {
  return std::string("211-Option settings\r\nSecurityPrint : ") + (securityOn ? "ON" : "OFF") +
         "\r\n211 Concluded\r\n";
}

/// A whole dialogue: greeting, login, then `status` and `options` as the printer says them.
inline std::vector<FakePrinter::Reply> Dialogue(
    FakePrinter::Reply status,
    FakePrinter::Reply options = FakePrinter::Text(OptionsReply(false))) {
  return {FakePrinter::Text("220 Printer ready\r\n"),
          FakePrinter::Text("331 Password required for Dravelle\r\n"),
          FakePrinter::Text("230 User Dravelle logged in\r\n"), std::move(status),
          std::move(options)};
}

/// What one query did.
struct QueryOutcome {
  bool ok = false;
  PrinterInfo info;
  std::string address;
  std::string transcript;  ///< every byte the printer received
};

/// Query options for a printer on `port` that give up quickly: a test never waits long.
inline QueryOptions TestOptions(int port) {
  QueryOptions options;
  options.port = port;
  options.connectTimeoutMs = 2000;
  options.maxReplyWaits = 2;
  return options;
}

/// Runs the query against `printer` at `host` and collects what it did.
inline QueryOutcome RunQuery(FakePrinter& printer, PrinterInfo before = {},
                             const std::string& host = "127.0.0.1", int generationThreshold = 0,
                             bool firmwareInstallMode = false) {
  QueryOptions options = TestOptions(printer.Port());
  options.generationThreshold = generationThreshold;
  options.firmwareInstallMode = firmwareInstallMode;
  QueryOutcome outcome;
  outcome.info = before;
  outcome.address = "untouched";
  outcome.ok = QueryPrinterStatus(host, outcome.info, &outcome.address, options);
  outcome.transcript = printer.Transcript();
  return outcome;
}

}  // namespace qndv::test
