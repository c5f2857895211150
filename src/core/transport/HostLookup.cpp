/*
 * Resolves a host on a detached thread while the caller waits in short slices, asking for
 * cancellation and checking the deadline between slices. Both sides share one Lookup block through
 * a shared_ptr, and its mutex guards the flags and the result. A caller that gives up marks the
 * block abandoned and returns at once; the thread then frees whatever it resolved. Otherwise the
 * address list passes to the caller's AddressList.
 */
#include "core/transport/HostLookup.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qndv {

namespace {

// What the look-up thread and the waiting caller share; whoever is last frees it.
struct Lookup {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool abandoned = false;
  int error = 0;
  addrinfo* addresses = nullptr;
};

void Run(const std::shared_ptr<Lookup>& lookup, const std::string& host,
         const std::string& service) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  // getaddrinfo runs before the lock is taken, so a slow name server never holds up the waiting
  // caller.
  const int error = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
  std::lock_guard<std::mutex> lock(lookup->mutex);
  if (lookup->abandoned) {
    if (found != nullptr) ::freeaddrinfo(found);
  } else {
    lookup->error = error;
    lookup->addresses = error == 0 ? found : nullptr;
  }
  lookup->finished = true;
  lookup->done.notify_all();
}

}  // namespace

LookupResult LookUpHost(const std::string& host, int port, const WaitLimits& limits,
                        AddressList& addresses) {
  auto lookup = std::make_shared<Lookup>();
  std::thread(Run, lookup, host, std::to_string(port)).detach();
  std::unique_lock<std::mutex> lock(lookup->mutex);
  for (;;) {
    lookup->done.wait_for(lock, std::chrono::milliseconds(limits.SliceMs()),
                          [&] { return lookup->finished; });
    if (lookup->finished) break;
    // Cancelled is asked with the lock released so that the thread can finish meanwhile. A result
    // arriving in that gap is caught by the second check of finished.
    lock.unlock();
    const bool cancelled = limits.Cancelled();
    lock.lock();
    if (lookup->finished) break;
    if (cancelled || limits.Expired()) {
      // Set under the lock, so the thread either sees it and frees its own result, or has already
      // finished and we broke out above.
      lookup->abandoned = true;
      return cancelled ? LookupResult::kCancelled : LookupResult::kTimedOut;
    }
  }
  if (lookup->error != 0 || lookup->addresses == nullptr) return LookupResult::kNotFound;
  addresses.reset(lookup->addresses);
  // Clearing the pointer leaves the AddressList as the list's single owner.
  lookup->addresses = nullptr;
  return LookupResult::kFound;
}

}  // namespace qndv
