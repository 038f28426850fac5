/*
 * Sets how often and how hard trigger events are rolled as the waves of an endless run go by.
 * BeginWave picks the pace, and RollEvent uses the difficulty level that it stored.
 */
#include "levels/triggers/EndlessGameplayTriggersManager.h"

#include <algorithm>

namespace brisquel {

namespace {

struct Pace {
  int fromWave;
  float secondsBetweenRolls;
  int triggerRate;
  int difficultyLevel;
};

constexpr Pace kSchedule[] = {{6, 15, 20, 1},  {8, 14, 25, 2},  {11, 13, 30, 3}, {16, 12, 35, 4}, {21, 11, 40, 5},
                              {26, 10, 45, 6}, {31, 10, 50, 7}, {41, 10, 55, 8}, {101, 5, 50, 9}, {151, 5, 75, 9}};

// For each difficulty level, the chances of the classes SE, E, M, D, SD and ED.
const std::vector<std::vector<int>> kClassRates = {{100, 0, 0, 0, 0, 0},  {50, 50, 0, 0, 0, 0},  {34, 33, 33, 0, 0, 0},
                                                   {0, 34, 33, 33, 0, 0}, {0, 0, 34, 33, 33, 0}, {0, 0, 0, 50, 50, 0},
                                                   {0, 0, 0, 0, 100, 0},  {0, 0, 0, 0, 50, 50},  {0, 0, 0, 0, 0, 100}};

}  // namespace

void EndlessGameplayTriggersManager::BeginWave(int wave) {
  const auto pace = std::ranges::find(kSchedule, wave, &Pace::fromWave);
  // The match is exact, so a wave between two entries, such as 12, keeps the pace set at 11.
  if (pace == std::end(kSchedule)) return;
  SetManagerActive(true);
  SetTriggerTimeout(pace->secondsBetweenRolls);
  SetTriggerRate(pace->triggerRate);
  _triggerDifficultyLevel = pace->difficultyLevel;
}

std::optional<TriggerEvent> EndlessGameplayTriggersManager::RollEvent() const {
  // Difficulty levels count from 1 and rows from 0: level 3 reads the row 34, 33, 33, 0, 0, 0.
  return RollTriggerEvent(_triggerEvents, kClassRates.at(_triggerDifficultyLevel - 1));
}

}  // namespace brisquel
