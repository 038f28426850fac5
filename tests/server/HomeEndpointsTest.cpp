/*
 * Drives the reward, mail, inventory and lunchbox endpoints against a stored player. Each test
 * edits the player into the state it needs and sends requests; those that are accepted are then
 * judged by the balances, bar and claims left behind.
 */
#include "rules/Lunchboxes.h"
#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

constexpr char kEmbersAd[] = "home/getHomeEmbersAdRewards";
constexpr char kLogin[] = "dailyLogin/getCurrentRewards";
constexpr char kTask[] = "dailyTask/getDailyTaskRewards";
constexpr char kMail[] = "mailBox/claimMail";
constexpr char kUse[] = "inventory/useItem";
constexpr char kOpen[] = "lunchBoxes/openLunchBox";
constexpr char kSpeedUp[] = "lunchBoxes/openLunchboxSpeedUp";
constexpr char kBarReward[] = "lunchBoxes/getLunchboxBarReward";
constexpr char kRefresh[] = "lunchBoxes/refreshLunchboxBarRewards";

using HomeEndpoints = ServerTest;

TEST_F(HomeEndpoints, RefuseWhatIsNotEarnedOwnedOrDue) {
  struct Case {
    const char* endpoint;
    Fields fields;
    // Rows without an edit still need something to call, as calling an empty std::function throws.
    std::function<void(Player&)> prepare = [](Player&) {};
  };
  // 79 is one short of the 80 that 3600 seconds cost, so the speed-up is refused for its price and
  // the plain opening for the time left.
  const auto lockedForAnHour = [](Player& player) {
    player.lunchboxes.slots[0] = {"LB1", player.Now() + 3600};
    player.wallet["C01"] = 79;
  };
  // The bar is full in the three rows that use this, so none of them is refused for want of
  // progress.
  const auto fullBar = [](Player& player) {
    player.lunchboxes = {.bar = 100, .claimedBarRewards = {"C09"}};
    player.wallet["C01"] = 799;
  };
  const Case cases[] = {
      {kEmbersAd, {}, [](Player& player) { player.dailies[daily::kEmbersAd] = 0; }},
      {kLogin, {"Login0"}},
      {kLogin, {"Login9"}},
      {kTask, {"0"}},
      {kTask, {"1"}, [](Player& player) { player.dailyTask.games = 8; }},
      {kTask, {"4"}, [](Player& player) { player.dailyTask = {.step = 4, .daysCompleted = 6}; }},
      {kTask, {"5"}, [](Player& player) { player.dailyTask = {.step = 5, .daysCompleted = 7}; }},
      {kMail, {"4"}},
      {kMail, {"1"}, [](Player& player) { player.mails[0].expires = player.Now(); }},
      {kUse, {"ML1"}},
      {kUse, {"C07"}, [](Player& player) { player.Give("C07", 1); }},
      {kOpen, {"1"}},
      {kOpen, {"6"}},
      {kOpen, {"1"}, lockedForAnHour},
      {kSpeedUp, {"1"}, lockedForAnHour},
      {kBarReward, {"C09"}, [](Player& player) { player.lunchboxes.bar = 99; }},
      {kBarReward, {"C09"}, fullBar},
      {kBarReward, {"C01"}, fullBar},
      {kRefresh, {}, [](Player& player) { player.Give("C01", 1000); }},
      {kRefresh, {}, fullBar},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(&refused - cases);
    PlayAs(TestPlayer::kReady);
    Edit(refused.prepare);
    ExpectRefused(refused.endpoint, refused.fields);
  }
}

TEST_F(HomeEndpoints, ChargeForEachWholeHourLeftAndOnceMore) {
  // The price is 40 for each whole hour left and 40 more: 7199 seconds hold one whole hour and
  // cost 80, 7200 hold two and cost 120. The wallet holds just the price, so a higher one would be
  // refused and a lower one would leave a balance.
  for (const auto& [seconds, cost] : {std::pair{3599, 40}, {3600, 80}, {7199, 80}, {7200, 120}}) {
    Edit([&](Player& player) {
      player.lunchboxes.slots[0] = {"LB1", player.Now() + seconds};
      player.wallet["C01"] = cost;
    });
    Accepted(kSpeedUp, {"1"});
    EXPECT_EQ(Balance("C01"), 0) << seconds;
  }
}

TEST_F(HomeEndpoints, RepeatTheRewardsOfALostReplyAndPayThemOnce) {
  // Requests count the slots from 1, so "5" opens slots[4].
  Edit([](Player& player) { player.lunchboxes.slots[4] = {"LB4", player.Now() + 1}; });
  const Fields first = Accepted(kOpen, {"5"}).parts;
  const auto wallet = State().wallet;
  EXPECT_EQ(Accepted(kOpen, {"5"}).parts, first);
  EXPECT_EQ(State().wallet, wallet);
  EXPECT_EQ(State().lunchboxes.bar, 30);
}

TEST_F(HomeEndpoints, RefreshFiveClaimedRewardsForFree) {
  for (const auto& [code, amount] : rules::kLunchboxBarRewards) {
    // Filled before each claim, so that no claim depends on what the one before left in the bar.
    Edit([](Player& player) { player.lunchboxes.bar = 100; });
    Accepted(kBarReward, {code});
  }
  // Read after the last claim, so that the comparison sees the refresh alone.
  const int embers = Balance("C01");
  Accepted(kRefresh);
  EXPECT_EQ(Balance("C01"), embers);
  EXPECT_TRUE(State().lunchboxes.claimedBarRewards.empty());
}

}  // namespace
}  // namespace brisquel::server
