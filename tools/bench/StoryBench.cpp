/*
 * Plays the tutorial from a new player's first screen and holds the drawn frame times of its two
 * parts against a budget of 1000 / 60, about 16.7 ms.
 */
#include "bench/Bench.h"
#include "driver/Journey.h"
#include "driver/Newcomer.h"

namespace brisquel {
namespace {

constexpr double kFrameBudget = 1000.0 / 60;

const Benchmark kStory("story", [] {
  Journey game(PlayerKind::New);
  game.ArriveAtFirstScreen();
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  const auto measureUntil = [&](std::string_view part, std::string_view nextNode) {
    // The journey keeps adding to this one list, so it is emptied here to keep the part before out
    // of the figures.
    frames.clear();
    PlayTutorial(game, {.until = [&] { return game.IsShown(nextNode); }});
    ReportAtMost(fmt::format("a frame of {}, median", part), Median(frames), kFrameBudget, "ms");
    ReportAtMost(fmt::format("a frame of {}, 99th percentile", part), Percentile(frames, 99), kFrameBudget, "ms");
  };
  measureUntil("the prologue", "BCCompanionFlashAnim");
  measureUntil("the title show", "TutorialMenuController");
});

}  // namespace
}  // namespace brisquel
