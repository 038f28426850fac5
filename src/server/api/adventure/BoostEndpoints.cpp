/*
 * Switches on boosts for the next adventure play and charges for them. Both handlers change the
 * player first and may refuse later, which works because a Refusal undoes the whole request.
 */
#include "rules/AdventureMap.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

void UseBoost(Call& call) {
  const std::string& boost = call.Text(0);
  Adventure& adventure = call.player.adventure;
  Require(std::ranges::count(rules::kLevelBoosts, boost) == 1, "not a boost");
  Require(std::ranges::count(adventure.activeBoosts, boost) == 0, "already active");
  // Counts activations, not active boosts; starting a play sets the count back to 0.
  Require(++adventure.boostActivations <= rules::kMostBoostActivations, "too many boosts");
  call.player.Spend(boost, 1);
  adventure.activeBoosts.push_back(boost);
}

void SetPopsLuckBoost(Call& call) {
  const std::string& type = call.OneOf(0, {rules::kByAd, rules::currency::kEmbers});
  Adventure& adventure = call.player.adventure;
  // The exchange sets the flag and returns its old value, so a second boost before the next play
  // is refused without a charge.
  Require(!std::exchange(adventure.luckBoosted, true), "already boosted");
  if (type == rules::kByAd) return call.player.UseDaily(daily::kBoostLuckAd);
  call.player.Spend(type, rules::LuckBoostPrice(adventure.luckStep));
}

}  // namespace

void AddBoostEndpoints(Routes& routes) {
  routes.Add("adventure/useBoost", UseBoost, {.fields = 1, .repeatable = true});
  routes.Add("adventure/setPopsLuckBoost", SetPopsLuckBoost, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
