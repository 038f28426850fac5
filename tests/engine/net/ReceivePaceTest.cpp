#include <gtest/gtest.h>

#include "engine/net/ReceivePace.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using Clock = ReceivePace::Clock;

constexpr long kRate = 125'000;
constexpr size_t kPiece = 16'384;

struct Reading {
  size_t taken = 0;
  Clock::duration longestWait{};
};

// A reader offered a piece at every step, as a poll loop does, from `from` for so long.
Reading ReadFor(ReceivePace& pace, Clock::time_point from, Clock::duration lasting, Clock::duration step) {
  Reading reading;
  Clock::time_point lastTaken = from;
  for (Clock::time_point now = from; now < from + lasting; now += step) {
    if (!pace.Take(kPiece, now)) continue;
    reading.taken += kPiece;
    reading.longestWait = std::max(reading.longestWait, now - lastTaken);
    lastTaken = now;
  }
  return reading;
}

TEST(ReceivePace, TakesNoMoreThanTheLinkBringsInSmallSteadySteps) {
  for (const Clock::duration step : {1ms, 16ms, 100ms}) {
    const Clock::time_point start{};
    ReceivePace pace(kRate, start);
    const Reading reading = ReadFor(pace, start, 10s, step);
    const double seconds = static_cast<double>(reading.taken) / kRate;
    EXPECT_GT(seconds, 9.5) << "a step of " << step.count();
    EXPECT_LT(seconds, 10.5) << "a step of " << step.count();
    // A piece waits no longer than the link takes to bring it, and a step to notice.
    EXPECT_LE(reading.longestWait, std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(static_cast<double>(kPiece) / kRate)) +
                                       step)
        << "a step of " << step.count();
  }
}

TEST(ReceivePace, AReaderThatPausedTakesNoBurstWhenItGoesOn) {
  const Clock::time_point start{};
  ReceivePace pace(kRate, start);
  EXPECT_FALSE(pace.MayTake(start));
  const Reading burst = ReadFor(pace, start + 60s, 1ms, 1us);
  EXPECT_LE(burst.taken, kRate / 4 + kPiece);
  EXPECT_GT(burst.taken, 0u);
}

}  // namespace
}  // namespace brisquel
