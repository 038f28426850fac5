#pragma once

#include "engine/base/Random.h"
#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Keeps a steadier beat than the others, and quickens it when half the pops are out.
class PopcornShooterClassicLevel final : public PopcornShooterBase {
  static constexpr float kHalfwayFactor = 0.95f;
  static constexpr float kLeastJitter = -0.06f;
  static constexpr float kMostJitter = 0.04f;

  void AdjustShootTime() override {
    if (IsAtHalf()) _shootingTimeout *= kHalfwayFactor;
  }
  float DrawJitter() const override { return Random::Float(kLeastJitter, kMostJitter); }
  void ShootTriggerPops(std::string_view popCode) override { LaunchEventPop(popCode); }
};

}  // namespace brisquel
