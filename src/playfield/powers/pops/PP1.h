#pragma once

#include "playfield/pops/FuelPopBase.h"
#include "playfield/powers/PopPowerBase.h"

namespace brisquel {

// The bomb. It holds the ordinary pops around it while time slows, then hits all that is in its circle.
class PP1 final : public PopPowerBase {
 public:
  PP1() : PopPowerBase("PP1") {}

 private:
  void FillStatus(PopPowerStatus& status, int powerClass) const override;
  Routine PowerEffect() override;
  void WarpPops();
  void NukeExplosion();

  std::vector<Handle<FuelPopBase>> _heldPops;
  Handle<Node> _explodingEffectInstance;
};

}  // namespace brisquel
