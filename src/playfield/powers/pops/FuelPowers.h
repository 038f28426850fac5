#pragma once

#include "playfield/powers/PopPowerBase.h"

// The four powers that dress up the ordinary pops.
namespace brisquel {

// Bursts at once, and leaves its scenery behind the pops for as long as its abilities last.
class FuelPowerBase : public PopPowerBase {
 protected:
  FuelPowerBase(std::string powerCode, std::string scenery)
      : PopPowerBase(std::move(powerCode)), _scenery(std::move(scenery)) {}

  virtual Abilities FuelAbilities(float duration) const = 0;
  virtual Template PowerExplosion() const { return GetTemplate(_powerCode + "Explosion"); }
  virtual void PlayPowerSound() const {}

 private:
  void FillStatus(PopPowerStatus& status, int powerClass) const final;
  Routine PowerEffect() final;

  std::string _scenery;
};

// Big pops.
class PP3 final : public FuelPowerBase {
 public:
  PP3() : FuelPowerBase("PP3", "PP3Garden") {}

 private:
  Abilities FuelAbilities(float duration) const override;
};

// Pops that burst as fireworks.
class PP4 final : public FuelPowerBase {
 public:
  PP4() : FuelPowerBase("PP4", "PP4NightSky") {}

 private:
  Abilities FuelAbilities(float duration) const override;
  Template PowerExplosion() const override;
  std::vector<Template> FireworksPrefabs() const;
};

// Neon pops in the dark.
class PP5 final : public FuelPowerBase {
 public:
  PP5() : FuelPowerBase("PP5", "PP5DarkScreen") {}

 private:
  Abilities FuelAbilities(float duration) const override;
  void PlayPowerSound() const override;
};

// Pops that burst to a bass line.
class PP6 final : public FuelPowerBase {
 public:
  PP6() : FuelPowerBase("PP6", "PP6Speakers") {}

 private:
  Abilities FuelAbilities(float duration) const override;
  void PlayPowerSound() const override;
};

}  // namespace brisquel
