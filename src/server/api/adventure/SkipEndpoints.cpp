/*
 * Pays out levels that are skipped instead of played, on condition that the player already has
 * full stars there. The handler charges for all skips at once, works out the plain reward of one,
 * and multiplies it. The player's bonus comes in only when the rewards are given.
 */
#include "rules/AdventureMap.h"
#include "rules/GameplayLevelsManager.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

// A skipped level yields the essences of so many ordinary pops.
constexpr int kPopsPerSkip = 50;

// The request leaves out the act, so that level of any act will do.
bool IsPerfectInSomeAct(Player& player, int world, int difficulty, int levelInAct) {
  // LevelInWorld turns the act and the place within it into a level number of the world, and one
  // act with full stars is enough. Levels without a score entry are passed over.
  for (int act = 1; act <= rules::kActsPerWorld; ++act) {
    const LevelScore* score = player.FindScore({world, difficulty, rules::LevelInWorld(act, levelInAct)});
    if (score && score->stars == rules::kMaxStars) return true;
  }
  return false;
}

// Those of a replay, without boosts and before the player's bonus.
rules::WinRewards RewardsOfOneSkip(const Tables& tables, int world, int difficulty) {
  const Row& ordinaryPop = tables["popsrarity"].Get({{"PopRarityCode", rules::kClassicPopRarity}});
  // The bonus is 0 percent here because GiveRaised and Raised apply it afterwards; a real
  // percentage would count it twice.
  return rules::GetWinRewards(
      {.level = {.world = world, .difficulty = difficulty},
       .essences = kPopsPerSkip * ordinaryPop.Int("PopEssencesAmount"),
       .difficultyFactor = tables.Setting("BonusIncrement" + DifficultyCode(difficulty)).Number("SettingsValue"),
       .worldGolives = tables.Setting("GolivesRewardWorld" + std::to_string(world)).Int("SettingsValue"),
       .bonusPercent = [](const char*) { return 0.0f; }});
}

void GetSkippedLevelRewards(Call& call) {
  const int world = call.Int(0, 1, kWorlds);
  const int levelInAct = call.Int(1, 1, rules::kLevelsPerAct);
  const int difficulty = call.Difficulty(2);
  const int skips = call.Int(3, 1, rules::kMostSkips);
  Player& player = call.player;
  Require(IsPerfectInSomeAct(player, world, difficulty, levelInAct), "the level lacks a star");
  // Energy and tickets are both charged per skip, so 3 skips cost 3 of each. If the tickets fall
  // short, the refusal gives the energy back.
  player.SpendEnergy(skips);
  player.Spend(rules::SkipTicket(difficulty), skips);

  const rules::WinRewards each = RewardsOfOneSkip(call.tables, world, difficulty);
  // Skips earn experience on the hardest difficulty only.
  const int xp = rules::IsHardest(difficulty) ? skips * each.xp : 0;
  player.GiveRaised(rules::currency::kGolives, skips * each.golives);
  player.GiveRaised(rules::currency::kEssences, skips * each.essences);
  player.AddXp(player.Raised(rules::currency::kXp, static_cast<float>(xp)));
  // Reports the amounts before the player's bonus, not what was added to the player.
  call.Reply(kOk, skips * each.golives, skips * each.essences, xp);
}

}  // namespace

void AddSkipEndpoints(Routes& routes) {
  routes.Add("adventure/getSkippedLevelRewards", GetSkippedLevelRewards, {.fields = 4});
}

}  // namespace brisquel::server
