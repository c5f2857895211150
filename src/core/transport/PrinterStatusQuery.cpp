#include "core/transport/PrinterStatusQuery.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/model/ModelCodes.h"
#include "core/transport/ControlConnection.h"
#include "core/transport/FtpReply.h"
#include "core/transport/HostText.h"
#include "core/transport/ModelNameTable.h"

namespace qndv {

namespace {

// What we say. The status dialogue always logs in with this user word and password.
constexpr std::string_view kUserLine = "USER Dravelle\r\n";
constexpr std::string_view kPasswordLine = "PASS QZ\r\n";
constexpr std::string_view kStatusLine = "SS\r\n";
constexpr std::string_view kOptionsLine = "site OP\r\n";

// What the printer says.
constexpr std::string_view kStatusOpening = "211-";
constexpr std::string_view kStatusEnd = "211 Concluded";
constexpr std::string_view kStampOption = "STAMP";
constexpr std::string_view kPdfOption = "PS/PDF";
constexpr std::string_view kSoftwareLabel = "S/W Version    : ";
constexpr std::string_view kSecurityOn = "SecurityPrint : ON";
constexpr std::string_view kSecurityOff = "SecurityPrint : OFF";
constexpr std::string_view kUnknownCommand = "500";
constexpr size_t kFirmwareVersionLength = 9;

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// `part` and the line end after it: a last line "211 Concluded" is not over before its
// line end, which would otherwise arrive as the start of the next reply.
bool HoldsLine(std::string_view text, std::string_view part) {
  size_t at = text.find(part);
  return at != std::string_view::npos && text.find('\n', at) != std::string_view::npos;
}

// Any whole reply; what it says does not matter to us.
bool ReadReply(ControlConnection& printer) {
  printer.StartReply();
  while (!IsWholeReply(printer.Reply())) {
    if (printer.ReplyFull()) return printer.SkipRestOfReply();
    if (!printer.ReadPiece()) return false;
  }
  return true;
}

// <- "220 ..."
bool ReadGreeting(ControlConnection& printer) { return ReadReply(printer); }

// -> "USER Dravelle"  <- "331 ..."
// -> "PASS QZ"        <- "230 ..."
bool LogIn(ControlConnection& printer) {
  return printer.Send(kUserLine) && ReadReply(printer) && printer.Send(kPasswordLine) &&
         ReadReply(printer);
}

enum class StatusAnswer { kStatus, kNotOurFamily, kNoAnswer };

// Why the printer gave no answer: the connection's last wait tells.
QueryResult NoAnswer(const ControlConnection& printer) {
  switch (printer.LastEnd()) {
    case ControlConnection::End::kNotResolved:
      return QueryResult::kNotResolved;
    case ControlConnection::End::kRefused:
      return QueryResult::kRefused;
    case ControlConnection::End::kUnreachable:
      return QueryResult::kUnreachable;
    case ControlConnection::End::kCancelled:
      return QueryResult::kCancelled;
    default:
      return QueryResult::kNoAnswer;
  }
}

// -> "SS"
// <- "211-..." lines up to "211 Concluded": the status of a printer of our family.
// <- anything else: a printer we do not support.
StatusAnswer AskStatus(ControlConnection& printer) {
  if (!printer.Send(kStatusLine)) return StatusAnswer::kNoAnswer;
  printer.StartReply();
  for (;;) {
    if (!printer.ReadPiece()) return StatusAnswer::kNoAnswer;
    std::string_view reply = printer.Reply();
    // The reply is judged once its first line is whole: a first piece "21" is no refusal.
    if (!HasFirstLine(reply) && !printer.ReplyFull()) continue;
    if (!Holds(reply, kStatusOpening)) return StatusAnswer::kNotOurFamily;
    if (HoldsLine(reply, kStatusEnd) || printer.ReplyFull()) return StatusAnswer::kStatus;
  }
}

// The code name the status gives; nothing when an older model's status lacks the
// software version that decides whether we support it.
std::optional<std::string> ModelCodeOf(std::string_view status, int generationThreshold) {
  const ModelNameRow* row = FindModelRow(status);
  if (row == nullptr) return std::string(kUnknownFamilyModel);
  if (!row->code.empty()) return std::string(row->code);
  size_t label = status.find(kSoftwareLabel);
  if (label == std::string_view::npos) return std::nullopt;
  size_t digit = label + kSoftwareLabel.size();
  // A label at the very end of the text is followed by the buffer's zero byte.
  char leadingDigit = digit < status.size() ? status[digit] : '\0';
  return std::string(GenerationCode(leadingDigit, generationThreshold));
}

void ReadPdfOption(std::string_view status, PrinterInfo& info) {
  info.pdfCapable = Holds(status, kPdfOption);
  if (info.pdfCapable) info.pdfVersion = PdfVersionOf(info.modelCode);
}

// In this order: 1.0. to 2.9., 3.0., then 0.0. to 0.9.; the first one found anywhere in
// the status wins, wherever it stands.
const std::vector<std::string>& FirmwarePrefixes() {
  static const std::vector<std::string> prefixes = [] {
    std::vector<std::string> list;
    for (char major : {'1', '2'}) {
      for (char minor = '0'; minor <= '9'; ++minor) list.push_back({major, '.', minor, '.'});
    }
    list.push_back("3.0.");
    for (char minor = '0'; minor <= '9'; ++minor) list.push_back({'0', '.', minor, '.'});
    return list;
  }();
  return prefixes;
}

void ReadFirmwareVersion(std::string_view status, PrinterInfo& info) {
  for (const std::string& prefix : FirmwarePrefixes()) {
    size_t at = status.find(prefix);
    if (at != std::string_view::npos) {
      info.firmwareVersion = status.substr(at, kFirmwareVersionLength);
      return;
    }
  }
}

// -> "site OP"
// <- "211-..." lines with "SecurityPrint : ON" or "SecurityPrint : OFF", up to
//    "211 Concluded"
// <- "500 ...": the printer does not know the command, so it has no security print.
bool AskSecurityPrint(ControlConnection& printer, PrinterInfo& info) {
  if (!printer.Send(kOptionsLine)) return false;
  printer.StartReply();
  for (;;) {
    if (!printer.ReadPiece()) return false;
    std::string_view reply = printer.Reply();
    if (HasReplyCode(reply, kUnknownCommand)) {
      info.securityPrint = false;
      break;
    }
    if (HoldsLine(reply, kStatusEnd) || IsWholeReply(reply) || printer.ReplyFull()) break;
  }
  if (Holds(printer.Reply(), kSecurityOn)) {
    info.securityPrint = true;
  } else if (Holds(printer.Reply(), kSecurityOff)) {
    info.securityPrint = false;
  }
  return true;
}

}  // namespace

bool QueryPrinterStatus(const std::string& host, PrinterInfo& info, std::string* address,
                        const QueryOptions& options) {
  return RunStatusQuery(host, info, address, options) == QueryResult::kAnswered;
}

QueryResult RunStatusQuery(const std::string& hostText, PrinterInfo& info, std::string* address,
                           const QueryOptions& options) {
  // Refused before anything is resolved or sent.
  const HostText host = ReadHostText(hostText);
  if (host.kind == HostText::Kind::kInvalid) return QueryResult::kInvalidHost;
  if (host.kind == HostText::Kind::kPortGluedOn) return QueryResult::kPortGluedOn;
  if (options.port < 1 || options.port > 65535) return QueryResult::kBadPort;

  WaitLimits limits{WaitLimits::Clock::now() + options.timeLimit, options.cancel};
  ControlConnection printer(options.maxReplyWaits, limits);
  if (!printer.Connect(host.host, options.port, options.connectTimeoutMs, address)) {
    return NoAnswer(printer);
  }
  if (!ReadGreeting(printer) || !LogIn(printer)) return NoAnswer(printer);

  switch (AskStatus(printer)) {
    case StatusAnswer::kNoAnswer:
      return NoAnswer(printer);
    case StatusAnswer::kNotOurFamily:
      info.modelCode = kUnsupportedModel;
      info.pdfCapable = false;
      info.stampCapable = false;
      return QueryResult::kNotOurFamily;
    case StatusAnswer::kStatus:
      break;
  }
  const std::string status(printer.Reply());

  info.stampCapable = Holds(status, kStampOption);
  std::optional<std::string> model = ModelCodeOf(status, options.generationThreshold);
  if (!model) {
    info.modelCode = kUnsupportedModel;
    info.pdfCapable = false;
    return QueryResult::kUnsupportedModel;
  }
  info.modelCode = *model;
  info.resolutionDpi = IsLowResolutionReply(status) ? 400 : 600;
  ReadPdfOption(status, info);
  if (options.firmwareInstallMode && IsCurrentGeneration(info.modelCode)) {
    ReadFirmwareVersion(status, info);
  }

  if (AsksSecurityPrint(info.modelCode)) {
    // The rest of a status too long for the buffer is no answer to "site OP".
    if (!HoldsLine(status, kStatusEnd) && !printer.SkipRestOfReply()) return NoAnswer(printer);
    if (!AskSecurityPrint(printer, info)) return NoAnswer(printer);
  } else {
    info.securityPrint = true;
  }
  // No "QUIT": the printer needs none, the connection is simply shut down.
  printer.Close();
  return QueryResult::kAnswered;
}

}  // namespace qndv
