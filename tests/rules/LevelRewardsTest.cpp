/*
 * Pins down what a finished level gives: stars by missed pops, an emblem by score, the levels it
 * opens and the payment.
 */
#include <gtest/gtest.h>

#include "rules/LevelRewards.h"

namespace brisquel::rules {
namespace {

TEST(LevelRewards, StarsAndEmblems) {
  // One star is the least, however many pops were missed.
  for (const auto& [missed, stars] : {std::pair{0, 3}, {1, 2}, {2, 1}, {7, 1}}) EXPECT_EQ(GetLevelStars(missed), stars);
  // 40 pops: the target is 10000.
  for (const auto& [score, emblem] : {std::pair{7499, 1}, {7500, 2}, {9999, 2}, {10000, 3}}) {
    EXPECT_EQ(GetLevelEmblem(score, 40), emblem) << score;
  }
  // With as few as 14 pops even a score of 0 earns the highest emblem.
  EXPECT_EQ(GetLevelEmblem(0, 14), 3);
}

// A world's last level opens the next difficulty and, on the lowest one, also the next world.
// World 3 has no next world, and the last difficulty opens nothing.
TEST(LevelRewards, WhatAClearOpens) {
  using Levels = std::vector<LevelId>;
  EXPECT_EQ(LevelsOpenedBy({2, 1, 8}), (Levels{{2, 1, 9}}));
  EXPECT_EQ(LevelsOpenedBy({2, 0, 24}), (Levels{{2, 1, 1}, {3, 0, 1}}));
  EXPECT_EQ(LevelsOpenedBy({3, 0, 24}), (Levels{{3, 1, 1}}));
  EXPECT_EQ(LevelsOpenedBy({1, 1, 24}), (Levels{{1, 2, 1}}));
  EXPECT_EQ(LevelsOpenedBy({1, 2, 24}), Levels{});
}

TEST(LevelRewards, WinsPay) {
  struct Case {
    LevelId level;
    bool firstClear;
    std::vector<std::string> boosts;
    float factor;
    float percent;
    WinRewards expected;
  };
  // 305 essences, and 600 Golives for the world.
  const Case cases[] = {
      {{1, 0, 3}, true, {}, 1, 0, {500, 30, 1000, 305}},
      {{1, 1, 8}, true, {"C10", "C11"}, 1.5f, 10, {500, 300, 2000, 503}},
      {{1, 2, 24}, true, {"C21"}, 2, 0, {500, 400, 3000, 793}},
      {{1, 0, 3}, false, {}, 1, 10, {110, 0, 660, 336}},
      {{1, 1, 3}, false, {}, 1.5f, 0, {100, 0, 900, 458}},
      {{1, 2, 3}, false, {"C10", "C11", "C21"}, 1.5f, 0, {220, 0, 1170, 595}},
      {{1, 2, 3}, false, {}, 2.5f, 0, {200, 0, 1500, 762}},
  };
  for (const Case& win : cases) {
    // The same percentage is returned for every bonus asked for. A repeated win with factor 1.5
    // and C21 pays 600 × 1.5 × 1.3 = 1170 Golives, while a first clear pays a fixed sum. Halves go
    // to the even number: 305 × 2.5 = 762.5 becomes 762.
    const WinRewards paid = GetWinRewards(
        {win.level, win.firstClear, 305, win.boosts, win.factor, 600, [&](const char*) { return win.percent; }});
    EXPECT_EQ(paid, win.expected) << paid.xp << ' ' << paid.embers << ' ' << paid.golives << ' ' << paid.essences;
  }
}

}  // namespace
}  // namespace brisquel::rules
