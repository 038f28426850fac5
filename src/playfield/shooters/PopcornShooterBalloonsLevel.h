#pragma once

#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Lets balloons rise among the pops, each event balloon on the side that the last balloon left free.
class PopcornShooterBalloonsLevel final : public PopcornShooterBase {
  rules::LevelParameters GetLevelParameters(const rules::LevelSelection& selection) const override {
    return rules::GameplayLevelsManager::GetBallonsLevelParameters(selection);
  }
  void LaunchNext() override;
  void ShootTriggerPops(std::string_view popCode) override;
  void ShootBalloonPop(PopcornBase& balloon, const Throw& how);
  // So that a continue launches the released pop, not the burst balloon.
  void ReplaceInList(const Handle<PopcornBase>& balloon, const Handle<PopcornBase>& released);

  // The side of the next event balloon.
  throws::Side _xBalloonFactor = throws::Side::Right;
};

}  // namespace brisquel
