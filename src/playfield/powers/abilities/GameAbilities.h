/*
 * Holds the abilities that act on the game rather than on single pops. They work in two ways: the
 * damage kinds change nothing themselves and only report a PowerHit, which CombineEffects adds up,
 * while the Particular kinds switch a global setting on in SetAbilityEffect and back in
 * ResetDefaultState. The second pair must therefore be called in that order. Each clone carries
 * the same value along with the time left.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/base/Time.h"
#include "playfield/PlayfieldController.h"
#include "playfield/pops/PopCodes.h"
#include "playfield/powers/abilities/PowerAbilityBase.h"

// The abilities that change the rules of play.
namespace brisquel {

class PowerAbilityArmoredDamageShieldBreaker final : public PowerAbilityBase {
 public:
  PowerAbilityArmoredDamageShieldBreaker(const Traits& traits, int armoredDamage)
      : PowerAbilityBase(traits, AbilityType::ArmoredDamage), _armoredDamage(armoredDamage) {}

  Ability GetClonedAbility() const override { return CloneAs<PowerAbilityArmoredDamageShieldBreaker>(_armoredDamage); }
  PowerHit GetAbilityEffect() const override { return {.extraDamage = _armoredDamage}; }

 private:
  int _armoredDamage;
};

class PowerAbilityMalusDamageOmegaFist final : public PowerAbilityBase {
 public:
  PowerAbilityMalusDamageOmegaFist(const Traits& traits, std::vector<std::string> malusCodes)
      : PowerAbilityBase(traits, AbilityType::MalusDamage), _malusCodes(std::move(malusCodes)) {}

  Ability GetClonedAbility() const override { return CloneAs<PowerAbilityMalusDamageOmegaFist>(_malusCodes); }
  // Only the thorn code matters here: a list without it yields a hit with omegaFist false,
  // whatever other codes it holds.
  PowerHit GetAbilityEffect() const override {
    return {.omegaFist = std::ranges::count(_malusCodes, pop_code::kThorn) > 0};
  }

 private:
  // The pops that it makes harmless.
  std::vector<std::string> _malusCodes;
};

class PowerAbilityParticularTimeSlow1 final : public PowerAbilityBase {
 public:
  PowerAbilityParticularTimeSlow1(const Traits& traits, float timeSlowValue)
      : PowerAbilityBase(traits, AbilityType::Particular), _timeSlowValue(timeSlowValue) {}

  Ability GetClonedAbility() const override { return CloneAs<PowerAbilityParticularTimeSlow1>(_timeSlowValue); }
  void SetAbilityEffect(PopStatus*) override { Time::SetScale(_timeSlowValue); }
  // Goes back to normal speed, not to the scale found at the start, so it also ends a slowdown set
  // by anything else.
  void ResetDefaultState() override { Time::SetScale(1); }

 private:
  float _timeSlowValue;
};

class PowerAbilityParticularIncreasedPoints1 final : public PowerAbilityBase {
 public:
  PowerAbilityParticularIncreasedPoints1(const Traits& traits, int increaseValue)
      : PowerAbilityBase(traits, AbilityType::Particular), _increaseValue(increaseValue) {}

  Ability GetClonedAbility() const override { return CloneAs<PowerAbilityParticularIncreasedPoints1>(_increaseValue); }
  void SetAbilityEffect(PopStatus*) override { PlayfieldController::Current().SetPowersIncrement(_increaseValue); }
  // Passes the amount negated rather than zero: 10 in SetAbilityEffect becomes -10 here. Both
  // calls must use the same value, so it stays fixed after construction.
  void ResetDefaultState() override { PlayfieldController::Current().SetPowersIncrement(-_increaseValue); }

 private:
  int _increaseValue;
};

}  // namespace brisquel
