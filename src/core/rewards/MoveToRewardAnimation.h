#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brisquel {

class Animator;

// Sends up to four icons of a reward to the status bar's inventory button. It only shows: the caller grants it.
class MoveToRewardAnimation {
 public:
  // One icon: it sets off slowly, pauses, then rushes to the button and makes it bounce.
  class MoveTowardsReward final : public Component {
   public:
    void SetInventory(const Handle<Animator>& inventory) { _inventory = inventory; }
    void SetFinalPosition(Vec2 final) { _finalPos = final; }

   private:
    void Awake() override { StartRoutine(Fly()); }
    void Update() override;

    Routine Fly();
    void Arrive();

    Handle<Animator> _inventory;
    bool _move = false;
    Vec2 _finalPos{};
    // World units a frame.
    float _speed = 0;
  };

  // From a point in world units. Needs a status bar in the scene.
  static void InitAnim(std::string_view rewardCode, int amount, Vec2 initial);
};

}  // namespace brisquel
