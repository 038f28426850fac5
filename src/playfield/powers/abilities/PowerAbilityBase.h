#pragma once

#include <memory>
#include <vector>

#include "playfield/powers/LivePowers.h"

namespace brisquel {

enum class AbilityBranch { Main, Extra };
// An instant ability acts only in its power's own explosion. A temporal one goes to the manager, and lasts.
enum class AbilityNature { Instant, Temporal };
enum class AbilityType { ArmoredDamage, MalusDamage, Fuel, Particular };
enum class AbilityState { ToAdd, ToRemove, Active, Waiting };

class PowerAbilityBase;
using Ability = std::shared_ptr<PowerAbilityBase>;
using Abilities = std::vector<Ability>;

// One effect that a power brings into play for a while.
class PowerAbilityBase {
 public:
  struct Traits {
    AbilityCode code;
    // Real seconds.
    float duration;
    AbilityBranch branch = AbilityBranch::Main;
    AbilityNature nature = AbilityNature::Temporal;
    // A second ability of its code lengthens it, where it would otherwise take its place.
    bool extendable = false;
    int priority = 1;
  };

  virtual ~PowerAbilityBase() = default;

  // With the time that this one has left, and not started.
  virtual Ability GetClonedAbility() const = 0;
  // A fuel ability acts on the pop. The others act on the game, and are given none.
  virtual void SetAbilityEffect(PopStatus* /*popStatus*/) {}
  // What it adds to a hit.
  virtual PowerHit GetAbilityEffect() const { return {}; }
  virtual void ResetDefaultState() {}

  AbilityCode GetAbilityCode() const { return _abilityCode; }
  AbilityBranch GetAbilityBranch() const { return _abilityBranch; }
  AbilityNature GetAbilityNature() const { return _abilityNature; }
  AbilityType GetAbilityType() const { return _abilityType; }
  bool IsExtendable() const { return _isExtendable; }
  int GetPriority() const { return _priority; }

  AbilityState GetAbilityState() const { return _abilityState; }
  void SetAbilityState(AbilityState state) { _abilityState = state; }
  // Numbers the successive abilities of one code.
  int GetIndex() const { return _index; }
  void SetIndex(int index) { _index = index; }

  float GetTimeLeft() const { return _timeLeft; }
  bool HasEnded() const { return _timeLeft <= 0; }
  void AddTimeLeft(float timeLeft) { _timeLeft += timeLeft; }
  void StartAbilityEffect() { _startAbilityEffect = true; }
  // Each frame. It counts real time, so slowing the game does not stretch it.
  void UpdateAbilityTime();

 protected:
  PowerAbilityBase(const Traits& traits, AbilityType type);

  template <class Kind, class Value>
  Ability CloneAs(const Value& value) const {
    return std::make_shared<Kind>(
        Traits{_abilityCode, _timeLeft, _abilityBranch, _abilityNature, _isExtendable, _priority}, value);
  }

 private:
  AbilityCode _abilityCode;
  AbilityBranch _abilityBranch;
  AbilityNature _abilityNature;
  AbilityType _abilityType;
  AbilityState _abilityState = AbilityState::ToAdd;
  float _timeLeft;
  int _priority;
  int _index = 0;
  bool _isExtendable;
  bool _startAbilityEffect = false;
};

// What the abilities and an advantaged element together add to one hit.
PowerHit CombineEffects(const Abilities& abilities, int advantageDamage);

}  // namespace brisquel
