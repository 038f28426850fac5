/*
 * Takes a rich player through the summon screens, reporting how long each opens, and then through
 * a whole reveal, whose frame times it holds to 16.7 ms. The steps build on each other: each tap
 * needs the screen that the step before has left.
 */
#include "bench/Opening.h"

namespace brisquel {
namespace {

constexpr double kFrameBudget = 1000.0 / 60;

const Benchmark kSummons("summons", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  game.Run(1);
  ReportOpening(game, "the summon screen opens", "CrackleButton", "CrackleMenu");
  ReportOpening(game, "the banner's details open", "ShowDetailsButton", "ShowDetailsPanel");
  ReportOpening(game, "the rates open", "RatesTab", "RatesPanel");
  game.Tap("CloseDetailsButton");
  game.Tap("MultiCrackleButton");
  ReportOpening(game, "a summon reaches the reveal", "LuckyBoostPanel/CrackleButton", "CrackleMomentMenu");

  game.Tap("OpenBagButton");
  frames.clear();
  while (!game.IsShown("CrackleResultPanel")) {
    game.WaitFor("NextPrompt");
    game.Run(1);
    game.Tap("NextRewardButton");
    // Else the next pass could take this prompt, still up, for the next reward's.
    game.WaitUntilGone("NextPrompt");
  }
  game.Run(1);
  ReportAtMost("a frame of the reveal, median", Median(frames), kFrameBudget, "ms");
  ReportAtMost("a frame of the reveal, 99th percentile", Percentile(frames, 99), kFrameBudget, "ms");
});

}  // namespace
}  // namespace brisquel
