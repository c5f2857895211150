#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "core/transport/FtpPort.h"
#include "core/model/PrinterInfo.h"

namespace qndv {

/// The longest a whole status query (name look-up, connection, login, status, options)
/// may take, whatever the printer does.
inline constexpr std::chrono::seconds kStatusQueryTimeLimit{10};

/// How a status query ended.
enum class QueryResult {
  kAnswered,          ///< a printer of the family told its status
  kInvalidHost,       ///< the host is empty or holds blanks or control bytes
  kPortGluedOn,       ///< the host has ":port" at its end
  kBadPort,           ///< QNDV_FTP_PORT is set but is no port number
  kNotResolved,       ///< the name is not known
  kRefused,           ///< the connection was refused
  kUnreachable,       ///< nothing answered the connection in time
  kNotOurFamily,      ///< an FTP server answered, but "SS" got no "211-" status
  kUnsupportedModel,  ///< an older model whose status lacks its software version
  kNoAnswer,          ///< connected, then silent, hung up or too slow
  kCancelled,         ///< the cancel predicate said stop
};

/// What a status query needs besides the printer: two switches of the extension file,
/// which the caller reads, and how long the query may wait for the printer.
struct QueryOptions {
  /// [Version] 2nd: the lowest leading digit of the software version with which the
  /// older models (FenmarkR4, TAVRIN 40, FenmarkR350, KL310) count as "Firth2nd"; 0 when
  /// the key is missing.
  int generationThreshold = 0;
  /// [FWInst] FWInstMODE is non-zero: the firmware version of the current generation is
  /// read from the status reply.
  bool firmwareInstallMode = false;
  /// The printer's FTP port.
  int port = DefaultFtpPort();
  /// How long each address of the printer may take to accept the connection.
  int connectTimeoutMs = 3000;
  /// How many times 500 ms of silence one reply may take.
  int maxReplyWaits = 20;
  /// The bound on the whole query.
  std::chrono::milliseconds timeLimit = kStatusQueryTimeLimit;
  /// Asked between the slices of every wait (at least every 25 ms); true ends the query.
  /// The send driver passes the front end's PollCancel, which also keeps it alive.
  std::function<bool()> cancel;
};

/// Logs in on the FTP control connection of `host` (a name, IPv4 or IPv6 text), asks
/// the printer for its status and writes what it tells into `info`: model code name,
/// stamp and PostScript/PDF options, resolution, security print and, in firmware-install
/// mode, the firmware version. `address`, when given, receives the numeric address
/// connected to (IPv6 between "[" and "]"). Returns true when the printer answered as a
/// printer of the family does.
///
/// False, with `info` as it was, when `host` holds blanks or control bytes, does not
/// resolve, accepts on none of its addresses, stays silent or closes the connection.
/// False with modelCode "Others" when the printer does not answer the status request in
/// the family's way (pdfCapable and stampCapable false) or is an older model without a
/// software version in its reply (pdfCapable false). Not for two threads at once on
/// one `info`.
bool QueryPrinterStatus(const std::string& host, PrinterInfo& info, std::string* address,
                        const QueryOptions& options);

/// The same query, telling how it ended.
QueryResult RunStatusQuery(const std::string& host, PrinterInfo& info, std::string* address,
                           const QueryOptions& options);

}  // namespace qndv
