#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The HUD's ten steps, which a streak lights three times over, and the multiplier badge beside them.
class StreakBar final : public Component {
 public:
  void AddPop();
  void Reset();

 private:
  void RaiseMultiplier(int step);

  int _popsStreak = 0;
};

}  // namespace brisquel
