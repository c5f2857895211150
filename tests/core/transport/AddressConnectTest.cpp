/*
 * Tests ConnectFirstAddress, which walks an addrinfo list and connects to the first address that
 * accepts. Each case sets up two loopback endpoints, each either a fake printer that accepts or a
 * bound port that refuses. It resolves each endpoint to its own one-entry list and chains the two
 * lists so that the walk sees both. It then checks the descriptor, the numeric address written out
 * (IPv6 in brackets), the failure kind, and that only the chosen printer saw a connection.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "ClosedPort.h"
#include "FakePrinter.h"
#include "core/transport/AddressConnect.h"

namespace qndv::test {
namespace {

// One resolved loopback address with its port.
std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> Resolve(const char* address, int port) {
  // The numeric flags keep getaddrinfo from doing any name or service lookup. When it fails, the
  // returned pointer holds null, which the caller asserts against.
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  addrinfo* list = nullptr;
  if (::getaddrinfo(address, std::to_string(port).c_str(), &hints, &list) != 0) list = nullptr;
  return {list, ::freeaddrinfo};
}

// Two addresses of one printer, as a name with several addresses resolves to.
struct Target {
  const char* address;
  bool accepts;
};

TEST(ConnectFirstAddress, TheFirstAddressThatAcceptsIsUsed) {
  struct Case {
    Target first;
    Target second;
    const char* connectedTo;  // nullptr: none
  };
  const Case cases[] = {
      {{"::1", false}, {"127.0.0.1", true}, "127.0.0.1"},
      {{"127.0.0.1", false}, {"::1", true}, "[::1]"},
      {{"127.0.0.1", true}, {"::1", true}, "127.0.0.1"},
      {{"::1", false}, {"127.0.0.1", false}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first.address) + " then " + c.second.address);
    // Each slot holds either an accepting printer or a refusing port, depending on the case, and
    // neither is built until it is chosen.
    std::optional<FakePrinter> printers[2];
    std::optional<ClosedPort> closed[2];
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> lists[2] = {{nullptr, ::freeaddrinfo},
                                                                     {nullptr, ::freeaddrinfo}};
    const Target* targets[2] = {&c.first, &c.second};
    for (int i = 0; i < 2; ++i) {
      int port = 0;
      if (targets[i]->accepts) {
        port = printers[i].emplace(std::vector<FakePrinter::Reply>{}, targets[i]->address).Port();
      } else {
        port = closed[i].emplace(targets[i]->address).Port();
      }
      lists[i] = Resolve(targets[i]->address, port);
      ASSERT_NE(lists[i], nullptr);
    }
    // Chains the second list after the first for the call and unlinks it right after. Each
    // unique_ptr frees its own list, and freeaddrinfo on the first list would otherwise also free
    // the second.
    lists[0]->ai_next = lists[1].get();
    std::string numeric = "untouched";
    // Both outputs are preset to values the call must change. When no address accepts, numeric
    // stays untouched and failure becomes kRefused.
    ConnectFailure failure = ConnectFailure::kTimedOut;
    int fd = ConnectFirstAddress(lists[0].get(), 2000, WaitLimits{}, &numeric, failure);
    lists[0]->ai_next = nullptr;
    if (c.connectedTo == nullptr) {
      EXPECT_EQ(fd, -1);
      EXPECT_EQ(numeric, "untouched");
      EXPECT_EQ(failure, ConnectFailure::kRefused);
      continue;
    }
    EXPECT_EQ(failure, ConnectFailure::kNone);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(numeric, c.connectedTo);
    ::close(fd);
    // Only the address connected to saw a connection.
    int used = c.first.accepts ? 0 : 1;
    printers[used]->Transcript();
    EXPECT_EQ(printers[used]->Accepted(), 1);
    if (printers[1 - used]) {
      EXPECT_EQ(printers[1 - used]->Accepted(), 0);
    }
  }
}

}  // namespace
}  // namespace qndv::test
