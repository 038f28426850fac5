/*
 * Applies a won level to the save and gathers what the win panel shows. SaveWin runs the steps in
 * order: daily task, pops and stats, progress and score, then experience, currencies and lunchbox.
 * Whether this is the first clear is read before progress is touched, because the embers and the
 * rewards depend on it. The helpers fill one WinSummary between them and leave the syncing to
 * SaveWin, which does it once at the end.
 */
#include "levels/adventure/SaveWin.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/player/PlayerLevelController.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Lunchboxes.h"
#include "data/save/Profile.h"
#include "data/save/Wallet.h"
#include "levels/adventure/AdventureProgress.h"
#include "levels/adventure/LevelStart.h"
#include "rules/Currencies.h"
#include "rules/HomeRewards.h"
#include "rules/LevelRewards.h"

namespace brisquel {

namespace {

constexpr char kBestStreakKey[] = "PlayerData/Stats/BestStreak";

void UpdatePopsPopped(const LevelResult& result) {
  const std::string key = keys::kShowcasePops(result.level.world);
  Json pops = GameSaveManager::LoadJson(key);
  for (const auto& [code, count] : result.showcasePops) {
    // A total of 0 means the player never had this pop, so it gets a badge. The test has to come
    // before the loop below raises the total.
    if (pops[code]["popValue"].Int() == 0) AlertsNotificationManager::AddNotification(badge::kShowcasePops, code);
    for (const char* total : {"popValue", "popValueMonthly"}) {
      // Totals are stored as text: "12" and 3 more popped become "15", in the overall and the
      // monthly count alike.
      pops.Set({code, total}, std::to_string(pops[code][total].Int() + count));
    }
  }
  GameSaveManager::SaveJson(key, pops);
}

void UpdateGameplayStats(const LevelResult& result) {
  // Only a longer streak is written; an equal one leaves the key alone.
  if (GameSaveManager::LoadValueFromFile(kBestStreakKey, 0) < result.bestStreak) {
    GameSaveManager::SaveKeyToFile(kBestStreakKey, result.bestStreak);
  }
  SaveMedals(result.medals);
}

rules::WinRewards RewardsOf(const LevelResult& result, bool firstClear) {
  return rules::GetWinRewards(
      {.level = result.level,
       .firstClear = firstClear,
       .essences = result.essences,
       .boosts = result.boosts,
       .difficultyFactor =
           GeneralInfo::Setting("BonusIncrement" + rules::DifficultyCode(result.level.difficulty)).Float(),
       .worldGolives = GeneralInfo::GetLevelGolivesReward(result.level.world),
       .bonusPercent = save::BonusPercent});
}

void UpdateLevelXp(int xp, WinSummary& summary) {
  // Level and threshold are noted before AddPlayerXp can change them, so that the panel has the
  // state from before the win.
  summary.experienceBefore = {save::PlayerLevel(),
                              GameSaveManager::LoadValueFromFile(keys::kXpForNextLevel, rules::XpForNextLevel(1))};
  summary.gainedXp = xp;
  PlayerLevelController::AddPlayerXp(xp, false);
}

void UpdateLevelRewards(const rules::WinRewards& rewards, WinSummary& summary) {
  if (summary.firstTimeClear) summary.rewards.push_back({rules::currency::kEmbers, rewards.embers});
  summary.rewards.push_back({rules::currency::kGolives, rewards.golives});
  summary.rewards.push_back({rules::currency::kEssences, rewards.essences});
  // The list that the panel shows is also the one paid out, so the two agree. It must hold nothing
  // but this win's rewards when the loop runs.
  for (const auto& [code, amount] : summary.rewards) GameManagerScript::UpdateCurrency(code, amount);
}

void UpdateLunchbox(WinSummary& summary) {
  summary.lunchboxCode = GameSaveManager::LoadValueFromFile(keys::kLevelLunchbox);
  // With a free slot the lunchbox is stored at once. With none it is not stored, and the summary
  // tells whether it is worth offering a swap.
  const std::optional<int> slot = save::FreeLunchboxSlot();
  if (slot) save::PutLunchbox(*slot, summary.lunchboxCode);
  summary.lunchboxReplaceable = !slot && rules::IsWorthSwapping(summary.lunchboxCode);
}

}  // namespace

void UpdateDailyTask() {
  Json task = GameSaveManager::LoadJson(keys::kDailyTask);
  const int games = task["gamesCount"].Int() + 1;
  task.Set("gamesCount", std::to_string(games));
  GameSaveManager::SaveJson(keys::kDailyTask, task);

  // Past the last step games are still counted, but there is no reward left to announce.
  if (task["step"].Int() >= rules::kDailyTaskBonusStep) return;
  const std::string step = task["step"].Text();
  // The comparison is not limited to the exact number: if a step needs 3 games, the third win
  // raises the badge and so does a fourth while the step is unchanged.
  if (games >= GeneralInfo::Table("dailytaskrewards")[step]["gamesNeeded"].Int()) {
    AlertsNotificationManager::AddNotification(badge::kDailyTask, step);
  }
}

WinSummary SaveWin(const LevelResult& result) {
  UpdateDailyTask();
  UpdatePopsPopped(result);
  UpdateGameplayStats(result);

  // Bound by position: the difficulty stands between world and level, the same order as in
  // LevelStart::SelectedLevel.
  const auto [world, difficulty, level] = result.level;
  const bool firstClear = !save::FindScore(world, difficulty, level).value().IsCleared();
  if (firstClear) UpdateCompletedLevel(result.level);
  // What comes back is the level's best, not this play's figures, and it supplies the record and
  // the decorations below.
  const save::LevelScore best = UpdateLevelScore(result.level, {result.stars, result.points, result.emblem});

  WinSummary summary{.score = result.points,
                     .stars = result.stars,
                     .record = best.score,
                     .decorations = best.medals,
                     .firstTimeClear = firstClear};
  const rules::WinRewards rewards = RewardsOf(result, firstClear);
  UpdateLevelXp(rewards.xp, summary);
  UpdateLevelRewards(rewards, summary);
  UpdateLunchbox(summary);
  GameSaveManager::SyncFile();
  return summary;
}

}  // namespace brisquel
