#pragma once

#include "playfield/effects/WorldEffectBase.h"

namespace brisquel {

// Mushroom Park: balloons rise from the fair, on two layers.
class W1Effect final : public WorldEffectBase {
  void Start() override { StartRoutine(ReleaseBalloons()); }
  Routine ReleaseBalloons();
  void SpawnBalloon() const;
};

}  // namespace brisquel
