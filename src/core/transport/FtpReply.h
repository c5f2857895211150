#pragma once

#include <string>
#include <string_view>

namespace qndv {

// The shape of the printer's FTP replies. A reply is one line "ddd text", or several
// lines from "ddd-text" to a last line "ddd text" with the same code. Pieces of a reply
// arrive as the network delivers them, so these tell when a reply is all there.

/// True when `text` holds its first line complete, up to its line feed.
bool HasFirstLine(std::string_view text);

/// True when `text` holds a whole reply: its one line, or every line up to the line
/// feed of the last line of a multi-line reply. A first line without a code counts as a
/// one-line reply, so a printer with an unusual greeting is still heard to the end.
bool IsWholeReply(std::string_view text);

/// What begins the last line of the reply that `text` begins: "\nddd " for a multi-line
/// reply "ddd-", "" for a one-line reply, whose first line is its last.
std::string LastLineMarker(std::string_view text);

/// True when the reply's code is `code` ("500").
bool HasReplyCode(std::string_view text, std::string_view code);

}  // namespace qndv
