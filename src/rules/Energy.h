#pragma once

#include <cstdint>

namespace brisquel::rules {

inline constexpr int kMaxEnergy = 6;
inline constexpr int kEnergyCooldownSeconds = 1800;
inline constexpr int kDailyEmbersRefreshes = 5;

struct Energy {
  int value = kMaxEnergy;
  int64_t lastRefresh = 0;  // Unix seconds at which the running cooldown began.
  int tank = 0;
  int tankCap = kMaxEnergy;

  bool operator==(const Energy&) const = default;
};

// Adds the points that the time since the stamp has earned, and keeps the remainder in the stamp.
// A full meter earns nothing, and its stamp is now.
Energy SettleEnergy(Energy energy, int64_t now);

// Gains or spends points. A surplus spills into the tank; spending from full starts the cooldown.
Energy AddEnergy(Energy energy, int amount, int64_t now);

}  // namespace brisquel::rules
