/*
 * Moves the energy meter between four save keys and a rules::Energy. A value not yet saved takes
 * the default of a fresh Energy, and a missing refresh date becomes the present, so no time counts
 * as passed. The save holds a date and the rules count Unix seconds, so both ways convert.
 */
#include "data/save/Energy.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel::save {

rules::Energy LoadEnergy() {
  const rules::Energy fresh;
  return {.value = GameSaveManager::LoadValueFromFile(keys::kEnergyValue, fresh.value),
          .lastRefresh = ToUnixSeconds(GameSaveManager::LoadDate(keys::kEnergyLastRefresh, Clock::Now())),
          .tank = GameSaveManager::LoadValueFromFile(keys::kEnergyTankValue, fresh.tank),
          .tankCap = GameSaveManager::LoadValueFromFile(keys::kEnergyTankCap, fresh.tankCap)};
}

void SaveEnergy(const rules::Energy& energy) {
  GameSaveManager::SaveKeyToFile(keys::kEnergyValue, energy.value);
  GameSaveManager::SaveDate(keys::kEnergyLastRefresh, FromUnixSeconds(energy.lastRefresh));
  GameSaveManager::SaveKeyToFile(keys::kEnergyTankValue, energy.tank);
  GameSaveManager::SaveKeyToFile(keys::kEnergyTankCap, energy.tankCap);
}

}  // namespace brisquel::save
