#pragma once

#include <array>

#include "rules/Reward.h"

// What a new name costs, and what every fifth player level pays.
namespace brisquel::rules {

inline constexpr int kNameChangeEmbers = 250;

inline constexpr int kLevelsPerStep = 5;
inline constexpr int kLevelSteps = 20;
// The last step is shown, but never paid.
inline constexpr int kClaimableLevelSteps = kLevelSteps - 1;

enum class StepRarity { Plain = 1, Life, LunchboxSlot };

struct LevelStep {
  StepRarity rarity;
  std::array<Reward, 4> rewards;
};

// By the number of steps claimed before. The rewards take no percent bonus.
const std::array<LevelStep, kLevelSteps>& LevelSteps();

// Steps count from 1.
constexpr int LevelOfStep(int step) {
  return step * kLevelsPerStep;
}

}  // namespace brisquel::rules
