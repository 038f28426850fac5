#pragma once

#include "server/player/Player.h"

namespace brisquel::server {

// Counts the login, refills all that is daily and delivers the day's mail.
void BeginNewDay(Player& player);

// The step that a row of "dailylogin" has reached in its cycle, on the day of the player's last date change.
// That is the day on which the game last imported it.
int ActiveLoginStep(const Player& player, const Row& login);

}  // namespace brisquel::server
