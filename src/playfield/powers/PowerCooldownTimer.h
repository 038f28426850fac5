#pragma once

#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

// Shown on a power's button from the power's use until it may be used again. The cooldown includes the effect's
// duration, and both count real time.
class PowerCooldownTimer final : public Component {
 public:
  void SetPowerStats(int powerSlot, float duration, float cooldown);

 private:
  void Update() override;
  void Reload();
  void Draw() const;

  Handle<Node> _durationPanel;
  Handle<Text> _durationText;
  Handle<Image> _powerCooldownBar;
  int _powerSlot = 0;
  float _powerDuration = 0;
  float _powerCooldown = 0;
  float _durationTimer = 0;
  float _cooldownTimer = 0;
  // The popup of this cooldown has been shown.
  bool _powerReady = false;
};

}  // namespace brisquel
