#pragma once

#include "playfield/powers/PopPowerStatus.h"

// The abilities that the powers of one rarity share. Each class keeps those of the classes below it.
namespace brisquel {

// Slow time; from class 2 harmless thorns, and at class 3 two more points of damage, both of the given nature.
void AddOmegaAbilities(PopPowerStatus& status, int powerClass, AbilityNature extras);
// From class 2 more points for each pop, and at class 3 one more point of damage.
void AddSuperAbilities(PopPowerStatus& status, int powerClass);

}  // namespace brisquel
