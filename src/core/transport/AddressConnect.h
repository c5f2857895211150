#pragma once

#include <netdb.h>

#include <string>

namespace qndv {

/// Connects a stream socket to the first of `addresses` (a getaddrinfo list, tried in
/// its order) that accepts within `timeoutMs`; the sockets that fail are closed. Returns
/// the connected socket, in blocking mode, or -1 when no address accepts. `numeric`, when
/// given, receives the address connected to: dotted IPv4, or IPv6 between "[" and "]".
int ConnectFirstAddress(const addrinfo* addresses, int timeoutMs, std::string* numeric);

}  // namespace qndv
