/*
 * Checks the upper limits for what a play can yield. The three numbers of MostOfPlay are pops,
 * then pops with balloons counted for the streak, then dodges; medals are limited by one of them
 * each.
 */
#include <gtest/gtest.h>

#include "rules/ResultBounds.h"
#include "rules/Scoring.h"

namespace brisquel::rules {
namespace {

using result_bounds::MostOfPlay;

TEST(ResultBounds, AStreakScoresAtMostOneUnbrokenStreakWithAPointsAbility) {
  // 150 for each of the first ten, then 250, 350 and 450.
  for (const auto& [pops, points] : {std::pair{0, 0}, {10, 1500}, {11, 1750}, {31, 7950}, {45, 14250}}) {
    // For 31 pops: 10 × 150 + 10 × 250 + 10 × 350 + 450 = 7950. Each pop is worth 50 more here
    // than by StreakPopPoints below.
    EXPECT_EQ(scoring::MostPoints(pops), points) << pops;
  }
  for (const auto& [streak, points] : {std::pair{10, 100}, {11, 200}, {21, 300}, {31, 400}, {500, 400}}) {
    EXPECT_EQ(scoring::StreakPopPoints(streak, 0), points) << streak;
  }
}

// With events, seven lives pay for three intimidations and 100 s hold eleven events: 40 + 3 × 15 +
// 11 × 5 = 140 pops, and 3 + 11 = 14 dodges.
TEST(ResultBounds, ALevelGivesItsListItsBalloonsAndWhatItsLivesAndTimeAllow) {
  using result_bounds::MostOfLevel;
  // Three lives pay for one intimidation of 15, and each event adds 5 in every 10 s.
  EXPECT_EQ(MostOfLevel({.listPops = 30, .balloons = 0, .hasEvents = false, .lives = 3, .seconds = 27}),
            (MostOfPlay{45, 45, 1}));
  EXPECT_EQ(MostOfLevel({.listPops = 39, .balloons = 9, .hasEvents = false, .lives = 3, .seconds = 40}),
            (MostOfPlay{54, 63, 1}));
  EXPECT_EQ(MostOfLevel({.listPops = 40, .balloons = 0, .hasEvents = true, .lives = 7, .seconds = 100}),
            (MostOfPlay{140, 140, 14}));
  EXPECT_TRUE(result_bounds::HasTriggerEvents("Balloons", 1));
  EXPECT_FALSE(result_bounds::HasTriggerEvents("Balloons", 0));
  EXPECT_FALSE(result_bounds::HasTriggerEvents("Waterfall", 2));
}

TEST(ResultBounds, ARunGivesWhatItsTimeAllowsAtTheQuickestPace) {
  // In 90 s: 258 launches at 0.35 s, 52 balloons, 19 events of 5 pops, and one intimidation of 15.
  EXPECT_EQ(result_bounds::MostOfEndlessRun(3, 90), (MostOfPlay{420, 472, 20}));
  // Even at 0 s there is one launch, one balloon, one event and one intimidation: 1 + 1 + 5 + 15 =
  // 22.
  EXPECT_EQ(result_bounds::MostOfEndlessRun(3, 0), (MostOfPlay{22, 23, 2}));
  // Capping the pops keeps the 52 balloons on top of them and leaves the dodges alone.
  EXPECT_EQ(result_bounds::WithPops({420, 472, 20}, 100), (MostOfPlay{100, 152, 20}));
}

TEST(ResultBounds, EachMedalNeedsItsOwnBurstStreakOrDodge) {
  const MostOfPlay most{420, 472, 20};
  for (const auto& [medal, times] : {std::pair{"PM3", 140},
                                     {"PM15", 28},
                                     {"CS10", 47},
                                     {"CS500", 0},
                                     {"PD1", 20},
                                     {"PM", 0},
                                     {"PM0", 0},
                                     {"CSx", 0},
                                     {"XX", 0}}) {
    // The limit is divided by the number in the code and rounded down: 420 / 15 = 28 and 472 / 10
    // = 47. A number that is missing, zero or unreadable gives 0, as does an unknown code.
    EXPECT_EQ(result_bounds::MostTimesWon(medal, most), times) << medal;
  }
}

}  // namespace
}  // namespace brisquel::rules
