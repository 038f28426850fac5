#pragma once

#include "playfield/pops/ArmoredPopBase.h"

namespace brisquel {

// An armoured pop, which each hit knocks back. The panzer, with five plates, jumps once as it falls.
class ArmoredPop final : public ArmoredPopBase {
 public:
  ArmoredPop() : ArmoredPopBase({}) {}

  static constexpr int kPanzerPlates = 5;
  // Sideways, more often towards the middle than not, and less high the higher it is.
  static Vec2 DrawKnockback(Vec2 position, float liftNearTop);
  static void BounceOffSides(Body& body);

 private:
  void CustomInit() override;
  void UpdateBehaviour() override;
  void Survived() override;
  void PopHit() override;
  void Jump(Vec2 force);
  bool HasYetToJump() const { return _isPanzer && !_jumped; }

  Handle<Node> _armoredPop;
  bool _isPanzer = false;
  // A hit takes the place of a panzer's own jump.
  bool _jumped = false;
  float _yJump = 0;
};

}  // namespace brisquel
