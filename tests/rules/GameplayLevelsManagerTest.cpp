/*
 * Checks the fixed tables and formulas of the level catalogue: the type of each level, its pace,
 * the shortest time it can be played in, and the favoured elements. Inputs are mostly the easiest
 * and the hardest selection, so a change to any step in between may pass unnoticed here.
 */
#include <gmock/gmock.h>

#include "rules/GameplayLevelsManager.h"
#include "rules/ShooterPace.h"

namespace brisquel::rules {
namespace {

using Catalogue = GameplayLevelsManager;

TEST(LevelCatalogue, GivesEachLevelItsType) {
  // One string for each world and one letter for each level, the first of its type's name; level 1
  // is the first letter.
  const char* initials[] = {"CCICCWCLCBCCBCCLCBCWCICL", "CCWCCWCLCICCBCCLWCBCICCL", "CCBCCBCLCWCCICCLCICBCWCL"};
  for (int world = 1; world <= 3; ++world) {
    std::string types;
    for (int level = 1; level <= 24; ++level) types += Catalogue::GetTypeLevel(world, level).front();
    EXPECT_EQ(types, initials[world - 1]);
  }
  // A world or level just past the last one is refused, not wrapped round to a valid one.
  EXPECT_ANY_THROW(Catalogue::GetTypeLevel(4, 1));
  EXPECT_ANY_THROW(Catalogue::GetTypeLevel(1, 25));
}

TEST(LevelCatalogue, RaisesThePaceWithTheSelection) {
  const std::pair<LevelParameters, std::vector<float>> cases[] = {
      {Catalogue::GetClassicLevelParameters({1, 1, 1, 0}), {1.2f, 1.2f, 15, 0.5f, 0}},
      {Catalogue::GetClassicLevelParameters({3, 3, 24, 2}), {0.8f, 1, 17, 0.7f, 0}},
      {Catalogue::GetWaterfallLevelParameters({2, 1, 6, 1}), {0.98f, 0.99f, 16, 0.6f, 0}},
      {Catalogue::GetLimitsRemovalLevelParameters({1, 1, 8, 0}), {1, 1, 12, 3, 0.02f}},
      {Catalogue::GetLimitsRemovalLevelParameters({3, 3, 24, 2}), {0.8f, 0.8f, 15, 5, 0.044f}}};
  for (const auto& [got, expected] : cases) {
    // The order has to match the columns above. For limits removal the last value is what each
    // speed-up takes off the timeout.
    const std::vector values{got.shootingTimeout, got.malusTimeout, got.malusSpawnPerc, got.malusSpawnPercIncrement,
                             got.shootSpeedDecrement};
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(1e-5f), expected));
  }
}

// Each shooter at its fastest: after every speed-up, a continue's second pass of the half, and the least jitter.
TEST(LevelCatalogue, KnowsTheLeastTimeInWhichEachLevelTypeIsPlayed) {
  struct Case {
    LevelId level;
    int pops;
    float leastTimeout;
    int shortestPlay;
  };
  const Case cases[] = {
      {{1, 0, 1}, 30, 1.2f * 0.95f * 0.95f - 0.06f, 27},  // classic: 1.023 a pop
      {{1, 0, 10}, 39, 1.16f - 0.15f, 35},                // balloons: no speed-up
      {{1, 0, 3}, 32, 1.16f - 0.08f - 0.15f, 26},         // inverted gravity: one speed-up
      {{2, 1, 17}, 64, 1.04f - 0.16f - 0.15f, 42},        // waterfall: two speed-ups
      {{3, 2, 24}, 89, 0.8f - 6 * 0.044f - 0.15f, 30},    // limits removal: six steps
  };
  for (const auto& [level, pops, leastTimeout, shortestPlay] : cases) {
    // The last case, worked out: 0.8 less six steps of 0.044 is 0.536, and less a jitter of 0.15
    // it is 0.386 s a pop.
    EXPECT_NEAR(shooter_pace::LeastShootingTimeout(level), leastTimeout, 1e-5f) << level.world << "-" << level.level;
    EXPECT_EQ(shooter_pace::ShortestPlaySeconds(level, pops), shortestPlay) << level.world << "-" << level.level;
  }
}

// A 0 as the second or the third argument favours nothing and gives an empty string. Several
// elements are joined by commas.
TEST(LevelCatalogue, FavoursElementsOnlyOnHarderDifficulties) {
  EXPECT_EQ(Catalogue::GetAdvantagedElements(1, 0, 3), "");
  EXPECT_EQ(Catalogue::GetAdvantagedElements(3, 1, 3), "E1,E3");
  EXPECT_EQ(Catalogue::GetAdvantagedElements(2, 2, 2), "E2");
  EXPECT_EQ(Catalogue::GetAdvantagedElements(2, 2, 0), "");
}

}  // namespace
}  // namespace brisquel::rules
