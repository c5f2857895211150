#pragma once

#include <chrono>
#include <functional>

namespace qndv {

/// How long a network wait may last in all, and who may end it sooner. Every wait of
/// the printer dialogue is cut into slices of at most kSliceMs, between which the cancel
/// predicate is asked: the front end stays alive (it pumps its events there) and Cancel
/// is noticed at once.
struct WaitLimits {
  using Clock = std::chrono::steady_clock;
  /// The longest slice of one wait, in milliseconds.
  static constexpr int kSliceMs = 25;

  /// The time after which every wait gives up.
  Clock::time_point deadline = Clock::time_point::max();
  /// Answers true once the user wants the work to stop; may be empty.
  std::function<bool()> cancel;

  /// True when `cancel` says so (asked once per call).
  bool Cancelled() const { return cancel && cancel(); }
  /// True once the deadline has passed.
  bool Expired() const { return Clock::now() >= deadline; }
  /// How long the next slice may wait: kSliceMs or what is left before the deadline.
  int SliceMs() const;
};

}  // namespace qndv
