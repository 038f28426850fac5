#pragma once

#include "playfield/powers/abilities/PowerAbilityBase.h"

namespace brisquel {

// What one power of the team does, for the whole of a level or run.
class PopPowerStatus {
 public:
  PopPowerStatus(float radius, float duration, int advantageDamage)
      : _radius(radius), _duration(duration), _advantageDamage(advantageDamage) {}

  // In world units.
  float GetRadius() const { return _radius; }
  // In real seconds.
  float GetDuration() const { return _duration; }
  // 1 where the level favours the power's element.
  int GetAdvantageDamage() const { return _advantageDamage; }
  void SetPiercingDmg() { _piercingDmg = true; }

  void AddActiveAbility(Ability ability) { _powerActiveAbilities.push_back(std::move(ability)); }
  // Fresh clones: the status's own are never started.
  Abilities GetActiveAbilitiesListByNatureFilter(AbilityNature nature) const;
  // Of the power's own explosion.
  PowerHit GetExplosionHit() const;

 private:
  float _radius;
  float _duration;
  int _advantageDamage;
  bool _piercingDmg = false;
  Abilities _powerActiveAbilities;
};

}  // namespace brisquel
