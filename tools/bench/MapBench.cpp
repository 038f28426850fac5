#include "bench/Bench.h"
#include "driver/Journey.h"
#include "engine/scene/Scenes.h"

namespace brisquel {
namespace {

constexpr double kScreenBudget = 150;

// From the request to the screen's first drawn frame, with none of its pictures decoded yet.
const Benchmark kMap("map", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  for (const char* scene : {"WorldsMenu", "WorldActsMenu", "WorldLevelsMenu"}) {
    game.Run(0.5f);
    const double opening = Milliseconds([&] {
      Scenes::Load(scene);
      game.WaitFor(scene);
      game.Step();
    });
    ReportAtMost(fmt::format("{} opens", scene), opening, kScreenBudget, "ms");
  }
});

}  // namespace
}  // namespace brisquel
