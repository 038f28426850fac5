#pragma once

#include <array>
#include <cstdint>

// The points of a play's pops, which the game counts and the server bounds.
namespace brisquel::rules::scoring {

inline constexpr int kPointsPerMultiplier = 100;
// The multiplier rises with the pop after each of these streaks.
inline constexpr std::array kScoreMultiplierGoals{10, 20, 30};
// While a points ability lasts, every pop of a streak scores so much more. A second one lengthens the first.
inline constexpr int kPowersExtraPoints = 50;

// From 1 to 4.
int ScoreMultiplier(int streak);
// Of the pop that makes the streak so long.
int StreakPopPoints(int streak, int powersExtraPoints);
// So many pops of a streak score at most this: one unbroken streak, with a points ability all along.
int64_t MostPoints(int64_t streakPops);

}  // namespace brisquel::rules::scoring
