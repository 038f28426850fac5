#pragma once

#include <string>

#include "data/save/Adventure.h"
#include "data/save/SaveKeys.h"
#include "rules/LevelId.h"
#include "rules/Worlds.h"

namespace brisquel {

// What a win leaves for the map to show.
namespace keys {
inline std::string ClearedLevel(int world, int difficulty) {
  return "adventure.clearedLevel.w" + std::to_string(world) + "." + std::to_string(difficulty);
}
inline std::string ClearedAct(int world, int difficulty) {
  return "adventure.clearedAct.w" + std::to_string(world) + "." + std::to_string(difficulty);
}
inline constexpr KeyFamily kDifficultyUnlocked{"adventure.difficultyUnlocked.w"};
inline constexpr char kLevelLeaderboardsRefresh[] = "adventure.leaderboards.lastRefresh";
}  // namespace keys

// For a first clear: opens what follows the level.
void UpdateCompletedLevel(rules::LevelId level);
// Raises stars, score and emblem, each on its own, and gives the level's new best.
save::LevelScore UpdateLevelScore(rules::LevelId level, const save::LevelScore& played);

}  // namespace brisquel
