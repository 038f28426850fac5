/*
 * Measures frame times while much happens at once in a level: three powers, two steps of the thorn
 * streak and a large event are set off in a row, and the bot then plays for up to eight seconds.
 * The player gets its team and powers while the game is being set up, before the level starts.
 */
#include "bench/Bench.h"
#include "driver/Autoplay.h"
#include "driver/Journey.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "levels/triggers/GameplayTriggersManager.h"
#include "playfield/PlayfieldController.h"
#include "server/player/Player.h"

namespace brisquel {
namespace {

constexpr double kBusySeconds = 8;
constexpr char kLargestEvent[] =
    "3,0;ArmoredPopHeavy,0;ArmoredPopLight,0;ArmoredPopLight,0.3;MalusPopThorn,0;MalusPopThorn,0;MalusPopThorn,0";

// Three powers, an intimidation and an event at once, each for the first time in the level.
void MeasureBusiestMoment(const std::array<std::string, 3>& team) {
  Journey game(PlayerKind::Rich, [&](server::Player& player) {
    player.status.lives = 10;
    player.team = team;
    // Bound by reference, so this changes the player's own entries; it raises every power the
    // player has, not just the team's three.
    for (auto& [code, power] : player.powers) power = {.stars = 5, .powerClass = 3};
  });
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  StartLevel(game, {3, 2, 8});
  WaitForPlay(game);
  // Cleared before the first tap, so that the cost of setting everything off is in the sample.
  frames.clear();

  for (size_t slot = 0; slot < team.size(); ++slot) game.Tap(fmt::format("PowerButton{}", slot));
  for (int thorn = 0; thorn < 2; ++thorn) PlayfieldController::Current().IncrementThornStreak();
  Scenes::Child<GameplayTriggersManager>("GameplayTriggersManager")->StartEvent(TriggerEvent::Parse(kLargestEvent));
  const double end = Time::RealNow() + kBusySeconds;
  Autoplay(game, {.until = [end] { return Time::RealNow() > end; }});

  const std::string figure = fmt::format("busiest moment with {} {} {}", team[0], team[1], team[2]);
  ReportAtMost(figure + ", 99th percentile", Percentile(frames, 99), 16.7, "ms");
}

const Benchmark kPowers("powers", [] {
  // Each call makes its own game, so the second team meets nothing that the first has already
  // used.
  MeasureBusiestMoment({"PP1", "PP2", "PP3"});
  MeasureBusiestMoment({"PP4", "PP5", "PP6"});
});

}  // namespace
}  // namespace brisquel
