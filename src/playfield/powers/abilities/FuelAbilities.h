#pragma once

#include "engine/base/Random.h"
#include "playfield/pops/FuelPopBase.h"
#include "playfield/powers/GameplayPowersManager.h"

// The abilities that change how the ordinary pops look and sound.
namespace brisquel {

// Gives each pop one of its values, drawn anew, and at its end gives the pops in play their own back.
template <class Value, auto Set, auto Reset>
class PowerAbilityFuel final : public PowerAbilityBase {
 public:
  PowerAbilityFuel(const Traits& traits, std::vector<Value> values)
      : PowerAbilityBase(traits, AbilityType::Fuel), _values(std::move(values)) {}

  Ability GetClonedAbility() const override { return CloneAs<PowerAbilityFuel>(_values); }
  void SetAbilityEffect(PopStatus* popStatus) override { (popStatus->*Set)(Random::Pick(_values)); }
  void ResetDefaultState() override {
    for (const auto& pop : GameplayPowersManager::Instance().GetCurrentFuelPops()) (pop->GetPopStatus().*Reset)();
  }

 private:
  std::vector<Value> _values;
};

using PowerAbilityFuelSize = PowerAbilityFuel<float, &PopStatus::SetPopScale, &PopStatus::ResetPopScale>;
using PowerAbilityFuelColor = PowerAbilityFuel<Color, &PopStatus::SetPopColor, &PopStatus::ResetPopColor>;
using PowerAbilityFuelExplosion =
    PowerAbilityFuel<Template, &PopStatus::SetPopExplosion, &PopStatus::ResetPopExplosion>;
using PowerAbilityFuelSfx =
    PowerAbilityFuel<std::string, &PopStatus::SetPopExplosionSFX, &PopStatus::ResetPopExplosionSFX>;

}  // namespace brisquel
