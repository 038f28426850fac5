/*
 * Refills energy from the tank, a refill item, embers or an ad. The handler settles the energy,
 * then one helper takes the price and returns the points to give.
 */
#include "rules/AdventureMap.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

using namespace rules::currency;

// Takes the price, and gives the points that it buys.
int PayForEnergy(Player& player, const std::string& type) {
  if (type == rules::kByTank) {
    Require(player.energy.tank > 0, "the tank is empty");
    // Only what fits is taken: with 30 in the tank and 10 points missing, it gives 10 and keeps
    // 20.
    const int points = std::min(player.energy.tank, rules::kMaxEnergy - player.energy.value);
    player.energy.tank -= points;
    return points;
  }
  if (type == kEnergyRefill) {
    player.Spend(kEnergyRefill, 1);
    return rules::kEnergyPerItem;
  }
  if (type == kEmbers) {
    Require(player.embersRefreshesLeft-- > 0, "none left today");
    player.Spend(kEmbers, rules::kEnergyRestoreEmbers);
  } else {
    player.UseDaily(daily::kEnergyAd);
  }
  return rules::kMaxEnergy;
}

void RechargeEnergyByPlayer(Call& call) {
  const std::string& type = call.OneOf(0, {rules::kByTank, kEnergyRefill, kEmbers, rules::kByAd});
  call.player.SettleEnergy();
  // Checked before paying, so a full bar costs nothing and the tank has at least one point of
  // room.
  Require(call.player.energy.value < rules::kMaxEnergy, "energy is full");
  call.player.GiveEnergy(PayForEnergy(call.player, type));
}

}  // namespace

void AddRestoreEndpoints(Routes& routes) {
  routes.Add("energy/rechargeEnergyByPlayer", RechargeEnergyByPlayer, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server
