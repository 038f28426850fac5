#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "playfield/pops/PopcornBase.h"

namespace brisquel {

// A pop of a trigger event that wears plates under a shield. It has a life for each plate and one of its own, and
// takes all that it has left from the player when it escapes.
class ArmoredPopBase : public PopcornBase {
 public:
  bool IsTappable() const override { return !_invulnerable && PopcornBase::IsTappable(); }

 protected:
  // The popup of a hit is shown at that offset.
  explicit ArmoredPopBase(Vec2 popupOffset) : _popupOffset(popupOffset) {}

  void SetReferences() override;
  // Counts the invulnerability down, and takes taps.
  void UpdateBehaviour() override;
  // After a hit that it outlived. It is invulnerable by then.
  virtual void Survived() = 0;
  // When the invulnerability has run out.
  virtual void Recovered() {}

  int PlatesLeft() const { return _lives - 1; }

  // Set by the kind.
  Handle<Animator> _popAnimator;
  bool _invulnerable = false;

 private:
  void PoppedWithPowers(const PowerHit& hit) final { PopDamaged(hit); }
  void Collected() final;
  void CountInvulnerability();
  void PopDamaged(const PowerHit& hit);
  void LosePlate();

  Vec2 _popupOffset;
  std::vector<Handle<Node>> _armors;
  Handle<SpriteRenderer> _shield;
  int _lives = 0;
  float _invulnerabilityTimer = 0;
};

}  // namespace brisquel
