#include "engine/net/ReceivePace.h"

#include <algorithm>

namespace brisquel {
namespace {

// What a reader that has paused may take at once when it goes on: a link holds little, so a long pause is not made up
// for by a burst.
constexpr double kSecondsHeldAtMost = 0.25;

}  // namespace

ReceivePace::ReceivePace(long bytesPerSecond, Clock::time_point now)
    : _bytesPerSecond(static_cast<double>(bytesPerSecond)), _earnedUntil(now) {}

bool ReceivePace::Take(size_t bytes, Clock::time_point now) {
  if (!MayTake(now)) return false;
  _earned -= static_cast<double>(bytes);
  return true;
}

bool ReceivePace::MayTake(Clock::time_point now) {
  Earn(now);
  return _earned > 0;
}

void ReceivePace::Earn(Clock::time_point now) {
  const std::chrono::duration<double> passed = now - _earnedUntil;
  _earnedUntil = now;
  _earned = std::min(_earned + passed.count() * _bytesPerSecond, kSecondsHeldAtMost * _bytesPerSecond);
}

}  // namespace brisquel
