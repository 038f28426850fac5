/*
 * Starts list pops, powers and thorns at a random spot along the lower launch line and sends them
 * straight up, with a negative gravity factor that keeps drawing them upwards.
 */
#include "playfield/shooters/PopcornShooterUnderwaterLevel.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/base/Random.h"
#include "playfield/effects/LevelEffect.h"

namespace brisquel {
namespace {

constexpr float kReach = 4.3f;
constexpr float kBuoyancy = -0.8f;
constexpr throws::Force kLift{150, 449};
// Both ends are equal, so a thorn gets a lift of 150 on every draw, the least that a list pop can
// have here.
constexpr throws::Force kThornLift{150, 150};

Throw Float(throws::Force lift) {
  return {{Random::Float(-kReach, kReach), -throws::kLaunchLine}, {0, lift.Draw()}, kBuoyancy};
}

void FloatInBubble(PopcornBase& pop, throws::Force lift) {
  AssetBundlesManager::Instantiate(kLevelEffectsBundle, "BubbleUWPrefab", pop.GetNode());
  pop.Launch(Float(lift));
}

}  // namespace

void PopcornShooterUnderwaterLevel::LaunchNext() {
  TakeNext()->Launch(Float(kLift));
}

void PopcornShooterUnderwaterLevel::LaunchPower(PopcornBase& pop) {
  FloatInBubble(pop, kLift);
}

void PopcornShooterUnderwaterLevel::LaunchThorn(PopcornBase& pop) {
  FloatInBubble(pop, kThornLift);
}

}  // namespace brisquel
