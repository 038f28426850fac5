#include "playfield/pops/ArmoredBalloonPop.h"

#include "core/audio/MusicManager.h"

namespace brisquel {
namespace {

constexpr Vec2 kPopupOffset{0, 3};
constexpr float kTappableAbove = -6;
constexpr float kSlowdown = 5;

}  // namespace

ArmoredBalloonPop::ArmoredBalloonPop() : ArmoredPopBase(kPopupOffset) {}

void ArmoredBalloonPop::CustomInit() {
  _popAnimator = Get<Animator>();
  _popChest = Child<PopChest>("Chest");
  if (Position().x >= 0) return;
  GetNode()->SetScale(GetNode()->Scale() * Vec2{-1, 1});
  // The shield shows a digit, which must still read.
  Child<SpriteRenderer>("Shield")->SetFlipX(true);
}

void ArmoredBalloonPop::UpdateBehaviour() {
  if (Position().y > kTappableAbove) _popCollider->SetEnabled(true);
  ArmoredPopBase::UpdateBehaviour();
}

void ArmoredBalloonPop::Survived() {
  _popAnimator->Play("ArmoredBalloonHittedAnim");
  // A power may hit it again while it is slowed; it then recovers the speed it had before the first hit.
  if (!_speedBeforeHits) _speedBeforeHits = _popRigidbody->Velocity();
  _popRigidbody->SetVelocity(_popRigidbody->Velocity() / kSlowdown);
}

void ArmoredBalloonPop::Recovered() {
  if (_speedBeforeHits) _popRigidbody->SetVelocity(*_speedBeforeHits);
  _speedBeforeHits.reset();
}

void ArmoredBalloonPop::PopHit() {
  BlockPop();
  Child("Ropes")->Hide();
  SpawnPopAndMlus();
  _popChest->DetachPopChest();
  _popAnimator->SetBool("Popped", true);
  SpawnEffect(ClassicExplosion());
  MusicManager::PlayPopEffect(_explosionSound);
}

void ArmoredBalloonPop::SpawnPopAndMlus() const {
  _popChest->ReleasePop()->SetSkillComboPop();
  _popChest->ReleaseThorn();
}

}  // namespace brisquel
