#include <algorithm>

#include "rules/Currencies.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

// A refused result leaves the player without a panel, so these bounds lie beyond all that can happen. Balloons and
// powers add to streak and score, but not to the pops.
constexpr int kMostPops = 1'000'000;
constexpr int kMostHitsPerPop = 2;
constexpr int kMostExtraHits = 400;
constexpr int kMostPointsPerHit = 800;

void StartEndlessPlay(Call& call) {
  call.player.Spend(call.OneOf(0, {rules::currency::kEndlessTicket}), 1);
  call.player.endless.runStarted = call.now;
}

void GetEndlessPlayRewards(Call& call) {
  Endless& endless = call.player.endless;
  const std::optional<int64_t> started = std::exchange(endless.runStarted, std::nullopt);
  Require(started.has_value(), "no run is being played");

  const Row result = call.Json(0);
  const Row stats = result.Object("GameplayStats");
  const int pops = stats.Int("PopsCount", 0, kMostPops);
  const int mostHits = pops * kMostHitsPerPop + kMostExtraHits;
  const int points = stats.Int("PointsScore", 0, mostHits * kMostPointsPerHit);

  endless.bestScore = std::max(endless.bestScore, points);
  endless.bestPopsCount = std::max(endless.bestPopsCount, pops);
  endless.bestStreak = std::max(endless.bestStreak, stats.Int("BestStreak", 0, mostHits));
  endless.bestTime = std::max(endless.bestTime, call.now - *started);
  call.player.AddDecorations(result.List("Decorations"), mostHits);
  call.services.store.RecordScore(kEndlessBoard, call.player.Id(), points, call.now);
}

}  // namespace

void AddEndlessEndpoints(Routes& routes) {
  // Repeatable, so that a lost reply does not cost the last ticket its run.
  routes.Add("endless/startEndlessPlay", StartEndlessPlay, {.fields = 1, .repeatable = true});
  routes.Add("endless/getEndlessPlayRewards", GetEndlessPlayRewards, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
