#pragma once

#include <string>

namespace qndv {

/// What the user gave as the printer.
struct HostText {
  enum class Kind {
    kHost,         ///< a name or address to resolve: `host`
    kInvalid,      ///< empty, or holds blanks or control bytes
    kPortGluedOn,  ///< "name:port" or "[v6]:port": `host` and `port` taken apart
  };
  Kind kind = Kind::kInvalid;
  std::string host;  ///< without brackets around an IPv6 address
  std::string port;  ///< the digits after the colon, for kPortGluedOn
};

/// Reads a printer's host as typed: a name, IPv4, IPv6 ("::1") or bracketed IPv6
/// ("[::1]", the form the status query reports). A port glued to it is not taken as a
/// port: the printer's FTP port is set in one place for every printer, and the caller
/// says so.
HostText ReadHostText(const std::string& text);

}  // namespace qndv
