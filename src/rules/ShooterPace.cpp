/*
 * Works out the shortest wait between launches from the level's parameters, then the least time
 * that a whole play can take. Each level type has its own formula, which applies the speed-ups in
 * full and the lowest jitter; that jitter is negative, so adding it shortens the wait.
 */
#include "rules/ShooterPace.h"

#include <cmath>
#include <stdexcept>

#include "rules/Worlds.h"

namespace brisquel::rules::shooter_pace {
namespace {

LevelSelection SelectionOf(LevelId level) {
  // Levels 1 to 8 fall in act 1: level 8 gives 7 / 8 + 1 = 1, level 9 gives 2.
  return {.world = level.world,
          .act = (level.level - 1) / kLevelsPerAct + 1,
          .level = level.level,
          .difficulty = level.difficulty};
}

}  // namespace

float LeastShootingTimeout(LevelId level) {
  using namespace level_type;
  using Manager = GameplayLevelsManager;
  const LevelSelection selection = SelectionOf(level);
  const std::string type = Manager::GetTypeLevel(level.world, level.level);
  if (type == kClassic) {
    const float timeout = Manager::GetClassicLevelParameters(selection).shootingTimeout;
    // The classic speed-up multiplies, so two passes leave 0.9025 of the timeout.
    return timeout * std::pow(kClassicHalfwayFactor, static_cast<float>(kMostHalfwayPasses)) + kClassicLeastJitter;
  }
  if (type == kLimitsRemoval) {
    const LevelParameters parameters = Manager::GetLimitsRemovalLevelParameters(selection);
    const auto steps = static_cast<float>(kLimitsRemovalStepPercents.size());
    return parameters.shootingTimeout - steps * parameters.shootSpeedDecrement + kLeastJitter;
  }
  const auto halfwaySpeedUps = [](int passes) { return static_cast<float>(passes) * kHalfwaySpeedUp; };
  if (type == kBalloons) return Manager::GetBallonsLevelParameters(selection).shootingTimeout + kLeastJitter;
  if (type == kInvertedGravity) {
    // One pass of the half is counted here, against two for the waterfall.
    return Manager::GetInvertedGravityLevelParameters(selection).shootingTimeout - halfwaySpeedUps(1) + kLeastJitter;
  }
  if (type == kWaterfall) {
    return Manager::GetWaterfallLevelParameters(selection).shootingTimeout - halfwaySpeedUps(kMostHalfwayPasses) +
           kLeastJitter;
  }
  throw std::invalid_argument("no shooter pace for the level type " + type);
}

float LeastEndlessShootingTimeout() {
  // 1 - 10 * 0.05 - 0.15 leaves 0.35 seconds.
  return kEndlessFirstTimeout - static_cast<float>(kEndlessQuickeningWaves) * kEndlessQuickeningPerWave + kLeastJitter;
}

int ShortestPlaySeconds(LevelId level, int popsCount) {
  // The cast rounds down, which keeps this a lower bound: 15.75 seconds become 15.
  return static_cast<int>(kCountedShareOfPace * static_cast<float>(popsCount) * LeastShootingTimeout(level));
}

}  // namespace brisquel::rules::shooter_pace
