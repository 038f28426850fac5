/*
 * Scores the pops of a streak by multiplier, and bounds the total of many pops by summing one
 * multiplier band at a time.
 */
#include "rules/Scoring.h"

#include <algorithm>

namespace brisquel::rules::scoring {

int ScoreMultiplier(int streak) {
  // The comparison is strict: a streak of 10 still scores at 1, and 11 at 2.
  return 1 + static_cast<int>(std::ranges::count_if(kScoreMultiplierGoals, [=](int goal) { return streak > goal; }));
}

int StreakPopPoints(int streak, int powersExtraPoints) {
  return kPointsPerMultiplier * ScoreMultiplier(streak) + powersExtraPoints;
}

int64_t MostPoints(int64_t streakPops) {
  int64_t points = streakPops * kPowersExtraPoints;
  int64_t below = 0;
  // For 25 pops: 1000 + 2000 + 1500, plus 1250 of extra points, is 5750.
  for (int step = 0; step <= static_cast<int>(kScoreMultiplierGoals.size()); ++step) {
    const bool last = step == static_cast<int>(kScoreMultiplierGoals.size());
    const int64_t upTo = last ? streakPops : std::min<int64_t>(streakPops, kScoreMultiplierGoals[step]);
    points += std::max<int64_t>(upTo - below, 0) * kPointsPerMultiplier * (step + 1);
    below = std::max(below, upTo);
  }
  return points;
}

}  // namespace brisquel::rules::scoring
