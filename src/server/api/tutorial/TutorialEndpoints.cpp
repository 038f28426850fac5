/*
 * Leads a new player through a first summon, a name and a first evolution. Each handler starts
 * with Advance, which moves tutorialStep on and refuses a step that is repeated or out of order.
 */
#include "rules/PlayerName.h"
#include "rules/Summons.h"
#include "server/api/Routes.h"
#include "server/player/SummonDraws.h"

namespace brisquel::server {
namespace {

constexpr SummonRates kItemsOnly{.item = 100};
constexpr SummonRates kSpOnly{.sp = 100};

void Advance(Player& player, TutorialStep from, TutorialStep to) {
  Require(player.tutorialStep == from, "not this step of the tutorial");
  player.tutorialStep = to;
}

// One power only, so that the card which the tour points at is the power that it evolves.
void MultiCrackle(Call& call) {
  Advance(call.player, kTutorialStarted, kTutorialSummoned);
  Rows rewards;
  // Leaves the last place for the power: of 10 rewards, 9 would be items.
  while (std::ssize(rewards) < rules::kMultiSummonRewards - 1) {
    rewards.push_back(DrawSummonReward(call.tables, call.random, kItemsOnly));
  }
  const Row& firstStar = call.tables["powersupgradecost"].Get({{"UpgradeType", "EVO"}, {"UpgradeStep", 1}});
  rewards.push_back(DrawSummonReward(call.tables, call.random, kSpOnly));
  // Replaces the drawn amount with the price of the first star, so the power can be evolved at
  // once.
  rewards.back().Set({"RewardValue", firstStar.Int("PPCostValue")});

  for (const Row& reward : rewards) GiveSummonReward(call.player, reward);
  call.Reply(rewards);
}

void SetPlayerName(Call& call) {
  Advance(call.player, kTutorialSummoned, kTutorialNamed);
  Require(rules::IsPlayerName(call.Text(0)), "not a name");
  call.player.status.name = call.Text(0);
}

void EvolvePower(Call& call) {
  Advance(call.player, kTutorialNamed, kTutorialFinished);
  Power& power = call.player.OwnedPower(call.Text(0));
  // Set outright, with no cost looked up: MultiCrackle gave just the PP that the first star takes.
  power.stars = 1;
  power.pp = 0;
}

}  // namespace

void AddTutorialEndpoints(Routes& routes) {
  routes.Add("tutorial/multiCrackle", MultiCrackle, {.repeatable = true});
  routes.Add("tutorial/setPlayerName", SetPlayerName, {.fields = 1, .repeatable = true, .freeText = true});
  routes.Add("tutorial/evolvePower", EvolvePower, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
