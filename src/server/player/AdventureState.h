#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/LevelId.h"
#include "rules/Worlds.h"

namespace brisquel::server {

using rules::DifficultyCode;
using rules::kDifficulties;
using rules::kLevelsPerWorld;
using rules::kWorlds;
using rules::LevelId;

struct LevelScore {
  int stars = 0;
  int points = 0;
  int medals = 0;
};

// A level that was started and is not won yet. A loss leaves it open, since it may still be continued.
struct OpenPlay {
  LevelId level;
  int64_t started = 0;
  std::vector<std::string> boosts;
  std::string lunchbox;
  int popsCount = 0;
  std::map<std::string, int> showcasePops;
  bool continued = false;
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
  // Since the last start.
  int boostActivations = 0;
  std::optional<OpenPlay> play;
  // The last win's lunchbox, if it found no free slot and may be swapped in.
  std::string pendingLunchbox;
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
  // Of the run that was paid for and has no result yet.
  std::optional<int64_t> runStarted;
};

struct PopCount {
  int total = 0;
  int monthly = 0;
};

}  // namespace brisquel::server
