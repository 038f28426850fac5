/*
 * Opens the team screen and the panels of one power's card in turn, then evolves and transcends
 * that power while its frames are measured. Each step starts from the screen that the last one
 * left. One list of frame times serves both sequences, and is emptied for each.
 */
#include "bench/Opening.h"
#include "server/player/Player.h"

namespace brisquel {
namespace {

constexpr double kFrameBudget = 1000.0 / 60;

void ReportSequence(Journey& game, std::vector<double>& frames, const std::string& name, std::string_view button) {
  game.Tap(button);
  // Cleared after the tap, so that the figures cover only the effects and the two seconds after
  // the fourth appears.
  frames.clear();
  game.WaitFor("Effect4");
  game.Run(2);
  ReportAtMost("a frame of " + name + ", median", Median(frames), kFrameBudget, "ms");
  ReportAtMost("a frame of " + name + ", 99th percentile", Percentile(frames, 99), kFrameBudget, "ms");
  game.Tap("Result");
}

const Benchmark kTeam("team", [] {
  Journey game(PlayerKind::Rich, [](server::Player& player) { player.powers["PP6"].pp = 1500; });
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  game.Run(1);
  ReportOpening(game, "the team screen opens", "MyTeamButton", "MyTeamPowerCard");
  // A name of its own lets the tap find this very card, whatever others share the old name.
  game.Find("MyTeamPowerCard")->SetName("LastCard");
  game.Tap("LastCard");
  ReportOpening(game, "a power's card opens", "InfoButton", "PowerInfoPanel");
  ReportOpening(game, "the PP panel opens", "IncrementPPButton", "IncrementPPPanel");
  game.Tap("CloseIncrementPPButton");
  ReportOpening(game, "the evolution panel opens", "EvolutionStarsPanel", "EvolutionPanel");
  ReportSequence(game, frames, "the evolution", "EvolveButton");
  ReportOpening(game, "the transcendence panel opens", "ClassStarsPanel", "TranscendencyPanel");
  ReportSequence(game, frames, "the transcendence", "TranscendButton");
});

}  // namespace
}  // namespace brisquel
