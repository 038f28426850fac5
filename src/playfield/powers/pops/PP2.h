#pragma once

#include "engine/animation/Animator.h"
#include "playfield/powers/PopPowerBase.h"

namespace brisquel {

// The freeze. It drifts in a block of ice until that shatters, and time is slow under a frosted screen.
class PP2 final : public PopPowerBase {
 public:
  PP2() : PopPowerBase("PP2") {}

 private:
  void CustomInit() override;
  void FillStatus(PopPowerStatus& status, int powerClass) const override;
  Routine PowerEffect() override;
  void TimeLapseStart();
  void BlockFreezingPop();
  void ShowExplosion();
  void TimeLapseStop();

  Handle<Animator> _freezeScreenEffectInstance;
};

}  // namespace brisquel
