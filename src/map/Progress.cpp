/*
 * Adds up saved stars and medals for an act or a whole world, and turns the medal sums into steps.
 * It also works out from the saves which acts are cleared and which difficulty to show.
 */
#include "map/Progress.h"

#include "core/save/GameSaveManager.h"
#include "data/save/Adventure.h"
#include "map/MapKeys.h"
#include "rules/AdventureMap.h"

namespace brisquel {
namespace {

constexpr std::array kActMedalSteps{8, 16, 22};
constexpr std::array kWorldTrophySteps{96, 144, 180};

void AddLevels(ScoreSum& sum, int world, int difficulty, int first, int last) {
  for (int level = first; level <= last; ++level) {
    const auto score = save::FindScore(world, difficulty, level);
    // The first level without a score ends the sum, so later ones are not looked up.
    if (!score) return;
    sum.stars += score->stars;
    sum.medals += score->medals;
  }
}

int StepsReached(std::span<const int> steps, int value) {
  // Reaching a step exactly counts: 15 medals in an act give 1, 16 give 2.
  return static_cast<int>(std::ranges::upper_bound(steps, value) - steps.begin());
}

}  // namespace

ScoreSum GetActScores(int world, int difficulty, int act) {
  ScoreSum sum;
  AddLevels(sum, world, difficulty, rules::LevelInWorld(act, 1), rules::LevelInWorld(act, rules::kLevelsPerAct));
  return sum;
}

ScoreSum GetWorldScores(int world) {
  ScoreSum sum;
  for (int difficulty = 0; difficulty < save::OpenDifficulties(world); ++difficulty) {
    AddLevels(sum, world, difficulty, 1, rules::kLevelsPerWorld);
  }
  return sum;
}

int ClearedActs(int world, int difficulty) {
  const int open = save::OpenLevels(world, difficulty);
  const auto last = save::FindScore(world, difficulty, open);
  // A last open level that has a score but isn't cleared is taken off before the division drops
  // unfinished acts. If it is the last level of act 2, the result is 1, and 2 once it is cleared.
  return (last && !last->IsCleared() ? open - 1 : open) / rules::kLevelsPerAct;
}

int ChosenDifficulty(int world) {
  const int chosen = GameSaveManager::LoadValueFromFile(keys::kDifficultySet(world), 0);
  return chosen < save::OpenDifficulties(world) ? chosen : 0;
}

int ActMedals(int medalsSum) {
  return StepsReached(kActMedalSteps, medalsSum);
}

int WorldTrophies(int medalsSum) {
  return StepsReached(kWorldTrophySteps, medalsSum);
}

}  // namespace brisquel
