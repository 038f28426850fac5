/*
 * Keeps the player's bests over all endless runs and prepares a run's figures for the server and
 * for display.
 */
#include "levels/endless/EndlessRun.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel::endless {

namespace {

// Pairs each saved name with its field. Loading and updating both walk this table, so a new best
// needs only a field and a row.
constexpr std::pair<const char*, int Stats::*> kBests[] = {{"bestScore", &Stats::score},
                                                           {"bestPopsCount", &Stats::popsCount},
                                                           {"bestStreak", &Stats::streak},
                                                           {"bestTime", &Stats::seconds}};

}  // namespace

Stats LoadBests() {
  const Json saved = GameSaveManager::LoadJson(keys::kEndlessStats);
  Stats bests;
  for (const auto& [name, figure] : kBests) bests.*figure = saved[name].Int();
  return bests;
}

void UpdateGameplayStats(const Stats& run) {
  Json saved = GameSaveManager::LoadJson(keys::kEndlessStats);
  for (const auto& [name, figure] : kBests) {
    // Each figure is compared by itself, so the bests may come from different runs. With 400
    // points and a streak of 12 saved, a run of 350 and 15 raises only the streak.
    if (run.*figure > saved[name].Int()) saved.Set(name, run.*figure);
  }
  GameSaveManager::SaveJson(keys::kEndlessStats, saved);
}

// The server times the run by itself.
Json GenerateResultJson(const Stats& run, const Medals& medals) {
  return Json::Object({
      {"GameplayStats",
       Json::Object({{"PointsScore", run.score}, {"PopsCount", run.popsCount}, {"BestStreak", run.streak}})},
      {"PowersList", Json::Array()},
      {"Decorations", MedalsToJson(medals)},
      {"AdditionalData", Json::Array()},
  });
}

std::string FormatTime(int seconds) {
  // The seconds are read as a moment on the first Unix day, so the hours shown stay below 24.
  return FormatDate(FromUnixSeconds(seconds), "%H:%M:%S");
}

}  // namespace brisquel::endless
