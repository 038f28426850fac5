#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/Worlds.h"

namespace brisquel::server {

using rules::DifficultyCode;
using rules::kDifficulties;
using rules::kLevelsPerWorld;
using rules::kWorlds;

struct LevelId {
  int world = 1;       // 1 to 3
  int difficulty = 0;  // 0 to 2
  int level = 1;       // 1 to 24

  bool operator==(const LevelId&) const = default;
};

struct LevelScore {
  int stars = 0;
  int points = 0;
  int medals = 0;
};

struct Adventure {
  // The scores of the open levels, from level 1 on. Empty while that world or difficulty is locked.
  std::vector<LevelScore>& Scores(int world, int difficulty) { return scores.at(world - 1).at(difficulty); }
  const std::vector<LevelScore>& Scores(int world, int difficulty) const { return scores.at(world - 1).at(difficulty); }
  int Stars(int world, int difficulty) const;
  int TotalStars() const;

  std::array<std::array<std::vector<LevelScore>, kDifficulties>, kWorlds> scores;
  int luckStep = 1;
  bool luckBoosted = false;
  std::vector<std::string> activeBoosts;
};

struct GameplayStats {
  int64_t playTime = 0;
  int bestScore = 0;
  int bestStreak = 0;
  int totalWins = 0;
  int totalTriggers = 0;
  int totalIntimidations = 0;
};

struct Endless {
  int bestScore = 0;
  int bestPopsCount = 0;
  int bestStreak = 0;
  int64_t bestTime = 0;
};

struct PopCount {
  int total = 0;
  int monthly = 0;
};

}  // namespace brisquel::server
