#pragma once

#include <netdb.h>

#include <string>

#include "core/transport/WaitLimits.h"

namespace qndv {

/// Why no address accepted the connection.
enum class ConnectFailure {
  kNone,
  kRefused,      ///< every address refused: something is there, but not on this port
  kUnreachable,  ///< an address did not answer in time or has no route
  kCancelled,    ///< the user stopped the wait
  kTimedOut,     ///< the whole dialogue's time ran out
};

/// Connects a stream socket to the first of `addresses` (a getaddrinfo list, tried in
/// its order) that accepts within `timeoutMs` and before `limits` end the wait; the
/// sockets that fail are closed. Returns the connected socket, in blocking mode, or -1
/// with `failure` saying why. `numeric`, when given, receives the address connected
/// to: dotted IPv4, or IPv6 between "[" and "]".
int ConnectFirstAddress(const addrinfo* addresses, int timeoutMs, const WaitLimits& limits,
                        std::string* numeric, ConnectFailure& failure);

}  // namespace qndv
