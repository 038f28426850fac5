#include <malloc.h>

#include "bench/Bench.h"
#include "bench/Tour.h"
#include "driver/Journey.h"

namespace brisquel {
namespace {

constexpr int kWarmUpRounds = 3;

double AllocatedMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Gives the least that was in use at the end of a round, since the atlas fills and empties over several.
double LeastAllocatedOver(Journey& game, int rounds) {
  double least = std::numeric_limits<double>::max();
  for (int round = 0; round < rounds; ++round) {
    VisitMenus(game);
    least = std::min(least, AllocatedMegabytes());
  }
  return least;
}

// Its name sorts first, so that the peak of the process is its own.
const Benchmark kFootprint("a tour of all menus", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  LeastAllocatedOver(game, 1);
  const double early = LeastAllocatedOver(game, kWarmUpRounds);
  LeastAllocatedOver(game, kTourRounds - kWarmUpRounds);
  const double late = LeastAllocatedOver(game, kWarmUpRounds);
  ReportAtMost("memory gained over 200 scene changes", late - early, 2, "MB");
  ReportAtMost("peak resident memory, server included", StatusMegabytes("VmHWM:"), 250, "MB");
});

}  // namespace
}  // namespace brisquel
