/*
 * Sells summons for embers and gives a free one while the daily flag is up. Both handlers draw
 * rewards from the rates in the call's tables and pass them to one helper, which gives them to the
 * player and replies. The paid handler first makes a plan from the banner's state, and price,
 * draws and the next banner state all come from that plan.
 */
#include <utility>

#include "rules/Summons.h"
#include "server/api/Routes.h"
#include "server/player/SummonDraws.h"

namespace brisquel::server {
namespace {

// The game expects each reward in a list of its own.
void GiveAndReply(Call& call, const Rows& rewards) {
  std::vector<Rows> lists;
  for (const Row& reward : rewards) {
    GiveSummonReward(call.player, reward);
    lists.push_back(Rows{reward});
  }
  call.Reply(lists);
}

void Summon(Call& call) {
  call.OneOf(0, {rules::kSummonBanner});
  const bool multi = call.OneOf(1, {rules::kSingleSummon, rules::kMultiSummon}) == rules::kMultiSummon;
  const std::string& boost = call.Text(2);
  const bool claimsFullBar = call.OneOf(3, {"true", "false"}) == "true";
  const SummonRates rates = SummonRates::Of(call.tables, multi, boost);

  Player& player = call.player;
  const rules::SummonPlan plan = rules::PlanSummon(player.crackle.banner, multi, boost);
  // The game sends its own reading of the bar; it has to agree with the plan before anything is
  // spent.
  Require(claimsFullBar == plan.guaranteed, "the bar differs");
  player.Spend(rules::currency::kEmbers, plan.cost);
  if (boost != rules::kNoBoost) player.Spend(boost, 1);
  if (plan.crystalBonus) player.Give(rules::currency::kCrystal, 1);
  player.crackle.banner = plan.after;

  Rows rewards;
  for (int draw = 0; draw < plan.draws; ++draw) {
    rewards.push_back(DrawSummonReward(call.tables, call.random, plan.doubleRate ? rates.WithPowersDoubled() : rates));
  }
  if (plan.guaranteed) {
    // This draw comes on top of the planned ones and takes from powers only: a plan of 10 draws
    // gives 11 rewards.
    rewards.push_back(DrawSummonReward(call.tables, call.random, rates.PowersOnly()));
    rewards.back().Set({"RewardOrbRarity", int{rules::kGuaranteedOrb}});
  }
  GiveAndReply(call, rewards);
}

void DailySummon(Call& call) {
  call.OneOf(0, {rules::kSummonBanner});
  // The exchange reads the flag and clears it in one step, so a second call finds it down.
  Require(std::exchange(call.player.crackle.dailyAvailable, false), "already summoned today");
  const SummonRates rates = SummonRates::Of(call.tables, false, rules::kNoBoost);
  GiveAndReply(call, Rows{DrawSummonReward(call.tables, call.random, rates)});
}

}  // namespace

void AddCrackleEndpoints(Routes& routes) {
  routes.Add("crackle/crackleSummon", Summon, {.fields = 4});
  routes.Add("crackle/dailyCrakleSummon", DailySummon, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
