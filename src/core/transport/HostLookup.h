#pragma once

#include <netdb.h>

#include <memory>
#include <string>

#include "core/transport/WaitLimits.h"

namespace qndv {

using AddressList = std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>;

/// How a look-up ended.
enum class LookupResult { kFound, kNotFound, kCancelled, kTimedOut };

/// Resolves `host` (a name, IPv4 or IPv6 text) for stream sockets on `port`, any address
/// family. A name server that is slow to answer cannot hold us past `limits`: the look-up
/// runs on a thread of its own, which is left to finish by itself when we give up.
LookupResult LookUpHost(const std::string& host, int port, const WaitLimits& limits,
                        AddressList& addresses);

}  // namespace qndv
