#include "levels/triggers/GameplayTriggersManager.h"

#include "core/game/GameManagerScript.h"
#include "engine/base/Random.h"
#include "rules/GameplayLevelsManager.h"
#include "rules/ResultBounds.h"

namespace brisquel {

namespace {

constexpr float kSecondsBetweenRolls = rules::result_bounds::kLevelEventInterval;
constexpr int kTriggerRate = 50;
constexpr int kHardestTriggerRate = 70;
// The chance in percent that an event is one step easier, which falls with each act.
constexpr int kEasierChance = 70;
constexpr int kEasierChanceLostPerAct = 10;

// For each trigger difficulty, the chances of the classes SE, E, M, D and SD.
const std::vector<std::vector<int>> kClassRates = {
    {50, 45, 5, 0, 0}, {30, 55, 15, 0, 0}, {0, 55, 40, 5, 0}, {0, 0, 55, 40, 5}, {0, 0, 20, 60, 20}};

}  // namespace

void GameplayTriggersManager::Awake() {
  const GameManagerScript& game = GameManagerScript::Instance();
  const std::string& type = game._levelType;
  if (!rules::result_bounds::HasTriggerEvents(type, static_cast<int>(game._difficulty))) return SetEnabled(false);

  _triggerEvents = type == rules::level_type::kBalloons ? BalloonTriggerClasses() : ArmoredTriggerClasses();
  SetTriggerRate(game._difficulty == Difficulties::D2 ? kHardestTriggerRate : kTriggerRate);
  SetTriggerTimeout(kSecondsBetweenRolls);
}

int GameplayTriggersManager::GetTriggerDifficulty() {
  const GameManagerScript& game = GameManagerScript::Instance();
  const bool easier = Random::Int(1, 100) <= kEasierChance - kEasierChanceLostPerAct * game._act;
  return game._act + static_cast<int>(game._difficulty) - (easier ? 1 : 0);
}

std::optional<TriggerEvent> GameplayTriggersManager::GetTriggerParameters(int triggerDifficulty) const {
  return RollTriggerEvent(_triggerEvents, kClassRates.at(triggerDifficulty - 1));
}

}  // namespace brisquel
