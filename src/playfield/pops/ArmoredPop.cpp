/*
 * Moves an armoured pop and decides what a hit does to its flight. The base class counts the
 * plates and calls Survived or PopHit; this code answers with a knockback or with the final burst
 * and its score. Between hits it keeps the pop within the sides and gives the panzer its single
 * jump.
 */
#include "playfield/pops/ArmoredPop.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "engine/base/Random.h"
#include "playfield/PlayfieldController.h"
#include "playfield/pops/PopCodes.h"
#include "playfield/shooters/Throws.h"

namespace brisquel {
namespace {

constexpr float kXLimit = 4.8f;
constexpr float kLowestJump = -2;
constexpr Vec2 kJumpForce{200, 1000};
constexpr Vec2 kJumpEffectOffset{-0.1f, -2.5f};

constexpr int kOutwardPercent = 35;
constexpr throws::Force kKnockLeft{-400, -301};
constexpr throws::Force kKnockRight{300, 399};
constexpr float kNearTop = 4;
constexpr float kNearMiddle = -1;
constexpr float kLiftNearTop = 80;
constexpr throws::Force kLiftNearMiddle{300, 449};
constexpr throws::Force kLiftNearBottom{500, 749};

}  // namespace

Vec2 ArmoredPop::DrawKnockback(Vec2 position, float liftNearTop) {
  const bool inwards = Random::Int(1, 100) > kOutwardPercent;
  // The push goes left when "inwards" and "on the right side" agree. At x = 2 an inward draw, 65
  // in 100, compares true with true and pushes left; an outward one pushes right. x = 0 counts as
  // the left side.
  const float push = (inwards == (position.x > 0) ? kKnockLeft : kKnockRight).Draw();
  if (position.y >= kNearTop) return {push, liftNearTop};
  return {push, (position.y >= kNearMiddle ? kLiftNearMiddle : kLiftNearBottom).Draw()};
}

void ArmoredPop::BounceOffSides(Body& body) {
  const float x = body.GetNode()->WorldPosition().x;
  // The product is positive only while the pop moves outwards. At x = 5 a speed of 3 turns to -3,
  // and the next frame leaves it alone although it is still past the limit; testing x alone would
  // flip it back and forth.
  if (std::abs(x) > kXLimit && x * body.Velocity().x > 0) body.SetVelocity(body.Velocity() * Vec2{-1, 1});
}

void ArmoredPop::CustomInit() {
  _armoredPop = Child("Body");
  _popAnimator = _armoredPop->Get<Animator>();
  // Relies on SetReferences having counted the plates already.
  _isPanzer = PlatesLeft() == kPanzerPlates;
  if (_isPanzer) _yJump = Random::Float(kLowestJump, 0);
  VaryExplosionSound("");
  pop_motion::MirrorAtRandom(*_armoredPop);
}

void ArmoredPop::UpdateBehaviour() {
  if (!HasYetToJump()) pop_motion::Spin(*_armoredPop);
  ArmoredPopBase::UpdateBehaviour();
  // The base call may have taken a tap that burst the pop, which must then not bounce or jump.
  if (_popped) return;
  BounceOffSides(*_popRigidbody);
  if (HasYetToJump() && _popRigidbody->Velocity().y < 0 && Position().y <= _yJump) {
    Jump(kJumpForce * Vec2{Position().x > 0 ? -1 : 1, 1});
  }
}

void ArmoredPop::Jump(Vec2 force) {
  _jumped = true;
  _popRigidbody->AddForce(force);
  AssetBundlesManager::Instantiate(kArmoredPopsBundle, "JumpEffect", {}, Position() + kJumpEffectOffset);
}

void ArmoredPop::Survived() {
  // Bare, it can be tapped again at once.
  _invulnerable = PlatesLeft() > 0;
  _popAnimator->Play("ArmoredHittedAnim");
  _popRigidbody->SetVelocity({});
  // Old speed and pending forces go first, so that the knockback alone decides the new flight.
  _popRigidbody->ClearForces();
  Jump(DrawKnockback(Position(), kLiftNearTop));
  MusicManager::PlayPopEffect("ArmoredPopDamageSFX");
}

void ArmoredPop::PopHit() {
  BlockPop();
  DestroyNode();
  SpawnEffect(ClassicExplosion());
  MusicManager::PlayPopEffect(_explosionSound);

  PlayfieldController& controller = PlayfieldController::Current();
  controller.AddPopsScore(1);
  controller.IncrementComboStreak(Position());
  controller.RemoveFromActivePops(1, true);
}

}  // namespace brisquel
