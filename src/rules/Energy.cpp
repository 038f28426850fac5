/*
 * Turns elapsed time and explicit changes into energy points through one shared helper, so a
 * surplus reaches the tank the same way in both cases.
 */
#include "rules/Energy.h"

#include <algorithm>

namespace brisquel::rules {
namespace {

Energy WithPoints(Energy energy, int64_t points) {
  const int64_t total = energy.value + points;
  if (total > kMaxEnergy) {
    energy.tank = static_cast<int>(std::min<int64_t>(energy.tank + total - kMaxEnergy, energy.tankCap));
  }
  energy.value = static_cast<int>(std::clamp<int64_t>(total, 0, kMaxEnergy));
  return energy;
}

}  // namespace

Energy SettleEnergy(Energy energy, int64_t now) {
  if (energy.value < kMaxEnergy) {
    const int64_t points = std::max<int64_t>(now - energy.lastRefresh, 0) / kEnergyCooldownSeconds;
    energy = WithPoints(energy, points);
    // Only whole cooldowns move the stamp: 4000 seconds from 3 points give 5, and 400 seconds
    // still count.
    energy.lastRefresh += points * kEnergyCooldownSeconds;
  }
  if (energy.value >= kMaxEnergy) energy.lastRefresh = now;
  return energy;
}

Energy AddEnergy(Energy energy, int amount, int64_t now) {
  // Must run before the points change, while the meter still reads full.
  if (amount < 0 && energy.value == kMaxEnergy) energy.lastRefresh = now;
  return WithPoints(energy, amount);
}

}  // namespace brisquel::rules
