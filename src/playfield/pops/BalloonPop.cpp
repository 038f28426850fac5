/*
 * Runs a balloon from its random pictures to its burst or escape. A burst throws a classic pop out
 * of the chest, tells the listeners of Released about it, and lets chest and balloon go separate
 * ways. An escape costs a life and ends the combo streak.
 */
#include "playfield/pops/BalloonPop.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "playfield/PlayfieldController.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {
namespace {

constexpr int kBalloonPictures = 7;
constexpr int kChestPictures = 5;
constexpr float kTappableAbove = -8;

Sprite AnyPicture(std::string_view name, int count) {
  // Pictures are numbered from 1, so seven balloons are "Balloon1" to "Balloon7".
  return AssetBundlesManager::GetSprite(kBalloonPopsBundle, fmt::format("{}{}", name, Random::Int(1, count)));
}

}  // namespace

void BalloonPop::CustomInit() {
  MirrorSprite();
  _popChest = Child<PopChest>("Chest");
  Get<SpriteRenderer>()->SetSprite(AnyPicture("Balloon", kBalloonPictures));
  _popChest->Get<SpriteRenderer>()->SetSprite(AnyPicture("PopChest", kChestPictures));
}

void BalloonPop::UpdateBehaviour() {
  if (Position().y > kTappableAbove) _popCollider->SetEnabled(true);
  if (IsTapped()) Burst();
}

void BalloonPop::PopHit() {
  BlockPop();
  Child("Ropes")->Hide();
  // Has to come before the chest is detached: ReleasePop reads the chest's parent to find the
  // middle of the field, and DetachPopChest clears that parent.
  SpawnPop();
  _popChest->DetachPopChest();
  Get<Animator>()->SetBool("Popped", true);
  SpawnEffect(ClassicExplosion());
  MusicManager::PlayPopEffect("BalloonPopExplosion");

  // RemoveFromActivePops is left out here, unlike in Collected, because the released pop makes
  // that call when it bursts or escapes.
  PlayfieldController& controller = PlayfieldController::Current();
  controller.IncrementComboStreak(Position());
  controller.AddGenericPopPopped("BALLOON");
}

void BalloonPop::SpawnPop() {
  const Handle<ClassicPopcorn> pop = _popChest->ReleasePop();
  // The released pop passes this mark to RemoveFromActivePops later, so it is set before any
  // listener receives the pop.
  if (PlayfieldController::Current().IsInTriggerMode()) pop->SetSkillComboPop();
  _released.Fire(pop);
}

void BalloonPop::Collected() {
  MusicManager::Vibrate();
  PlayfieldController& controller = PlayfieldController::Current();
  controller.AddLives(-1, true);
  controller.ResetComboStreak();
  controller.RemoveFromActivePops(1, controller.IsInTriggerMode());
}

}  // namespace brisquel
