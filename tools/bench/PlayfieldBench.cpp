/*
 * Lets the bot play four levels, each in a fresh game, and reports the 99th percentile of the
 * frame times of each. The list is cleared once play begins, so loading and countdown do not
 * count.
 */
#include "bench/Bench.h"
#include "driver/Autoplay.h"
#include "driver/Journey.h"
#include "engine/base/Time.h"
#include "rules/GameplayLevelsManager.h"

namespace brisquel {
namespace {

constexpr int kHardest = 2;
constexpr double kSecondsOfPlay = 25;

// The scenery of each level type, over the world that draws the most.
const Benchmark kPlayfield("playfield", [] {
  for (const int level : {3, 8, 10, 13}) {
    Journey game(PlayerKind::Rich);
    std::vector<double> frames;
    game.MeasureFrames(&frames);
    StartLevel(game, {2, kHardest, level});
    WaitForPlay(game);
    frames.clear();
    const double end = Time::RealNow() + kSecondsOfPlay;
    Autoplay(game, {.until = [end] { return Time::RealNow() > end; }});
    // The 2 repeats the first number given to StartLevel above; change them together, or the
    // figure is labelled with another level's type.
    const std::string type = rules::GameplayLevelsManager::GetTypeLevel(2, level);
    ReportAtMost(type + " frame, 99th percentile", Percentile(frames, 99), 16.7, "ms");
  }
});

}  // namespace
}  // namespace brisquel
