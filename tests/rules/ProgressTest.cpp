/*
 * Checks the arithmetic of a player's progress by tables of a state before, an input and the state
 * after. The current time is passed in as seconds, so no test depends on the clock.
 */
#include <gtest/gtest.h>

#include "rules/DateChange.h"
#include "rules/Energy.h"
#include "rules/Experience.h"
#include "rules/PercentBonus.h"
#include "rules/PowerPoints.h"

namespace brisquel::rules {
namespace {

// 27.5 becomes 28 but 16.5 becomes 16. A result too large for an int stops at its greatest value.
TEST(PercentBonus, RoundsHalvesToEvenInSinglePrecision) {
  const struct {
    float amount, percent;
    int expected;
  } cases[] = {{25, 10, 28}, {15, 10, 16},    {2.5f, 0, 2},           {3.5f, 0, 4},
               {0, 50, 0},   {1000, 7, 1070}, {2e9f, 100, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(WithPercentBonus(c.amount, c.percent), c.expected) << c.amount;
}

// The second number is what is still missing to the next level. From {9, 100}, 1300 points use 100
// to reach level 10 and 1000 to reach 11, and the last 200 leave 800 of 1000. A gain of zero or
// less changes nothing.
TEST(Experience, LevelsUpThroughTheBands) {
  const struct {
    Experience before;
    int gained;
    Experience after;
  } cases[] = {{{1, 500}, 499, {1, 1}},       {{1, 500}, 500, {2, 500}},  {{9, 100}, 1300, {11, 800}},
               {{19, 1}, 1, {20, 1500}},      {{29, 10}, 20, {30, 1990}}, {{49, 5}, 5, {50, 2500}},
               {{120, 1}, 2502, {122, 2499}}, {{3, 40}, 0, {3, 40}},      {{3, 40}, -9, {3, 40}}};
  for (const auto& c : cases) EXPECT_EQ(AddXp(c.before, c.gained), c.after) << c.before.level << " + " << c.gained;
}

TEST(DateChange, IsTheNextSevenOClockUtc) {
  constexpr int64_t kMidnight = 1'767'225'600;
  // Seven hours are 25200 s, and the change comes one second later. At 25200 itself the answer is
  // already tomorrow's, 86400 s on.
  constexpr int64_t kToday = kMidnight + 25'201, kTomorrow = kMidnight + 111'601;
  EXPECT_EQ(NextDateChange(kMidnight), kToday);
  EXPECT_EQ(NextDateChange(kMidnight + 25'199), kToday);
  EXPECT_EQ(NextDateChange(kMidnight + 25'200), kTomorrow);
  EXPECT_EQ(NextDateChange(kMidnight + 86'399), kTomorrow);
  EXPECT_EQ(NextDateChange(0), 25'201);
}

// A cooldown lasts 1800 s. From 1000 to 4700 there are two of them and 100 s over, so the stamp
// moves to 4600. A meter that is full at 6 takes the current time as its stamp.
TEST(Energy, SettlesByWholeCooldowns) {
  const struct {
    Energy before;
    int64_t now;
    Energy after;
  } cases[] = {
      {{2, 1000, 0}, 2799, {2, 1000, 0}},                         // One second short.
      {{2, 1000, 0}, 4700, {4, 4600, 0}},                         // The remainder stays in the stamp.
      {{5, 1000, 1}, 6500, {6, 6500, 3}},                         // The surplus spills.
      {{0, 0, 5}, 9'000'000'000'000, {6, 9'000'000'000'000, 6}},  // Up to the tank's cap.
      {{6, 1000, 0}, 90'000, {6, 90'000, 0}},                     // A full meter earns nothing.
      {{3, 9000, 0}, 1000, {3, 9000, 0}},                         // A clock set back takes nothing.
  };
  for (const auto& c : cases) EXPECT_EQ(SettleEnergy(c.before, c.now), c.after) << c.now;
}

TEST(Energy, OnlySpendingFromFullMovesTheStamp) {
  EXPECT_EQ(AddEnergy({6, 10, 0}, -1, 500), (Energy{5, 500, 0}));
  EXPECT_EQ(AddEnergy({5, 10, 0}, -2, 500), (Energy{3, 10, 0}));
  // One unit fills the meter and the other two go to the tank, which then holds 3.
  EXPECT_EQ(AddEnergy({5, 10, 1}, 3, 500), (Energy{6, 10, 3}));
}

// At five stars, five points make one infusion and the remainder is dropped: 254 gives 50. The
// kind of points decides which reward it is.
TEST(PowerPoints, BecomeInfusionsAtFiveStars) {
  EXPECT_EQ(AddPP("OP", 4, 250), (PpGain{250}));
  EXPECT_EQ(AddPP("OP", 5, 254), (PpGain{0, Reward{"C23", 50}}));
  EXPECT_EQ(AddPP("SP", 5, 250), (PpGain{0, Reward{"C22", 50}}));
}

}  // namespace
}  // namespace brisquel::rules
