#pragma once

#include "engine/scene/Event.h"
#include "playfield/pops/PopChest.h"

namespace brisquel {

// A balloon with a chest. When it bursts, its place in the level's count passes to the pop that the chest releases.
class BalloonPop final : public PopcornBase {
 public:
  void Discard() override { DestroyPop(); }
  // Fired with that pop, before the burst is reported.
  Event<Handle<PopcornBase>>& Released() { return _released; }

 private:
  void CustomInit() override;
  void UpdateBehaviour() override;
  void PopHit() override;
  void PoppedWithPowers(const PowerHit&) override { Burst(); }
  void Collected() override;
  void SpawnPop();

  Handle<PopChest> _popChest;
  Event<Handle<PopcornBase>> _released;
};

}  // namespace brisquel
