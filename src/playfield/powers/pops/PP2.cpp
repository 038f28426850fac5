/*
 * Plays the freeze over the power's duration: the ice drifts, shatters after a fixed time, and the
 * screen thaws at the end. The abilities and the advantage start with the ice, not with the
 * explosion. TimeLapseStart makes the frosted screen that TimeLapseStop needs.
 */
#include "playfield/powers/pops/PP2.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "playfield/powers/abilities/AbilitySets.h"

namespace brisquel {
namespace {

constexpr float kFrozenSeconds = 1.2f;
constexpr float kFrozenDrift = 0.15f;
constexpr float kThawSeconds = 0.4f;
constexpr char kThawState[] = "PP2FreezeScreenEndAnim";

}  // namespace

void PP2::CustomInit() {
  PopPowerBase::CustomInit();
  // The ice depends on the class: class 2 loads PP2FreezeEffectC2.
  const std::string popFreezeAnim = fmt::format("PP2FreezeEffectC{}", _powerClass);
  Child<Animator>("Freeze")->SetController(AssetBundlesManager::GetAsset<AnimatorController>(Bundle(), popFreezeAnim));
}

void PP2::FillStatus(PopPowerStatus& status, int powerClass) const {
  AddOmegaAbilities(status, powerClass, AbilityNature::Temporal);
}

Routine PP2::PowerEffect() {
  TimeLapseStart();
  co_await RealSeconds(kFrozenSeconds);
  ShowExplosion();
  // Only the rest of the duration: of 5 seconds, 1.2 have passed in the ice and 3.8 remain.
  co_await RealSeconds(GetPowerStatus().GetDuration() - kFrozenSeconds);
  TimeLapseStop();
}

void PP2::TimeLapseStart() {
  Child("Freeze")->Show();
  _freezeScreenEffectInstance = GetTemplate("PP2FreezeScreen").Instantiate()->Get<Animator>();
  BlockFreezingPop();
  MusicManager::PlayPopEffect("PP2ExplosionSFX");
  MusicManager::PlayPopEffect("PP2FreezeScreenSFX");
  StartAbilities();
  StartAdvantage();
}

void PP2::BlockFreezingPop() {
  // Read before Settle, so nothing that Settle does to the body can affect the drift. A speed of
  // 10 becomes 1.5.
  const Vec2 velocity = _popRigidbody->Velocity();
  Settle();
  _popRigidbody->SetVelocity(velocity * kFrozenDrift);
}

void PP2::ShowExplosion() {
  BlockPop();
  Explode(GetTemplate("PP2Explosion"));
  Child("Freeze")->Hide();
  Child("Look")->Hide();
}

void PP2::TimeLapseStop() {
  _freezeScreenEffectInstance->Play(kThawState);
  _freezeScreenEffectInstance->Child<Animator>("Frost")->Play(kThawState);
  // The delay lets the thaw be seen before its node goes.
  _freezeScreenEffectInstance->DestroyNode(kThawSeconds);
  StopAdvantage();
}

}  // namespace brisquel
