#pragma once

#include "playfield/effects/SpeedGauge.h"
#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Speeds up in six steps as the list runs out.
class PopcornShooterLimitsRemovalLevel final : public PopcornShooterBase {
  rules::LevelParameters GetLevelParameters(const rules::LevelSelection& selection) const override {
    return rules::GameplayLevelsManager::GetLimitsRemovalLevelParameters(selection);
  }
  void SetLevelParameters(const rules::LevelParameters& parameters) override;
  void AdjustShootTime() override { SetShootSpeed(); }
  void ShootTriggerPops(std::string_view popCode) override { LaunchEventPop(popCode); }
  void SetShootSpeed();

  Handle<SpeedGauge> _gauge;
  float _shootSpeedDecrement = 0;
  // Of the next step.
  size_t _shootSpeedDecrementIndex = 0;
};

}  // namespace brisquel
