#pragma once

#include "engine/animation/Animator.h"

namespace brisquel {

// The dial of a limits-removal level, which shows how far the launches have sped up.
class SpeedGauge final : public Component {
 public:
  // From 0 to 1.
  void RiseTo(float share) {
    Child("Pointer")->SetRotation(Lerp(kSweep, -kSweep, share));
    Get<Animator>()->Play("Rise");
  }

 private:
  // Degrees to either side.
  static constexpr float kSweep = 105;

  void Awake() override { Child("Pointer")->SetRotation(kSweep); }
};

}  // namespace brisquel
