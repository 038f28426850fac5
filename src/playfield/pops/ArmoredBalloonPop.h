#pragma once

#include <optional>

#include "playfield/pops/ArmoredPopBase.h"
#include "playfield/pops/PopChest.h"

namespace brisquel {

// An armoured balloon, which each hit slows for a moment. Its chest holds a thorn, and the pop that counts for it.
class ArmoredBalloonPop final : public ArmoredPopBase {
 public:
  ArmoredBalloonPop();

  void Discard() override { DestroyPop(); }

 private:
  void CustomInit() override;
  void UpdateBehaviour() override;
  void Survived() override;
  void Recovered() override;
  void PopHit() override;
  void SpawnPopAndMlus() const;

  Handle<PopChest> _popChest;
  std::optional<Vec2> _speedBeforeHits;
};

}  // namespace brisquel
