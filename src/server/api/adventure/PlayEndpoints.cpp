/*
 * Opens an adventure play, rolls its pops and handles a loss. StartAdventurePlay stores an
 * OpenPlay in the player with the level, start time, boosts, lunchbox and rolled showcase pops,
 * against which the result of a win is later checked. A loss leaves that play open, and
 * ContinueLostGame may extend it once, for an ad or a price.
 */
#include "rules/LevelRewards.h"
#include "server/api/Routes.h"
#include "server/api/adventure/LevelPops.h"

namespace brisquel::server {
namespace {

// The column of "popsrarity" to roll by. A luck boost lasts for one play.
std::string TakeDropRates(Adventure& adventure) {
  if (!std::exchange(adventure.luckBoosted, false)) return "PopDropRate0";
  // The argument NextLuckStep is worked out before the exchange, which returns the old step. At
  // step 2 this play rolls by "PopDropRate2", and the next boost starts from the step after it.
  return "PopDropRate" + std::to_string(std::exchange(adventure.luckStep, rules::NextLuckStep(adventure.luckStep)));
}

Row PopsRow(const std::string& code, int rarity, int count) {
  return {{"PopCode", code}, {"PopRarity", rarity}, {"PopValue", count}};
}

// Fills play.showcasePops as well as returning the rows for the reply, so it must run before the
// play is stored.
Rows RollPops(Call& call, OpenPlay& play) {
  const auto [world, difficulty, level] = play.level;
  const bool hasBalloons = HasBalloons(play.level);
  const int balloons = BalloonsIn(play.level, play.popsCount);
  const std::string rates = TakeDropRates(call.player.adventure);

  int classics = 0;
  // Balloons take their share of the list first and the rest is rolled. World 1, level 1 at
  // difficulty 0 has 30 pops: were it a balloon level, 30 / 4 = 7 would be balloons and 23 rolled.
  for (int pop = balloons; pop < play.popsCount; ++pop) {
    const int rarity = call.random.Pick(call.tables["popsrarity"].All(), rates).Int("PopRarityCode");
    if (rarity == rules::kClassicPopRarity) {
      ++classics;
      continue;
    }
    const Rows kinds = call.tables["pops"].Where({{"PopsWorld", world}, {"PopRarityCode", rarity}});
    ++play.showcasePops[kinds.at(call.random.Between(0, static_cast<int>(kinds.size()) - 1)).Text("PopsCode")];
  }

  Rows pops{PopsRow(rules::kClassicPopCode, rules::kClassicPopRarity, classics)};
  for (const auto& [code, count] : play.showcasePops) {
    pops.push_back(PopsRow(code, call.tables["pops"].Get(code).Int("PopRarityCode"), count));
  }
  if (hasBalloons) pops.push_back(PopsRow("BALLOON", rules::kBalloonPopRarity, balloons));
  return pops;
}

void StartAdventurePlay(Call& call) {
  const LevelId level{call.Int(0, 1, kWorlds), call.Difficulty(2), call.Int(1, 1, kLevelsPerWorld)};
  const LevelScore* score = call.player.FindScore(level);
  // A level is locked while the player has no score entry for it; an opened but unwon level has an
  // entry with 0 stars.
  Require(score, "the level is locked");
  call.player.SpendEnergy(1);

  Adventure& adventure = call.player.adventure;
  const Rows lunchboxes = call.tables["lunchboxdrops"].Where({{"Difficulty", DifficultyCode(level.difficulty)}});
  OpenPlay play{.level = level,
                .started = call.now,
                .boosts = adventure.activeBoosts,
                .lunchbox = call.random.Pick(lunchboxes, "Weight").Text("LunchboxCode"),
                .popsCount = PopsCount(level)};
  // Runs after the play has copied the active boosts, so a boost used up here still counts for
  // this play. Whether it is used up can depend on the level having been won before.
  std::erase_if(adventure.activeBoosts,
                [&](const std::string& boost) { return rules::IsBoostConsumed(boost, score->stars > 0); });
  adventure.boostActivations = 0;
  call.Reply(play.lunchbox, RollPops(call, play));
  adventure.play = std::move(play);
  // A lunchbox still waiting for a swap is lost once a new play starts.
  adventure.pendingLunchbox.clear();
}

void ContinueLostGame(Call& call) {
  using namespace rules::currency;
  const std::string& type = call.OneOf(0, {rules::kAdContinue, kEmbers, kContinueCoin});
  std::optional<OpenPlay>& play = call.player.adventure.play;
  // The test for a play comes first, since continued can be read only when one is open. The old
  // flag value then refuses a second continue of the same play.
  Require(play && !std::exchange(play->continued, true), "there is nothing to continue");
  if (type == rules::kAdContinue) return call.player.UseDaily(daily::kContinueAd);
  call.player.Spend(type, rules::ContinuePrice(type));
}

// The play stays open: a player who finds no energy for the retry may still continue it.
void SetAdventureGameLoss(Call& call) {
  Require(call.player.adventure.play.has_value(), "no level is being played");
}

}  // namespace

void AddPlayEndpoints(Routes& routes) {
  routes.Add("adventure/startAdventurePlay", StartAdventurePlay, {.fields = 3});
  routes.Add("adventure/continueLostGame", ContinueLostGame, {.fields = 1, .repeatable = true});
  routes.Add("adventure/setAdventureGameLoss", SetAdventureGameLoss);
}

}  // namespace brisquel::server
