#include <algorithm>

#include "rules/Currencies.h"
#include "rules/ResultBounds.h"
#include "rules/Scoring.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

using rules::result_bounds::IntBound;

void StartEndlessPlay(Call& call) {
  call.player.Spend(call.OneOf(0, {rules::currency::kEndlessTicket}), 1);
  call.player.endless.runStarted = call.now;
}

void GetEndlessPlayRewards(Call& call) {
  Endless& endless = call.player.endless;
  const std::optional<int64_t> started = std::exchange(endless.runStarted, std::nullopt);
  Require(started.has_value(), "no run is being played");

  // Past the longest that a run can last, the run has only waited: it is bounded as a run of that length, and not
  // refused, since a player who left the game paused for that long would be left without a panel.
  const int64_t seconds = rules::result_bounds::EndlessRunSeconds(call.now - *started);

  const Row result = call.Json(0);
  const Row stats = result.Object("GameplayStats");
  // A refused result leaves the player without a panel, so the bounds hold all that a run of this length can give:
  // the pops of the quickest launches, of balloons, events and intimidations, and what those pops can score.
  const auto runMost = rules::result_bounds::MostOfEndlessRun(call.player.status.lives, seconds);
  const int pops = stats.Int("PopsCount", 0);
  Require(pops <= runMost.pops, "the run cannot have popped so many so soon");
  const auto most = rules::result_bounds::WithPops(runMost, pops);
  const int points = stats.Int("PointsScore", 0, IntBound(rules::scoring::MostPoints(most.streakPops)));

  endless.bestScore = std::max(endless.bestScore, points);
  endless.bestPopsCount = std::max(endless.bestPopsCount, pops);
  endless.bestStreak = std::max(endless.bestStreak, stats.Int("BestStreak", 0, IntBound(most.streakPops)));
  endless.bestTime = std::max(endless.bestTime, seconds);
  call.player.AddDecorations(result.List("Decorations"), most);
  call.services.store.RecordScore(kEndlessBoard, call.player.Id(), points, call.now);
}

}  // namespace

void AddEndlessEndpoints(Routes& routes) {
  // Repeatable, so that a lost reply does not cost the last ticket its run.
  routes.Add("endless/startEndlessPlay", StartEndlessPlay, {.fields = 1, .repeatable = true});
  routes.Add("endless/getEndlessPlayRewards", GetEndlessPlayRewards, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
