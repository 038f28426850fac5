/*
 * Lets a player set up the team and strengthen powers. The handlers check the request against the
 * player's own powers and change the Power in place. IncrementPP turns items into PP, EvolvePower
 * uses up PP and Golives for stars, and TranscendPower takes Essences and items for a higher
 * class.
 */
#include <set>

#include "rules/Balances.h"
#include "rules/Currencies.h"
#include "rules/PowerPoints.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

const Row& UpgradeCost(const Call& call, const char* type, int step, std::string_view rarity) {
  return call.tables["powersupgradecost"].Get({{"UpgradeType", type}, {"UpgradeStep", step}, {"PowerRarity", rarity}});
}

void SavePowersTeam(Call& call) {
  std::set<std::string> placed;
  // An empty code clears its slot and skips both checks, so several slots may be empty at once.
  for (size_t slot = 0; slot < call.player.team.size(); ++slot) {
    const std::string& code = call.Text(slot);
    call.player.team[slot] = code;
    if (code.empty()) continue;
    Require(call.player.OwnsPower(code), "power not owned");
    Require(placed.insert(code).second, "power placed twice");
  }
}

void IncrementPP(Call& call) {
  const std::string& code = call.Text(0);
  const std::string& item = call.Text(1);
  Power& power = call.player.OwnedPower(code);
  // The upper bound is the room left below kMostBalance, so adding pp cannot push the power past
  // it.
  const int pp = call.Int(2, 1, rules::kMostBalance - power.pp);
  const auto itemsPerPP = rules::InfusionsPerPP(call.player.PowerRarity(code), item);
  Require(power.stars < rules::kMaxPowerStars, "power has all its stars");
  Require(itemsPerPP.has_value(), "wrong item for this power");
  // Widened to 64 bits before the multiplication, so a large pp cannot overflow an int.
  call.player.Spend(item, int64_t{pp} * *itemsPerPP);
  power.pp += pp;
}

void EvolvePower(Call& call) {
  const std::string& code = call.Text(0);
  Power& power = call.player.OwnedPower(code);
  Require(power.stars < rules::kMaxPowerStars, "power has all its stars");
  // The star is raised first because the cost rows are keyed by the step reached: going from 0 to
  // 1 reads UpgradeStep 1.
  const Row& cost = UpgradeCost(call, "EVO", ++power.stars, "ALL");
  power.pp -= cost.Int("PPCostValue");
  Require(power.pp >= 0, "not enough PP");
  call.player.Spend(rules::currency::kGolives, cost.Int("CurrencyCostValue"));
  // Only the last star brings the avatar.
  if (power.stars < rules::kMaxPowerStars) return;
  call.player.GiveAvatar(call.tables["powers"].Get(code).Text("ProfileAvatar2"));
}

void TranscendPower(Call& call) {
  const std::string& code = call.Text(0);
  Power& power = call.player.OwnedPower(code);
  Require(power.powerClass < rules::kMaxPowerClass, "power is of the highest class");
  const Row& cost = UpgradeCost(call, "TRA", ++power.powerClass, call.player.PowerRarity(code));
  call.player.Spend(rules::currency::kEssences, cost.Int("CurrencyCostValue"));
  call.player.Spend(cost.Text("ItemCostCode"), cost.Int("ItemCostValue"));
}

}  // namespace

void AddMyTeamEndpoints(Routes& routes) {
  routes.Add("myTeam/savePowersTeam", SavePowersTeam, {.fields = rules::kTeamSize});
  routes.Add("myTeam/incrementPP", IncrementPP, {.fields = 3});
  routes.Add("myTeam/evolvePower", EvolvePower, {.fields = 1});
  routes.Add("myTeam/transcendePower", TranscendPower, {.fields = 1});
}

}  // namespace brisquel::server
