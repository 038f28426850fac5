#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/play/Medals.h"
#include "rules/LevelId.h"

namespace brisquel {

// What a won level came to. The server is sent it, and the save is changed by the very same figures.
struct LevelResult {
  Json GenerateResultJson() const;

  rules::LevelId level;
  int stars = 0;
  int points = 0;
  int emblem = 0;
  int bestStreak = 0;
  int essences = 0;
  // Counts by pop code.
  std::map<std::string, int> showcasePops;
  std::map<std::string, int> genericPops;
  Medals medals;
  std::vector<std::string> boosts;
};

}  // namespace brisquel
