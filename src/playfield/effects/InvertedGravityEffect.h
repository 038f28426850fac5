#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The speakers that blow the pops upwards. They switch on as the countdown ends.
class InvertedGravityEffect final : public Component {
  static constexpr float kSecondsBeforeStart = 2.712f;

  void Start() override { After(kSecondsBeforeStart, &InvertedGravityEffect::StartUltrasonicPlatform); }
  void StartUltrasonicPlatform() { Child("Waves")->Show(); }
};

}  // namespace brisquel
