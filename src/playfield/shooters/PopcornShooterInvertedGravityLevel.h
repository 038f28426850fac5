/*
 * Mirrors the classic throws, so that list pops, powers, thorns and intimidation pops start in the
 * upper part and are pushed down, while the pace comes from this level type's own parameters and
 * quickens once at half the list.
 */
#pragma once

#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Throws everything down from above, to fall back up.
class PopcornShooterInvertedGravityLevel final : public PopcornShooterBase {
  rules::LevelParameters GetLevelParameters(const rules::LevelSelection& selection) const override {
    return rules::GameplayLevelsManager::GetInvertedGravityLevelParameters(selection);
  }
  void AdjustShootTime() override { SpeedUpOnceAtHalf(); }

  void LaunchNext() override { TakeNext()->Launch(throws::Inverted()); }
  void LaunchPower(PopcornBase& pop) override { pop.Launch(throws::InvertedFromHalf(AlternatingSide())); }
  void LaunchThorn(PopcornBase& pop) override { LaunchPower(pop); }
  void LaunchIntimidationPop(PopcornBase& pop, throws::Side side) override {
    pop.Launch(throws::InvertedFromHalf(side));
  }
};

}  // namespace brisquel
