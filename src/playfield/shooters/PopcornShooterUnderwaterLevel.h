#pragma once

#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Lets pops float up; powers and thorns rise in bubbles.
class PopcornShooterUnderwaterLevel final : public PopcornShooterBase {
  void AdjustShootTime() override { SpeedUpOnceAtHalf(); }
  void LaunchNext() override;
  void LaunchPower(PopcornBase& pop) override;
  void LaunchThorn(PopcornBase& pop) override;
};

}  // namespace brisquel
