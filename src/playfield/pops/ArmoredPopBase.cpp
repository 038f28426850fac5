/*
 * Keeps the lives, plates and shield of an armoured pop. Taps and power hits both end in
 * PopDamaged, which strips plates and then either bursts the pop or makes it invulnerable and
 * calls Survived. UpdateBehaviour counts that time down in real seconds and calls Recovered at its
 * end.
 */
#include "playfield/pops/ArmoredPopBase.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "engine/base/Time.h"
#include "playfield/PlayfieldController.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {
namespace {

// Of real time.
constexpr float kInvulnerabilityTimeout = 0.55f;
constexpr Color kInvulnerableShield{1, 0, 0, 1};

}  // namespace

void ArmoredPopBase::SetReferences() {
  PopcornBase::SetReferences();
  _armors = Child("Armors")->Children();
  _shield = Child<SpriteRenderer>("Shield");
  // Three plates make four lives; PlatesLeft() depends on this extra one.
  _lives = static_cast<int>(_armors.size()) + 1;
}

void ArmoredPopBase::UpdateBehaviour() {
  if (_invulnerable) CountInvulnerability();
  if (IsTapped()) PopDamaged(LivePowers::TapHit());
}

void ArmoredPopBase::CountInvulnerability() {
  _invulnerabilityTimer += Time::RealDelta();
  if (_invulnerabilityTimer < kInvulnerabilityTimeout) return;
  _invulnerabilityTimer = 0;
  _invulnerable = false;
  _shield->SetColor(kWhite);
  Recovered();
}

void ArmoredPopBase::PopDamaged(const PowerHit& hit) {
  const int damage = 1 + hit.extraDamage;
  // Only a piercing hit both strips a plate and bursts the pop.
  const bool bursts = PlatesLeft() == 0 || (hit.piercing && damage >= _lives);
  // The burst is decided before this loop, as a plain hit that takes the last plate would
  // otherwise find none left and burst the pop too. With two plates and a damage of 3, a plain hit
  // strips both and leaves one life, while a piercing one (3 >= 3) bursts it.
  for (int plates = std::min(damage, PlatesLeft()); plates > 0; --plates) LosePlate();
  if (bursts) {
    Burst();
  } else {
    // Set before Survived, so that a kind can lift it again, as ArmoredPop does once it is bare.
    _invulnerable = true;
    Survived();
  }
  PlayfieldController::Current().ShowPowerAbilityPopup(damage, hit.abilities, Position() + _popupOffset);
}

void ArmoredPopBase::LosePlate() {
  --_lives;
  // The life is taken first, so PlatesLeft() is now the index of the last plate still shown: from
  // three plates it is 2.
  _armors.at(PlatesLeft())->Hide();
  SpawnEffect(AssetBundlesManager::GetAsset<Template>(kArmoredPopsBundle, "ShieldHitEffect"));
  if (PlatesLeft() == 0) return _shield->Hide();
  _shield->SetColor(kInvulnerableShield);
  _shield->SetSprite(AssetBundlesManager::GetSprite(kArmoredPopsBundle, fmt::format("Shield{}", PlatesLeft())));
}

void ArmoredPopBase::Collected() {
  PlayfieldController& controller = PlayfieldController::Current();
  controller.ShowGameplayPopup("ArmoredMissedPopup");
  controller.AddLives(-_lives, false);
  controller.RemoveFromActivePops(1, true);
  MusicManager::Vibrate();
}

}  // namespace brisquel
