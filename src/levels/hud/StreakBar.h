#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The HUD's ten steps, which a streak lights three times over, and the multiplier badge beside them.
class StreakBar final : public Component {
 public:
  void AddPop();
  void Reset();

 private:
  void Awake() override;
  void RaiseMultiplier(int step);

  Handle<Node> _comboMultiplierEffect;
  Handle<Node> _comboMultiplierImage;
  Handle<Node> _comboMultiplierArrow;
  Handle<Node> _comboStreakPanel;
  int _popsStreak = 0;
};

}  // namespace brisquel
