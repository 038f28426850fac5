/*
 * Adds experience to the saved level and the XP still missing for the next one, then announces
 * what the newly reached levels earn. Gaining and drawing both read the save through
 * LoadExperience, so no level is kept in memory here. The arithmetic is left to the rules
 * functions.
 */
#include "core/player/PlayerLevelController.h"

#include <fmt/format.h>

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/StatusBar.h"
#include "core/navigation/QuickMenuController.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/FilledBar.h"
#include "data/save/Profile.h"
#include "data/save/SaveKeys.h"
#include "engine/render/text/Text.h"
#include "platform/Platform.h"
#include "rules/Experience.h"
#include "rules/Profile.h"

namespace brisquel {
namespace {

constexpr int kLastRewardedLevel = rules::LevelOfStep(rules::kClaimableLevelSteps);
constexpr std::array kAchievementLevels{10, 50, 90};

// A save that lacks the second key gets the xpMissing of a default Experience.
rules::Experience LoadExperience() {
  return {save::PlayerLevel(),
          GameSaveManager::LoadValueFromFile(keys::kXpForNextLevel, rules::Experience().xpMissing)};
}

// Must be called once per level reached: both tests look at this level alone, so a skipped one
// would lose its badge or achievement.
void AwardMilestones(int level) {
  if (level <= kLastRewardedLevel && level % rules::kLevelsPerStep == 0) {
    AlertsNotificationManager::AddNotification(badge::kStatusLvSteps, std::to_string(level));
    StatusBar::RefreshBadges();
    QuickMenuController::RefreshBadges();
  }
  if (std::ranges::count(kAchievementLevels, level))
    Platform::Games().UnlockAchievement(fmt::format("LEVEL_{}", level));
}

}  // namespace

int PlayerLevelController::GetXpForNextLevel(int level) {
  return rules::XpForNextLevel(level);
}

int PlayerLevelController::GetXpForNextLevel() {
  return GetXpForNextLevel(save::PlayerLevel());
}

void PlayerLevelController::AddPlayerXp(int xpGained, bool sync) {
  const rules::Experience before = LoadExperience();
  const rules::Experience after = rules::AddXp(before, xpGained);
  // Both are stored first, since a badge syncs the save by itself.
  if (after != before) {
    GameSaveManager::SaveKeyToFile(keys::kPlayerLevel, after.level);
    GameSaveManager::SaveKeyToFile(keys::kXpForNextLevel, after.xpMissing);
  }
  // Starts above the old level, so nothing already earned is given again. A gain from level 8 to
  // 11 visits 9, 10 and 11, and 10 unlocks "LEVEL_10".
  for (int level = before.level + 1; level <= after.level; ++level) AwardMilestones(level);
  if (sync) GameSaveManager::SyncFile();
}

void PlayerLevelController::LoadPlayerXpPanel() {
  const auto [level, missing] = LoadExperience();
  const int cap = GetXpForNextLevel(level);
  // The save holds what is missing, the bar shows what is collected: with a cap of 100 and 30
  // missing, it reads "70/100 XP".
  const int collected = cap - missing;
  Child<Text>("Level")->SetText(std::to_string(level));
  Child<FilledBar>("XpBar")->SetBarAtFillingAndSetText(collected, cap, fmt::format("{}/{} XP", collected, cap));
}

}  // namespace brisquel
