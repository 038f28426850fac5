#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "playfield/powers/AbilityCode.h"

namespace brisquel {

class PopStatus;

// What powers add to one hit on a pop, be it a tap or an explosion.
struct PowerHit {
  // On armour, beyond the hit's own point: that of the shield breakers and of an advantaged element.
  int extraDamage = 0;
  // The shield breakers among it.
  std::vector<AbilityCode> abilities;
  // Goes on through the last plate to the pop itself.
  bool piercing = false;
  // Pops a thorn without harm.
  bool omegaFist = false;
};

// All that pops and shooters ask of the scene's powers manager. In a scene without one, no power is ever live.
class LivePowers : public Component {
 public:
  static void ApplyTo(PopStatus& status);
  static PowerHit TapHit();

  // Gives a fuel pop that has just come into play the look of the live abilities.
  virtual void SetPopActiveStatus(PopStatus& status) = 0;
  virtual PowerHit GetTapHit() const = 0;

 protected:
  // To be called on waking.
  void BecomeCurrent();
};

}  // namespace brisquel
