#pragma once

#include "engine/base/Random.h"
#include "playfield/shooters/PopcornShooterBase.h"
#include "rules/ShooterPace.h"

namespace brisquel {

// Keeps a steadier beat than the others, and quickens it when half the pops are out.
class PopcornShooterClassicLevel final : public PopcornShooterBase {
  void AdjustShootTime() override {
    if (IsAtHalf()) _shootingTimeout *= rules::shooter_pace::kClassicHalfwayFactor;
  }
  float DrawJitter() const override {
    return Random::Float(rules::shooter_pace::kClassicLeastJitter, rules::shooter_pace::kClassicMostJitter);
  }
};

}  // namespace brisquel
