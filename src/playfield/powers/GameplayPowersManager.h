#pragma once

#include <map>
#include <string>
#include <string_view>

#include "playfield/powers/PopPowerStatus.h"

namespace brisquel {

class FuelPopBase;

// Runs the abilities of the powers that have gone off. They count down until the scene ends, whatever becomes of the
// play.
class GameplayPowersManager final : public LivePowers {
 public:
  // Throws in a scene without one.
  static GameplayPowersManager& Instance();

  bool IsElementAdvantaged(std::string_view elementCode) const;
  // Null until the power's first pop has added it.
  std::shared_ptr<const PopPowerStatus> GetPowerStatus(std::string_view powerCode) const;
  void AddPowerStatus(std::string powerCode, std::shared_ptr<const PopPowerStatus> status);

  void AddAbilities(const Abilities& abilitiesToAdd);
  // Where one of its code is live, it lengthens that or takes its place.
  void AddAbility(const Ability& abilityToAdd);
  // Active and waiting alike, oldest first.
  const Abilities& GetActiveAbilities() const { return _activeAbilitiesList; }
  Abilities GetAbilitiesByTypeFilter(AbilityType type) const;
  // What running powers of a favoured element add to each tap on armour. Negative to take it back.
  void AddAdvantageDamage(int damage) { _advantageDamge += damage; }
  int GetAdvantageDamage() const { return _advantageDamge; }

  // Those on or near the field.
  std::vector<Handle<FuelPopBase>> GetCurrentFuelPops() const;
  void SetPopActiveStatus(PopStatus& status) override;
  PowerHit GetTapHit() const override { return CombineEffects(_activeAbilitiesList, GetAdvantageDamage()); }

 private:
  void Awake() override;
  void Update() override;
  void RemoveEndedAbilities();
  void HandleAbilityEnd(PowerAbilityBase& ability);
  void ActivateAbility(PowerAbilityBase& ability);

  std::map<std::string, std::shared_ptr<const PopPowerStatus>, std::less<>> _powerStatusMap;
  Abilities _activeAbilitiesList;
  std::vector<std::string> _advantagedElements;
  int _advantageDamge = 0;
};

}  // namespace brisquel
