/*
 * Writes a won level into the save: it opens the levels that follow, keeps the best result and
 * raises the badges that go with a gain. A level is open once it has a score entry, even an empty
 * one, which UpdateCompletedLevel creates. UpdateLevelScore relies on that entry and throws
 * without it.
 */
#include "levels/adventure/AdventureProgress.h"

#include <algorithm>

#include "core/alerts/AlertsNotificationManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Profile.h"
#include "engine/storage/Preferences.h"
#include "levels/panels/WinSummary.h"
#include "levels/play/Leaderboards.h"
#include "rules/AdventureMap.h"
#include "rules/Counters.h"
#include "rules/LevelRewards.h"

namespace brisquel {

namespace {

constexpr int kBoardPositions = 10;

void NotifyOfGift(std::string_view badgeGroup, std::string_view ladder, int stars) {
  // Whole division drops the stars short of the next gift: if a gift took 10 stars, 27 would earn
  // 2. With one step claimed, a badge with the code "2" is added; with two claimed, none is.
  const int earned = stars / rules::kStarsPerGift;
  if (save::ClaimedSteps(ladder) < earned)
    AlertsNotificationManager::AddNotification(badgeGroup, std::to_string(earned));
}

void UpdateStarGiftNotification(int world, int difficulty) {
  NotifyOfGift(badge::kWorldsStarGifts, rules::ladder::kWorldGifts, save::TotalStars());
  NotifyOfGift(badge::StarGifts(world, difficulty), rules::ladder::ActGifts(world, difficulty),
               save::Stars(world, difficulty));
}

void CheckLeaderboards(rules::LevelId level, int score) {
  const Json boards = GameSaveManager::LoadJson(keys::kLevelLeaderboards, Json::Object());
  if (boards.Size() == 0) return;
  const Json board =
      boards[std::to_string(level.world)][rules::DifficultyCode(level.difficulty)][std::to_string(level.level)];
  CheckLeaderboard(board, kBoardPositions, score, keys::kLevelLeaderboardsRefresh);
}

}  // namespace

void UpdateCompletedLevel(rules::LevelId cleared) {
  const auto [world, difficulty, level] = cleared;
  // The last level of an act leaves the number of the act instead of its own: with acts of 10
  // levels, level 20 would save act 2, and level 17 would save 17 under the other key.
  if (level % rules::kLevelsPerAct == 0) {
    GameSaveManager::SaveKeyToFile(keys::ClearedAct(world, difficulty), level / rules::kLevelsPerAct);
  } else {
    GameSaveManager::SaveKeyToFile(keys::ClearedLevel(world, difficulty), level);
  }

  for (const rules::LevelId next : rules::LevelsOpenedBy(cleared)) {
    // The level is already open. Saving the empty score below would wipe its result, and its
    // difficulty would be announced again.
    if (save::FindScore(next.world, next.difficulty, next.level)) continue;
    save::SaveScore(next.world, next.difficulty, next.level, {});
    // Only a level opened in another difficulty goes on to mark that difficulty as unlocked.
    if (next.difficulty == difficulty) continue;
    const std::string code = rules::DifficultyCode(next.difficulty);
    GameSaveManager::SaveKeyToFile(keys::kDifficultyUnlocked(world), code);
    AlertsNotificationManager::AddNotification(badge::DifficultyUnlocked(world), code);
  }
}

save::LevelScore UpdateLevelScore(rules::LevelId id, const save::LevelScore& played) {
  const auto [world, difficulty, level] = id;
  const save::LevelScore stored = save::FindScore(world, difficulty, level).value();
  // A stored 2 stars with score 900 and a play of 3 stars with score 700 give 3 stars with score
  // 900.
  const save::LevelScore best{std::max(stored.stars, played.stars), std::max(stored.score, played.score),
                              std::max(stored.medals, played.medals)};
  save::SaveScore(world, difficulty, level, best);
  if (best.stars > stored.stars) {
    // Adds only the gain, so going from 2 stars to 3 adds 1 and a replay is not counted twice. The
    // gift badges read the totals, so they are updated after this.
    save::AddStars(world, difficulty, best.stars - stored.stars);
    UpdateStarGiftNotification(world, difficulty);
  }
  if (best.score > stored.score) Preferences::SetInt(kNewRecordPreference, 1);
  // Takes the score of this play, even when the stored one is higher.
  CheckLeaderboards(id, played.score);
  return best;
}

}  // namespace brisquel
