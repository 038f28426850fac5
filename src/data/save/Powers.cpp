/*
 * Spreads a power over three keys that end in its code, and the team over one key per slot. What
 * was never saved loads with the defaults of Power, or as an empty slot.
 */
#include "data/save/Powers.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel::save {

Power LoadPower(std::string_view code) {
  const Power unowned;
  return {.stars = GameSaveManager::LoadValueFromFile(keys::kPowerStars(code), unowned.stars),
          .powerClass = GameSaveManager::LoadValueFromFile(keys::kPowerClass(code), unowned.powerClass),
          .pp = GameSaveManager::LoadValueFromFile(keys::kPowerPp(code), unowned.pp)};
}

void SavePower(std::string_view code, const Power& power) {
  GameSaveManager::SaveKeyToFile(keys::kPowerStars(code), power.stars);
  GameSaveManager::SaveKeyToFile(keys::kPowerClass(code), power.powerClass);
  GameSaveManager::SaveKeyToFile(keys::kPowerPp(code), power.pp);
}

// Team slots count from 0, unlike lunchbox slots.
Team LoadTeam() {
  Team team;
  for (int slot = 0; slot < rules::kTeamSize; ++slot)
    team[slot] = GameSaveManager::LoadValueFromFile(keys::kTeamSlot(slot), "");
  return team;
}

void SaveTeam(const Team& team) {
  // Empty slots are written too, or a power taken out of the team would come back at the next
  // load.
  for (int slot = 0; slot < rules::kTeamSize; ++slot) GameSaveManager::SaveKeyToFile(keys::kTeamSlot(slot), team[slot]);
}

}  // namespace brisquel::save
