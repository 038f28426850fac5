/*
 * Runs an ability's clock and merges the effects of several abilities into one hit. The clock
 * stands still until StartAbilityEffect.
 */
#include "playfield/powers/abilities/PowerAbilityBase.h"

#include "engine/base/Time.h"

namespace brisquel {

PowerAbilityBase::PowerAbilityBase(const Traits& traits, AbilityType type)
    : _abilityCode(traits.code),
      _abilityBranch(traits.branch),
      _abilityNature(traits.nature),
      _abilityType(type),
      _timeLeft(traits.duration),
      _priority(traits.priority),
      _isExtendable(traits.extendable) {}

void PowerAbilityBase::UpdateAbilityTime() {
  if (!_startAbilityEffect) return;
  _timeLeft -= Time::RealDelta();
  // Reaching zero stops the clock for good: time added later does not restart it without another
  // StartAbilityEffect.
  _startAbilityEffect = !HasEnded();
}

PowerHit CombineEffects(const Abilities& abilities, int advantageDamage) {
  PowerHit hit{.extraDamage = advantageDamage};
  for (const Ability& ability : abilities) {
    const PowerHit effect = ability->GetAbilityEffect();
    hit.extraDamage += effect.extraDamage;
    hit.omegaFist = hit.omegaFist || effect.omegaFist;
    // Only armour breakers are listed by code. An advantage of 1 with a breaker of 2 gives
    // extraDamage 3 and one code.
    if (ability->GetAbilityType() == AbilityType::ArmoredDamage) hit.abilities.push_back(ability->GetAbilityCode());
  }
  return hit;
}

}  // namespace brisquel
