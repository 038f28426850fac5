/*
 * Runs the shared course of the powers that restyle ordinary pops, and supplies what differs
 * between them. FillStatus puts the rarity's abilities and the power's own into the status, and
 * PowerEffect later starts them all together with the explosion and the scenery. The subclasses
 * only choose values, templates and sounds through the virtual methods.
 */
#include "playfield/powers/pops/FuelPowers.h"

#include "core/audio/MusicManager.h"
#include "core/game/MainCanvas.h"
#include "engine/animation/Animator.h"
#include "playfield/powers/abilities/AbilitySets.h"
#include "playfield/powers/abilities/FuelAbilities.h"

namespace brisquel {
namespace {

using enum AbilityCode;
using Traits = PowerAbilityBase::Traits;

constexpr float kBigPopScale = 1.3f;
constexpr int kFireworks = 5;
const std::vector<Color> kFluoColors = {Color::FromBytes(0, 255, 0), Color::FromBytes(255, 0, 232),
                                        Color::FromBytes(255, 255, 0)};
const std::vector<std::string> kDubstepSfx = {"PP6Explosion1SFX", "PP6Explosion2SFX"};

}  // namespace

void FuelPowerBase::FillStatus(PopPowerStatus& status, int powerClass) const {
  AddSuperAbilities(status, powerClass);
  for (const Ability& ability : FuelAbilities(status.GetDuration())) status.AddActiveAbility(ability);
}

// The wait and the abilities both count real time from the same moment, so the scenery leaves as
// the pops get their looks back, even if another power slows the game meanwhile.
Routine FuelPowerBase::PowerEffect() {
  Settle();
  Explode(PowerExplosion());
  const Handle<Node> scenery = GetTemplate(_scenery).Instantiate(MainCanvas());
  PlayPowerSound();
  StartAbilities();
  StartAdvantage();

  co_await RealSeconds(GetPowerStatus().GetDuration());
  StopAdvantage();
  scenery->Get<Animator>()->Play("Leave");
}

Abilities PP3::FuelAbilities(float duration) const {
  // A list of one value, so the random pick gives each pop the same scale of 1.3.
  return {std::make_shared<PowerAbilityFuelSize>(Traits{FuelSizeMod, duration}, std::vector{kBigPopScale})};
}

Abilities PP4::FuelAbilities(float duration) const {
  return {std::make_shared<PowerAbilityFuelExplosion>(Traits{FuelExplosionMod, duration}, FireworksPrefabs())};
}

Template PP4::PowerExplosion() const {
  // Drawn separately from the pops' own bursts, so the power may show a different firework from
  // the pops after it.
  return Random::Pick(FireworksPrefabs());
}

std::vector<Template> PP4::FireworksPrefabs() const {
  std::vector<Template> fireworks;
  // The templates are numbered from 1, so this asks for Firework1 to Firework5. Raising kFireworks
  // needs a template for each new number.
  for (int number = 1; number <= kFireworks; ++number)
    fireworks.push_back(GetTemplate(fmt::format("Firework{}", number)));
  return fireworks;
}

Abilities PP5::FuelAbilities(float duration) const {
  return {std::make_shared<PowerAbilityFuelColor>(Traits{FuelColorMod, duration}, kFluoColors)};
}

void PP5::PlayPowerSound() const {
  MusicManager::PlayPopEffect("PP5ExplosionSFX");
}

Abilities PP6::FuelAbilities(float duration) const {
  // The pops burst with the power's own explosion, PP6Explosion. The ability shares its code with
  // that of PP4 and is not extendable, so whichever power comes later takes over the bursts.
  return {
      std::make_shared<PowerAbilityFuelExplosion>(Traits{FuelExplosionMod, duration}, std::vector{PowerExplosion()}),
      std::make_shared<PowerAbilityFuelSfx>(Traits{FuelSfxMod, duration}, kDubstepSfx)};
}

// One of the first two sounds of the classic pops.
void PP6::PlayPowerSound() const {
  MusicManager::PlayPopEffect(fmt::format("{}{}SFX", _explosionSound, Random::Int(1, 2)));
}

}  // namespace brisquel
