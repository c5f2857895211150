/*
 * Turns a failed status query into a single error message for the user. Each failure kind chooses
 * its own message, filled in with the host as typed and, where it helps, the split host and port
 * or the configured FTP port. An answered or cancelled query shows nothing.
 */
#include "core/transport/QueryFailure.h"

#include "core/config/ResourceIds.h"
#include "core/transport/FtpPort.h"
#include "core/transport/HostText.h"
#include "core/ui/UserInterface.h"

namespace qndv {

void ReportQueryFailure(UserInterface& ui, QueryResult result, const std::string& host, int port) {
  auto show = [&](int id, const std::vector<std::string>& inserts) {
    ui.ShowMessage(id, MessageIcon::Error, inserts);
  };
  switch (result) {
    case QueryResult::kAnswered:
    case QueryResult::kCancelled:
      return;
    case QueryResult::kInvalidHost:
      return show(res::kUploadHostInvalid, {host});
    case QueryResult::kPortGluedOn: {
      const HostText parts = ReadHostText(host);
      // A host part containing a colon is treated as IPv6 and shown in brackets. For example,
      // "fe80::1" is shown as "[fe80::1]", while "printer1" stays as it is.
      const bool v6 = parts.host.find(':') != std::string::npos;
      return show(res::kPortGluedOn, {host, v6 ? "[" + parts.host + "]" : parts.host, parts.port});
    }
    case QueryResult::kBadPort:
      // This message shows the configured FTP port text, not the `port` argument.
      return show(res::kBadFtpPort, {FtpPortText()});
    case QueryResult::kNotResolved:
      return show(res::kHostNotResolved, {host});
    case QueryResult::kRefused:
      return show(res::kConnectionRefused, {host, std::to_string(port)});
    case QueryResult::kUnreachable:
      return show(res::kPrinterUnreachable, {host});
    case QueryResult::kNotOurFamily:
      return show(res::kNotAPrinterOfTheFamily, {host});
    case QueryResult::kUnsupportedModel:
      return show(res::kOlderModelUnsupported, {host});
    case QueryResult::kNoAnswer:
      return show(res::kPrinterNotAnswering, {host});
  }
}

}  // namespace qndv
