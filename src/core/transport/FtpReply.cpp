#include "core/transport/FtpReply.h"

namespace qndv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "ddd-": the first line of a reply that goes on.
bool OpensMultiLineReply(std::string_view text) {
  return text.size() >= 4 && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[2]) &&
         text[3] == '-';
}

}  // namespace

bool HasFirstLine(std::string_view text) { return text.find('\n') != std::string_view::npos; }

bool IsWholeReply(std::string_view text) {
  size_t lineEnd = text.find('\n');
  if (lineEnd == std::string_view::npos) return false;
  if (!OpensMultiLineReply(text)) return true;
  // The last line starts with the same code and a blank, and ends with its line feed.
  std::string_view lastLineStart = text.substr(0, 3);
  for (size_t start = lineEnd + 1; start < text.size(); start = lineEnd + 1) {
    lineEnd = text.find('\n', start);
    if (lineEnd == std::string_view::npos) return false;
    std::string_view line = text.substr(start, lineEnd - start);
    if (line.size() >= 4 && line.substr(0, 3) == lastLineStart && line[3] == ' ') return true;
  }
  return false;
}

std::string LastLineMarker(std::string_view text) {
  if (!OpensMultiLineReply(text)) return {};
  return "\n" + std::string(text.substr(0, 3)) + " ";
}

bool HasReplyCode(std::string_view text, std::string_view code) {
  return text.substr(0, code.size()) == code &&
         (text.size() == code.size() || !IsDigit(text[code.size()]));
}

}  // namespace qndv
