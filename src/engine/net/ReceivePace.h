#pragma once

#include <chrono>
#include <cstddef>

namespace brisquel {

// Takes a reply no faster than a link of so many bytes a second would bring it, in the small steps that such a link
// brings, and never in a burst after a wait: a reader whose progress a server sees as steady.
class ReceivePace {
 public:
  using Clock = std::chrono::steady_clock;

  ReceivePace(long bytesPerSecond, Clock::time_point now);

  // Whether a piece of so many bytes may be taken now. Once some of the link's time is earned, a whole piece is
  // taken, and the next waits until the link has caught up with it.
  bool Take(size_t bytes, Clock::time_point now);
  bool MayTake(Clock::time_point now);

 private:
  void Earn(Clock::time_point now);

  double _bytesPerSecond;
  // What may be taken now, in bytes; below 0 after a piece larger than what had been earned.
  double _earned = 0;
  Clock::time_point _earnedUntil;
};

}  // namespace brisquel
