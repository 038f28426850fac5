/*
 * Tests the rules of a Player directly, without a backend or requests, at a fixed time of 10,000.
 * A change that breaks a rule throws Refusal.
 */
#include <gtest/gtest.h>

#include "server/Refusal.h"
#include "server/ServerOptions.h"
#include "server/player/Player.h"

namespace brisquel::server {
namespace {

class PlayerChanges : public testing::Test {
 protected:
  static constexpr int kMost = std::numeric_limits<int>::max();

  const Tables _tables{ServerOptions().tablesFolder};
  Player _player{{}, 1, _tables, 10'000};
};

TEST_F(PlayerChanges, TheWalletNeitherOverdrawsNorOverflows) {
  _player.Give("C01", 50);
  EXPECT_THROW(_player.Spend("C01", 51), Refusal);
  EXPECT_THROW(_player.Spend("C01", -1), Refusal);
  EXPECT_THROW(_player.Give("C99", 1), Refusal);
  // 50 + (kMost - 49) is one past the largest int, while kMost - 50 below fits exactly.
  EXPECT_THROW(_player.Give("C01", kMost - 49), Refusal);
  EXPECT_EQ(_player.Balance("C01"), 50);
  _player.Give("C01", kMost - 50);
  EXPECT_EQ(_player.Balance("C01"), kMost);
  _player.Spend("C01", kMost);
  EXPECT_EQ(_player.Balance("C01"), 0);
}

TEST_F(PlayerChanges, EachAvatarAndSkinAddsItsBonusOnce) {
  _player.GiveAvatar("A2");
  _player.GiveAvatar("A2");
  _player.GiveSkin("SK2");
  _player.GiveRaised("C02", 1000);
  _player.GiveRaised("C01", 1000);
  // The 50 is 5% of the 1000. C01 gets no bonus.
  EXPECT_EQ(_player.Balance("C02"), 1050);
  EXPECT_EQ(_player.Balance("C01"), 1000);
}

TEST_F(PlayerChanges, APowerIsNewOnceAndTurnsPpIntoInfusionsAtFiveStars) {
  EXPECT_THROW(_player.OwnedPower("PP1"), Refusal);
  _player.GiveTyped({{"RewardType", "POWER_PP"}, {"RewardCode", "PP1"}, {"RewardValue", 250}});
  EXPECT_TRUE(_player.avatars.Owns("A3"));
  EXPECT_THROW(_player.AddPP("PP1", kMost), Refusal);
  _player.OwnedPower("PP1").stars = 5;
  // At five stars the 250 PP become 50 C23, five to one, and pp stays at 250.
  EXPECT_FALSE(_player.AddPP("PP1", 250));
  EXPECT_EQ(_player.OwnedPower("PP1").pp, 250);
  EXPECT_EQ(_player.Balance("C23"), 50);
}

TEST_F(PlayerChanges, EnergyIsSettledBeforeItIsSpent) {
  _player.energy = {.value = 0, .lastRefresh = 8000};
  _player.SpendEnergy(1);
  // 2000 seconds have passed since 8000. The first 1800 make one unit, which is spent, and
  // lastRefresh moves on to 9800 so that the other 200 still count towards the next.
  EXPECT_EQ(_player.energy.lastRefresh, 9800);
  EXPECT_THROW(_player.SpendEnergy(1), Refusal);
}

}  // namespace
}  // namespace brisquel::server
