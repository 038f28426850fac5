/*
 * Keeps the running abilities and settles which of those sharing a code takes effect. A newcomer
 * lengthens an extendable rival, or else competes with it, and the loser waits while its time runs
 * on. Update counts everything down first, then lets waiting abilities replace the ended ones, and
 * removes those last. Fuel abilities act on the PopStatus of pops: activation covers the pops in
 * reach, and SetPopActiveStatus covers a pop that comes into play later.
 */
#include "playfield/powers/GameplayPowersManager.h"

#include <algorithm>

#include "core/game/GameManagerScript.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "playfield/pops/FuelPopBase.h"
#include "rules/GameplayLevelsManager.h"

namespace brisquel {
namespace {

// From the middle of the field to beyond the launch lines.
constexpr float kFuelReach = 12;

// Of the abilities that wait, the highest takes over.
std::pair<int, int> Rank(const Ability& ability) {
  // Pairs compare by index first and by priority only on a tie, so (2, 1) ranks above (1, 9).
  return {ability->GetIndex(), ability->GetPriority()};
}

}  // namespace

GameplayPowersManager& GameplayPowersManager::Instance() {
  return *Shared<Handle<GameplayPowersManager>>();
}

void GameplayPowersManager::Awake() {
  // Registered twice: as LivePowers for pops and shooters, and under its own type for Instance.
  BecomeCurrent();
  Shared<Handle<GameplayPowersManager>>() = this;
  const GameManagerScript& game = GameManagerScript::Instance();
  const int difficulty = static_cast<int>(game._difficulty);
  _advantagedElements =
      Split(rules::GameplayLevelsManager::GetAdvantagedElements(game._world, difficulty, game._act), ",");
}

bool GameplayPowersManager::IsElementAdvantaged(std::string_view elementCode) const {
  return std::ranges::count(_advantagedElements, elementCode) > 0;
}

std::shared_ptr<const PopPowerStatus> GameplayPowersManager::GetPowerStatus(std::string_view powerCode) const {
  const auto found = _powerStatusMap.find(powerCode);
  return found == _powerStatusMap.end() ? nullptr : found->second;
}

void GameplayPowersManager::AddPowerStatus(std::string powerCode, std::shared_ptr<const PopPowerStatus> status) {
  // Emplace keeps an entry that is already there, so a second status for the same code is dropped.
  _powerStatusMap.emplace(std::move(powerCode), std::move(status));
}

void GameplayPowersManager::AddAbilities(const Abilities& abilitiesToAdd) {
  for (const Ability& ability : abilitiesToAdd) AddAbility(ability);
}

void GameplayPowersManager::AddAbility(const Ability& abilityToAdd) {
  const auto first =
      std::ranges::find(_activeAbilitiesList, abilityToAdd->GetAbilityCode(), &PowerAbilityBase::GetAbilityCode);
  const Ability rival = first == _activeAbilitiesList.end() ? nullptr : *first;
  // The newcomer itself is not listed or started here; it only hands over its time.
  if (rival && rival->IsExtendable()) return rival->AddTimeLeft(abilityToAdd->GetTimeLeft());

  // Listed even if it will have to wait, since Update must count it down and HandleAbilityEnd must
  // be able to find it.
  _activeAbilitiesList.push_back(abilityToAdd);
  abilityToAdd->StartAbilityEffect();
  if (rival) {
    if (abilityToAdd->GetPriority() < rival->GetPriority()) return abilityToAdd->SetAbilityState(AbilityState::Waiting);
    // On equal priority the newcomer wins and ranks one higher: over a rival with index 0 it gets
    // 1, so it also comes first if both wait later.
    if (abilityToAdd->GetPriority() == rival->GetPriority()) abilityToAdd->SetIndex(rival->GetIndex() + 1);
    rival->SetAbilityState(AbilityState::Waiting);
  }
  ActivateAbility(*abilityToAdd);
}

void GameplayPowersManager::ActivateAbility(PowerAbilityBase& ability) {
  ability.SetAbilityState(AbilityState::Active);
  // Other types have no pop to change, so they get a single call with null.
  if (ability.GetAbilityType() != AbilityType::Fuel) return ability.SetAbilityEffect(nullptr);
  for (const Handle<FuelPopBase>& pop : GetCurrentFuelPops()) ability.SetAbilityEffect(&pop->GetPopStatus());
}

void GameplayPowersManager::Update() {
  for (const Ability& ability : _activeAbilitiesList) ability->UpdateAbilityTime();
  RemoveEndedAbilities();
}

// One that runs out while it waits goes in silence.
void GameplayPowersManager::RemoveEndedAbilities() {
  // HandleAbilityEnd changes states but not the list, so the loop stays valid. Erasing waits until
  // after it.
  for (const Ability& ability : _activeAbilitiesList) {
    if (ability->HasEnded() && ability->GetAbilityState() == AbilityState::Active) HandleAbilityEnd(*ability);
  }
  std::erase_if(_activeAbilitiesList, [](const Ability& ability) { return ability->HasEnded(); });
}

void GameplayPowersManager::HandleAbilityEnd(PowerAbilityBase& ability) {
  ability.SetAbilityState(AbilityState::ToRemove);
  Abilities waiting = _activeAbilitiesList;
  std::erase_if(waiting, [&](const Ability& other) {
    return other->GetAbilityCode() != ability.GetAbilityCode() || other->HasEnded() ||
           other->GetAbilityState() != AbilityState::Waiting;
  });
  // The default look returns only when no successor waits. Otherwise the successor's effect is
  // applied straight over the old one.
  if (waiting.empty()) return ability.ResetDefaultState();
  ActivateAbility(**std::ranges::max_element(waiting, {}, Rank));
}

Abilities GameplayPowersManager::GetAbilitiesByTypeFilter(AbilityType type) const {
  // Filters a copy of the list, so the live one keeps its other types.
  Abilities abilities = _activeAbilitiesList;
  std::erase_if(abilities, [type](const Ability& ability) { return ability->GetAbilityType() != type; });
  return abilities;
}

// The newer of two abilities of one code comes last, and so decides.
void GameplayPowersManager::SetPopActiveStatus(PopStatus& status) {
  for (const Ability& ability : GetAbilitiesByTypeFilter(AbilityType::Fuel)) ability->SetAbilityEffect(&status);
}

std::vector<Handle<FuelPopBase>> GameplayPowersManager::GetCurrentFuelPops() const {
  return Physics::OverlapCircle<FuelPopBase>(GetNode()->WorldPosition(), kFuelReach);
}

}  // namespace brisquel
