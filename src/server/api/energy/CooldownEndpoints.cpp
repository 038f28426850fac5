/*
 * Settles the player's energy, then replies with its value, last refresh and tank, so the reply
 * shows the settled state.
 */
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

void EnergyRechargeCooldown(Call& call) {
  call.player.SettleEnergy();
  call.Reply(kOk, call.player.energy.value, call.player.energy.lastRefresh, call.player.energy.tank);
}

}  // namespace

void AddCooldownEndpoints(Routes& routes) {
  routes.Add("energy/energyRechargeCooldown", EnergyRechargeCooldown);
}

}  // namespace brisquel::server
