/*
 * Checks the current touches every frame against a circle as wide as the parent's, and hides
 * itself when one presses inside.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

namespace brisquel {

// A bubble around its parent pop, which any finger bursts.
class UnderwaterBubble final : public Component {
  void Awake() override {
    _bubbleCollider = Get<CircleCollider>();
    _bubbleCollider->SetRadius(GetNode()->Parent()->Get<CircleCollider>()->Radius());
  }

  void Update() override {
    for (const Touch& touch : Input::Touches()) {
      // The mouse counts in any phase, so dragging it onto the bubble also bursts it.
      const bool presses = touch.phase == TouchPhase::Began || touch.finger == Input::kMouseFinger;
      if (presses && _bubbleCollider->Contains(touch.position)) Hide();
    }
  }

  Handle<CircleCollider> _bubbleCollider;
};

}  // namespace brisquel
