#pragma once

#include "playfield/pops/PopcornBase.h"

namespace brisquel {

// The pop that must not be tapped: that costs a life, unless an Omega Fist is live. It escapes without harm.
class MalusPopThorn final : public PopcornBase {
  void CustomInit() override;
  void PopHit() override;
  void PoppedWithPowers(const PowerHit& hit) override;

  static bool IsOmegaFistActive() { return LivePowers::TapHit().omegaFist; }
  void Shatter();
  void ReportHarmless() const;
  void Hurt() const;
  static void RollSoundToPlay();
  static void ShowSlice();
};

}  // namespace brisquel
