/*
 * Times the opening of the shop and then the scrolling of its three lists, all in one game. Each
 * tap between the scrolls brings up the next list, so their order matters.
 */
#include "bench/Bench.h"
#include "driver/Journey.h"

namespace brisquel {
namespace {

constexpr double kFrameBudget = 1000.0 / 60;

const Benchmark kShop("shop", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  game.Run(0.5f);
  const double opening = Milliseconds([&] {
    game.GoToScene("ShopMenu");
    game.WaitUntilGone("LoadingLevelScreen");
    game.Step();
  });
  ReportAtMost("the shop opens, with new stock", opening, 300, "ms");

  const auto scrollThrough = [&](std::string_view list) {
    constexpr int kDrags = 8;
    // The list gets a second to settle before the clearing, so its appearance is not counted as
    // scrolling.
    game.Run(1);
    frames.clear();
    for (int drag = 0; drag < kDrags; ++drag) {
      // All eight drags go the same way, 800 units each, to keep reaching new entries.
      game.Drag({0, -500}, {0, 300});
      game.Run(0.2f);
    }
    ReportAtMost(fmt::format("{} scroll, 95th frame", list), Percentile(frames, 95), kFrameBudget, "ms");
  };
  scrollThrough("the sections");
  game.Tap("ShowSupplyButton");
  scrollThrough("the bundles");
  game.Tap("OffersButton");
  scrollThrough("the offers");
});

}  // namespace

}  // namespace brisquel
