/*
 * Begins the player's new day once the stored date change has come; an earlier call changes
 * nothing.
 */
#include "server/api/Routes.h"
#include "server/player/NewDay.h"

namespace brisquel::server {
namespace {

void SetPlayerDateChange(Call& call) {
  if (call.now >= call.player.status.nextDateChange) BeginNewDay(call.player);
}

}  // namespace

void AddStatusEndpoints(Routes& routes) {
  routes.Add("status/setPlayerDateChange", SetPlayerDateChange);
}

}  // namespace brisquel::server
