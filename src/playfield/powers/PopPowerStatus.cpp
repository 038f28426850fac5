/*
 * Hands out a power's stored abilities in two forms: as clones of one nature, to be run, or
 * combined into the hit of its explosion.
 */
#include "playfield/powers/PopPowerStatus.h"

namespace brisquel {

Abilities PopPowerStatus::GetActiveAbilitiesListByNatureFilter(AbilityNature nature) const {
  Abilities clones;
  for (const Ability& ability : _powerActiveAbilities) {
    if (ability->GetAbilityNature() == nature) clones.push_back(ability->GetClonedAbility());
  }
  return clones;
}

PowerHit PopPowerStatus::GetExplosionHit() const {
  PowerHit hit = CombineEffects(_powerActiveAbilities, _advantageDamage);
  hit.piercing = _piercingDmg;
  return hit;
}

}  // namespace brisquel
