#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/LevelId.h"

// What winning an adventure level is worth. The game and the server each work it out.
namespace brisquel::rules {

inline constexpr int kMaxStars = 3;
// The continue that is paid for by watching an ad; the other two are named by their currency.
inline constexpr char kAdContinue[] = "AD";
// The generic pop that carries essences.
inline constexpr char kClassicPopCode[] = "CLASSIC";

// In Embers or in coins.
int ContinuePrice(std::string_view currency);

int GetLevelStars(int missedPops);
// From 1 to 3, by how near the score comes to that of one unbroken streak.
int GetLevelEmblem(int score, int popsCount);

// The next level; after a world's last, the first of the next difficulty and, on D0, of the next world.
std::vector<LevelId> LevelsOpenedBy(LevelId cleared);

// The pops-luck boost goes round its five steps, one with each boosted play.
int NextLuckStep(int step);
// Boosts that only raise the rewards of a replay are kept for one.
bool IsBoostConsumed(std::string_view boost, bool levelCleared);
// With every slot full, all but the plainest lunchbox may still be swapped in.
bool IsWorthSwapping(std::string_view lunchbox);

struct LevelWin {
  LevelId level;
  bool firstClear = false;
  int essences = 0;
  std::vector<std::string> boosts;
  // The settings "BonusIncrementD<difficulty>" and "GolivesRewardWorld<world>".
  float difficultyFactor = 1;
  int worldGolives = 0;
  // The player's percent bonus on a currency or on XP.
  std::function<float(const char* code)> bonusPercent;
};

struct WinRewards {
  int xp = 0;
  int embers = 0;
  int golives = 0;
  int essences = 0;

  bool operator==(const WinRewards&) const = default;
};

WinRewards GetWinRewards(const LevelWin& win);

}  // namespace brisquel::rules
