/*
 * Composes a dotted key from a number or code and reads its text from the save, handing over a
 * fallback. The keys have to match the seeded ones letter for letter, since a mismatch raises no
 * error and shows only as the fallback.
 */
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"

namespace brisquel {

std::string GeneralInfo::GetWorldName(int world) {
  return GameSaveManager::LoadLocalizedString(fmt::format("adventure.world.name.{}", world), "World Name");
}

std::string GeneralInfo::GetDifficultyName(int difficulty) {
  // The D belongs to the key: difficulty 1 reads adventure.difficulty.name.D1.
  return GameSaveManager::LoadLocalizedString(fmt::format("adventure.difficulty.name.D{}", difficulty),
                                              "difficulty name");
}

std::string GeneralInfo::GetLevelName(std::string_view levelCode) {
  return GameSaveManager::LoadLocalizedString(fmt::format("adventure.level.name.{}", levelCode), "level name");
}

std::string GeneralInfo::GetActName(int world, int act) {
  // World before act: world 2, act 3 reads adventure.act.name.2.3.
  return GameSaveManager::LoadLocalizedString(fmt::format("adventure.act.name.{}.{}", world, act), "Act name");
}

std::string GeneralInfo::GetClassicSkinName(std::string_view skinCode) {
  return GameSaveManager::LoadLocalizedString(fmt::format("skins.name.{}", skinCode), "skin name");
}

std::string GeneralInfo::GetPowerGameplayAlert(std::string_view powerCode) {
  return GameSaveManager::LoadLocalizedString(fmt::format("gameplay.powers.alerts.{}", powerCode), "");
}

}  // namespace brisquel
