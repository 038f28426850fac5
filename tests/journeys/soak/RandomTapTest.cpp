#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "driver/Monkey.h"
#include "support/Soak.h"

namespace brisquel {
namespace {

constexpr int kSeeds = 8;
constexpr PlayerKind kPlayers[] = {PlayerKind::Rich, PlayerKind::Ready, PlayerKind::Rich, PlayerKind::New};

using RandomTapSoak = testing::TestWithParam<int>;

TEST_P(RandomTapSoak, BreakNothing) {
  const uint64_t seed = GetParam();
  Journey game({.seed = seed, .player = kPlayers[seed % std::size(kPlayers)]});
  Monkey monkey(game, seed);
  monkey.Play(ShortOrWhole(4'000, 200'000) / kSeeds);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomTapSoak, testing::Range(0, kSeeds));

}  // namespace
}  // namespace brisquel
