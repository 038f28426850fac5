#pragma once

#include <string>

#include "levels/play/Medals.h"

// What the endless menu and the run hand each other through the save.
namespace brisquel::endless {

inline constexpr char kMenuScene[] = "EndlessMenu";
inline constexpr char kRunScene[] = "EndlessGameplay";

inline constexpr char kBackgroundKey[] = "endless.gameData.bgSet";
inline constexpr char kDefaultBackground[] = "LM0BG";
inline constexpr char kWorldKey[] = "endless.gameData.adventureWorld";
// The world of a background that belongs to none.
inline constexpr int kNoWorld = -1;
inline constexpr char kStartDateKey[] = "endless.gameData.startMatchDate";

inline constexpr char kLeaderboardRefreshKey[] = "endless.leaderboards.lastRefresh";
inline constexpr int kLeaderboardPositions = 1000;

// Of one run, or the best of each over all runs.
struct Stats {
  int score = 0;
  int popsCount = 0;
  int streak = 0;
  int seconds = 0;
};

Stats LoadBests();
// Raises the bests that the run has beaten; the caller syncs.
void UpdateGameplayStats(const Stats& run);
Json GenerateResultJson(const Stats& run, const Medals& medals);
// 3725 gives "01:02:05".
std::string FormatTime(int seconds);

}  // namespace brisquel::endless
