#pragma once

#include "playfield/effects/WaterfallEffect.h"
#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Drops pops and thorns out of the four baskets. Powers still come from below.
class PopcornShooterWaterfallLevel final : public PopcornShooterBase {
  rules::LevelParameters GetLevelParameters(const rules::LevelSelection& selection) const override {
    return rules::GameplayLevelsManager::GetWaterfallLevelParameters(selection);
  }
  void SetLevelParameters(const rules::LevelParameters& parameters) override;
  void AdjustShootTime() override;

  void LaunchNext() override { StartRoutine(ShootPopDelayed(TakeNext())); }
  void LaunchPower(PopcornBase& pop) override;
  void LaunchThorn(PopcornBase& pop) override;
  void LaunchIntimidationPop(PopcornBase& pop, throws::Side side) override;

  Routine ShootPopDelayed(Handle<PopcornBase> pop);
  // Chooses a basket, and flashes its lights.
  int AnnounceBasket() const;

  Handle<WaterfallEffect> _basketsController;
};

}  // namespace brisquel
