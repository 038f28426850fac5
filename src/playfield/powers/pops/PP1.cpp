/*
 * Carries out the bomb in two steps with a real-time wait between them. WarpPops holds the
 * ordinary pops in the circle and starts the abilities and the warning effect; NukeExplosion then
 * hits the pops and removes that effect. The second step relies on the handles that the first one
 * stores.
 */
#include "playfield/powers/pops/PP1.h"

#include "core/audio/MusicManager.h"
#include "engine/physics/Physics.h"
#include "playfield/powers/abilities/AbilitySets.h"

namespace brisquel {
namespace {

// A radius of 5 gives the ring a scale of 1.14, and the embers three times that, 3.42.
constexpr float kRingScalePerUnit = 1.14f / 5;
constexpr float kEmbersScale = 3;

}  // namespace

void PP1::FillStatus(PopPowerStatus& status, int powerClass) const {
  status.SetPiercingDmg();
  // Instant extras count only in the bomb's own explosion, while slow time still goes to the
  // manager.
  AddOmegaAbilities(status, powerClass, AbilityNature::Instant);
}

Routine PP1::PowerEffect() {
  WarpPops();
  co_await RealSeconds(GetPowerStatus().GetDuration());
  NukeExplosion();
}

void PP1::WarpPops() {
  const float radius = GetPowerStatus().GetRadius();
  _heldPops = Physics::OverlapCircle<FuelPopBase>(Position(), radius);
  for (const Handle<FuelPopBase>& pop : _heldPops) pop->BlockPop();
  GetNode()->SetRotation(0);
  Settle();
  StartAbilities();

  _explodingEffectInstance = SpawnEffect(GetTemplate("ExplodingAnim"));
  _explodingEffectInstance->Child("Ring")->SetScale(radius * kRingScalePerUnit);
  _explodingEffectInstance->Child("Embers")->SetScale(radius * kRingScalePerUnit * kEmbersScale);
}

void PP1::NukeExplosion() {
  const PowerHit hit = GetPowerStatus().GetExplosionHit();
  for (const auto& pop : Physics::OverlapCircle<PopcornBase>(Position(), GetPowerStatus().GetRadius())) {
    pop->HitWithPower(hit);
  }
  // A pop held on the rim may have shrunk out of the circle since. It would hang there for ever, perhaps out of sight.
  for (const Handle<FuelPopBase>& pop : _heldPops) {
    // The handle is empty if the pop has gone since it was held, perhaps through the hits just
    // above.
    if (pop) pop->HitWithPower(hit);
  }
  MusicManager::PlayPopEffect("PP1ExplosionSFX");
  Explode(GetTemplate("PP1Explosion"));
  _explodingEffectInstance->Destroy();
  Child("Look")->Hide();
}

}  // namespace brisquel
