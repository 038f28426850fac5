#include <fstream>

#include <malloc.h>

#include "bench/Bench.h"
#include "driver/Journey.h"

namespace brisquel {
namespace {

constexpr std::string_view kMenus[] = {"ShopMenu",    "CrackleMenu", "MyTeamMenu",    "StatusMenu",      "OptionsMenu",
                                       "EndlessMenu", "WorldsMenu",  "WorldActsMenu", "WorldLevelsMenu", "MainMenu"};
constexpr int kRounds = 20;
constexpr int kWarmUpRounds = 3;

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

double AllocatedMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Gives the least that was in use at the end of a round, since the atlas fills and empties over several.
double VisitMenus(Journey& game, int rounds) {
  double least = std::numeric_limits<double>::max();
  for (int round = 0; round < rounds; ++round) {
    for (const std::string_view menu : kMenus) game.GoToScene(menu);
    least = std::min(least, AllocatedMegabytes());
  }
  return least;
}

// Its name sorts first, so that the peak of the process is its own.
const Benchmark kFootprint("a tour of all menus", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  VisitMenus(game, 1);
  const double early = VisitMenus(game, kWarmUpRounds);
  VisitMenus(game, kRounds - kWarmUpRounds);
  const double late = VisitMenus(game, kWarmUpRounds);
  ReportAtMost("memory gained over 200 scene changes", late - early, 2, "MB");
  ReportAtMost("peak resident memory, server included", PeakResidentMegabytes(), 250, "MB");
});

}  // namespace
}  // namespace brisquel
