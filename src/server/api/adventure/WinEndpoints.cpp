/*
 * Settles a won adventure play: it checks the reported result against the play that the server
 * opened, then records and pays for it. GetAdventurePlayRewards takes the play out of the player,
 * matches level and time, and derives upper bounds that the later steps share. Scores, statistics,
 * pops, rewards and the lunchbox follow, and a refusal in any step undoes them all. A lunchbox
 * that finds no free slot may wait for ReplaceLunchbox, which swaps it in for a scroll.
 */
#include <algorithm>

#include "rules/Currencies.h"
#include "rules/DateChange.h"
#include "rules/LevelRewards.h"
#include "rules/ResultBounds.h"
#include "rules/Scoring.h"
#include "rules/ShooterPace.h"
#include "server/api/Routes.h"
#include "server/api/adventure/LevelPops.h"

namespace brisquel::server {
namespace {

using rules::result_bounds::IntBound;
using rules::result_bounds::MostOfPlay;

// A refused result leaves the player without a panel, so the bounds hold all that a play can give: the list's pops
// and what its balloons release, the pops of the intimidations that its lives allow, and of the events that its time
// allows.
MostOfPlay MostOf(const Call& call, const OpenPlay& play) {
  const bool extraLife = std::ranges::count(play.boosts, rules::currency::kExtraLife) > 0;
  // A continue doubles the player's lives but not the extra one: 3 lives, continued, with the
  // boost allow 3 * 2 + 1 = 7.
  const int lives = call.player.status.lives * (play.continued ? 2 : 1) + (extraLife ? 1 : 0);
  const std::string type = rules::GameplayLevelsManager::GetTypeLevel(play.level.world, play.level.level);
  return rules::result_bounds::MostOfLevel(
      {.listPops = play.popsCount,
       .balloons = BalloonsIn(play.level, play.popsCount),
       .hasEvents = rules::result_bounds::HasTriggerEvents(type, play.level.difficulty),
       .lives = lives,
       .seconds = call.now - play.started});
}

int EssencesOf(const Call& call, int rarity) {
  return call.tables["popsrarity"].Get({{"PopRarityCode", rarity}}).Int("PopEssencesAmount");
}

// Adds the showcase pops to the player's, and gives the essences of all pops.
int CollectPops(Call& call, OpenPlay& play, const Row& result, const MostOfPlay& most) {
  int essences = 0;
  for (const Row& pop : result.List("ShowcasePopsList")) {
    const std::string& code = pop.Text("PopCode");
    // A showcase pop counts only up to what was rolled for this play and not yet collected.
    const int count = pop.Int("PopValue", 1, ValueOf(play.showcasePops, code));
    // Lowers the remainder, so that repeated entries of a code share one stock: of 5 rolled, an
    // entry of 3 leaves at most 2 for the next.
    play.showcasePops[code] -= count;
    call.player.pops[code].total += count;
    call.player.pops[code].monthly += count;
    essences += count * EssencesOf(call, call.tables["pops"].Get(code).Int("PopRarityCode"));
  }
  const Table generic(result.List("GenericPopsList"));
  const Row* classics = generic.Find({{"PopCode", rules::kClassicPopCode}});
  // The play does not store its number of classic pops, so the general bound caps them. A result
  // without a row for them counts as 0.
  return essences + (classics ? classics->Int("PopValue", 0, IntBound(most.pops)) * EssencesOf(call, 0) : 0);
}

void RecordStats(Call& call, const OpenPlay& play, const Row& result, int points, const MostOfPlay& most) {
  GameplayStats& stats = call.player.stats;
  ++stats.totalWins;
  stats.bestScore = std::max(stats.bestScore, points);
  stats.bestStreak =
      std::max(stats.bestStreak, result.Object("GameplayStats").Int("BestStreak", 0, IntBound(most.streakPops)));
  stats.playTime += std::max<int64_t>(call.now - play.started, 0);
  ++call.player.dailyTask.games;
  call.player.AddDecorations(result.List("Decorations"), most);
}

// Returns whether this was the level's first clear.
bool RecordScore(Call& call, LevelId level, const LevelScore& score) {
  LevelScore& best = *call.player.FindScore(level);
  // Must be read before best is overwritten. A win has at least 1 star, so 0 means that the level
  // was open but never won.
  const bool firstClear = best.stars == 0;
  // Each best is kept on its own: 3 stars with 100 points, followed by 2 stars with 150, leave 3
  // stars and 150 points.
  best = {std::max(best.stars, score.stars), std::max(best.points, score.points), std::max(best.medals, score.medals)};
  // The store receives the points of this play, not the player's best.
  call.services.store.RecordScore(level, call.player.Id(), score.points, call.now);
  for (const LevelId next : rules::LevelsOpenedBy(level)) {
    // An empty score entry is what opens a level. One that already has an entry is left alone, so
    // a replay adds no duplicates.
    if (!call.player.FindScore(next)) call.player.adventure.Scores(next.world, next.difficulty).emplace_back();
  }
  return firstClear;
}

void GiveRewards(Call& call, const OpenPlay& play, bool firstClear, int essences) {
  const Row& factor = call.tables.Setting("BonusIncrement" + DifficultyCode(play.level.difficulty));
  const Row& golives = call.tables.Setting("GolivesRewardWorld" + std::to_string(play.level.world));
  const rules::WinRewards rewards = rules::GetWinRewards(
      {.level = play.level,
       .firstClear = firstClear,
       .essences = essences,
       .boosts = play.boosts,
       .difficultyFactor = factor.Number("SettingsValue"),
       .worldGolives = golives.Int("SettingsValue"),
       .bonusPercent = [&](const char* code) { return static_cast<float>(call.player.BonusPercent(code)); }});
  call.player.AddXp(rewards.xp);
  call.player.Give(rules::currency::kEmbers, rewards.embers);
  call.player.Give(rules::currency::kGolives, rewards.golives);
  call.player.Give(rules::currency::kEssences, rewards.essences);
}

LunchboxSlot NewlyFilled(const Call& call, const std::string& lunchbox) {
  const int hours = call.tables["currencylunchbox"].Get(lunchbox).Int("UnlockTime");
  // The slot holds the moment of unlocking, not a duration: an UnlockTime of 3 gives 3 * 3600 =
  // 10800 seconds from now.
  return {lunchbox, call.now + hours * rules::kSecondsPerHour};
}

void GiveLunchbox(Call& call, const std::string& lunchbox) {
  // The first empty slot among those the player owns takes the lunchbox, and its unlock time
  // starts at once.
  for (int index = 0; index < call.player.status.lunchboxSlots; ++index) {
    LunchboxSlot& slot = call.player.lunchboxes.slots.at(index);
    if (!slot.code.empty()) continue;
    slot = NewlyFilled(call, lunchbox);
    return;
  }
  // With all slots full, a lunchbox worth swapping waits in the player, and any other is dropped.
  if (rules::IsWorthSwapping(lunchbox)) call.player.adventure.pendingLunchbox = lunchbox;
}

void GetAdventurePlayRewards(Call& call) {
  const Row result = call.Json(0);
  // Taking the play out means that it pays only once. If a later check refuses the result, the
  // play is put back with everything else that the request changed.
  std::optional<OpenPlay> play = std::exchange(call.player.adventure.play, std::nullopt);
  Require(play.has_value(), "no level is being played");
  Require(result.Int("WorldPlayed") == play->level.world && result.Int("LevelPlayed") == play->level.level &&
              result.Text("DifficultyPlayed") == DifficultyCode(play->level.difficulty),
          "another level is being played");
  // Measured by the server's clock from the stored start, so the result has no say in how long the
  // play took.
  Require(call.now - play->started >= rules::shooter_pace::ShortestPlaySeconds(play->level, play->popsCount),
          "the level cannot have been played so soon");

  // Worked out once, before anything is recorded, and shared by the points, streak, classic pops
  // and decorations.
  const MostOfPlay most = MostOf(call, *play);
  const int points = result.Int("PointsScore", 0, IntBound(rules::scoring::MostPoints(most.streakPops)));
  const LevelScore score{result.Int("StarsScore", 1, rules::kMaxStars), points,
                         rules::GetLevelEmblem(points, play->popsCount)};
  const bool firstClear = RecordScore(call, play->level, score);
  RecordStats(call, *play, result, points, most);
  // CollectPops runs first, as an argument, so the essences are counted and the pops added to the
  // player before GiveRewards starts.
  GiveRewards(call, *play, firstClear, CollectPops(call, *play, result, most));
  GiveLunchbox(call, play->lunchbox);
}

void ReplaceLunchbox(Call& call) {
  // The request counts slots from 1 and the array from 0, so slot 1 is index 0. Slots that the
  // player does not own are out of range.
  LunchboxSlot& slot = call.player.lunchboxes.slots.at(call.Int(0, 1, call.player.status.lunchboxSlots) - 1);
  const std::string lunchbox = std::exchange(call.player.adventure.pendingLunchbox, "");
  // A swap needs a waiting lunchbox and a filled slot. The waiting one was cleared just above, but
  // a refusal here, or for want of a scroll, restores it.
  Require(!lunchbox.empty() && !slot.code.empty(), "there is nothing to swap");
  call.player.Spend(rules::currency::kReplacementScroll, 1);
  // The old lunchbox is overwritten without compensation, and the new one starts its full unlock
  // time now, not at the win.
  slot = NewlyFilled(call, lunchbox);
}

}  // namespace

void AddWinEndpoints(Routes& routes) {
  routes.Add("adventure/getAdventurePlayRewards", GetAdventurePlayRewards, {.fields = 1, .repeatable = true});
  routes.Add("adventure/replaceLunchbox", ReplaceLunchbox, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
