/*
 * Fills a power's status with the abilities of its rarity, adding to them as the class rises. Each
 * one takes its duration from the status, so that must be set before either function is called.
 * Classes outside 2 and 3 get no bonuses: slow time alone from the first function, nothing from
 * the second.
 */
#include "playfield/powers/abilities/AbilitySets.h"

#include "playfield/powers/abilities/GameAbilities.h"
#include "rules/Scoring.h"

namespace brisquel {
namespace {

using enum AbilityCode;
using Traits = PowerAbilityBase::Traits;

constexpr float kSlowTimeScale = 0.5f;
constexpr int kExtraPoints = rules::scoring::kPowersExtraPoints;
constexpr int kShieldBreaker1Damage = 1;
constexpr int kShieldBreaker2Damage = 2;

Traits ClassBonus(AbilityCode code, const PopPowerStatus& status, AbilityBranch branch,
                  AbilityNature nature = AbilityNature::Temporal) {
  // Extendable, so a second bonus of the same code lengthens the running one instead of replacing
  // it.
  return {.code = code, .duration = status.GetDuration(), .branch = branch, .nature = nature, .extendable = true};
}

}  // namespace

void AddOmegaAbilities(PopPowerStatus& status, int powerClass, AbilityNature extras) {
  if (powerClass == 2 || powerClass == 3) {
    status.AddActiveAbility(std::make_shared<PowerAbilityMalusDamageOmegaFist>(
        ClassBonus(OmegaFist1, status, AbilityBranch::Extra, extras), std::vector<std::string>{pop_code::kThorn}));
  }
  if (powerClass == 3) {
    status.AddActiveAbility(std::make_shared<PowerAbilityArmoredDamageShieldBreaker>(
        ClassBonus(ShieldBreaker2, status, AbilityBranch::Extra, extras), kShieldBreaker2Damage));
  }
  // Plain Traits keep the defaults, Main and Temporal, so time slows through the manager even
  // where the extras are Instant. Not being extendable, a second slowdown replaces the first.
  status.AddActiveAbility(
      std::make_shared<PowerAbilityParticularTimeSlow1>(Traits{TimeSlow1, status.GetDuration()}, kSlowTimeScale));
}

void AddSuperAbilities(PopPowerStatus& status, int powerClass) {
  if (powerClass == 2 || powerClass == 3) {
    status.AddActiveAbility(std::make_shared<PowerAbilityParticularIncreasedPoints1>(
        ClassBonus(IncreasePoints1, status, AbilityBranch::Main), kExtraPoints));
  }
  if (powerClass == 3) {
    status.AddActiveAbility(std::make_shared<PowerAbilityArmoredDamageShieldBreaker>(
        ClassBonus(ShieldBreaker1, status, AbilityBranch::Extra), kShieldBreaker1Damage));
  }
}

}  // namespace brisquel
