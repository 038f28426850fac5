/*
 * Carries the launch, burst, escape and reuse of ordinary pops. A kind calls InitFuelPop to record
 * its plain look, Launch lets the live powers change that look, and Park puts it back before the
 * pop returns to the pool.
 */
#include "playfield/pops/FuelPopBase.h"

#include "core/audio/MusicManager.h"
#include "playfield/PlayfieldController.h"

namespace brisquel {
namespace {

constexpr float kBaseScale = 0.45f;
constexpr float kExplosionSeconds = 2;

}  // namespace

void FuelPopBase::InitFuelPop(Template explosion) {
  MirrorSprite();
  TurnAtRandom();
  _popRenderer = Get<SpriteRenderer>();
  VaryExplosionSound("SFX");
  _explosionPrefab = std::move(explosion);
  // Comes last, because it records the explosion, colour and sound settled above as the look to
  // return to.
  _popStatus.emplace(*this, _explosionPrefab, _popRenderer->GetColor(), kBaseScale, _explosionSound);
}

void FuelPopBase::Launch(const Throw& how) {
  PopcornBase::Launch(how);
  // Follows the base launch, since GetPopStatus() throws until InitFuelPop has run.
  LivePowers::ApplyTo(GetPopStatus());
}

void FuelPopBase::Park() {
  PopStatus& status = GetPopStatus();
  // Without these resets a reused pop would still wear the changes of its last flight.
  status.ResetPopColor();
  status.ResetPopExplosion();
  status.ResetPopExplosionSFX();
  status.ResetPopScale();
  // It comes back as a plain pop of the list, even if a balloon had released it during an event.
  _isTriggerPop = false;
  PopcornBase::Park();
}

void FuelPopBase::PopHit() {
  BlockPop();
  DestroyNode();
  SpawnEffect(_explosionPrefab)->Destroy(kExplosionSeconds);
  MusicManager::PlayPopEffect(_explosionSound);

  PlayfieldController& controller = PlayfieldController::Current();
  Tally();
  controller.AddPopsScore(1);
  controller.AddEssencesGained(_essences);
  controller.IncrementComboStreak(Position());
  controller.RemoveFromActivePops(1, _isTriggerPop);
}

void FuelPopBase::Collected() {
  MusicManager::Vibrate();
  PlayfieldController& controller = PlayfieldController::Current();
  controller.AddLives(-1, true);
  controller.RemoveFromActivePops(1, _isTriggerPop);
  controller.ResetComboStreak();
}

}  // namespace brisquel
