/*
 * Checks summons at two levels: the rule that turns a banner's state into a plan, called directly,
 * and the endpoints, which charge or refuse a stored player. The endpoint tests edit that player
 * between requests, so each request depends on the wallet, bar and day left by the steps before
 * it.
 */
#include "rules/Summons.h"
#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

constexpr char kSummon[] = "crackle/crackleSummon";
constexpr char kDaily[] = "crackle/dailyCrakleSummon";
constexpr char kBanner[] = "BANCW_01";

using CrackleTest = ServerTest;

TEST(SummonRules, MoveTheBarAndSpendTheBuffs) {
  struct Case {
    rules::BannerState before;
    bool multi;
    const char* boost;
    rules::SummonPlan plan;
  };
  // A multi summon adds 5 to a bar below 100, or 10 with C09, so 20 becomes 30. Exactly 100 is
  // spent to 0, while 105 comes back to 100 unspent. C09 clears the first flag below 100 and the
  // second at 100. A single summon changes neither bar nor flags.
  const Case cases[] = {
      {{100, true, true}, false, "C09", {100, 1, false, false, false, {100, true, true}}},
      {{0, true, true}, true, "BASE", {1000, 10, false, false, false, {5, true, true}}},
      {{95, true, true}, true, "C08", {1000, 10, false, false, false, {100, true, true}}},
      {{20, true, true}, true, "C09", {1000, 10, false, false, true, {30, false, true}}},
      {{20, false, true}, true, "C09", {1000, 10, false, false, false, {30, false, true}}},
      {{100, true, true}, true, "C09", {1000, 10, true, true, false, {0, true, false}}},
      {{100, true, false}, true, "BASE", {1000, 10, true, false, false, {0, true, false}}},
      {{105, true, true}, true, "BASE", {1000, 10, false, false, false, {100, true, true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(rules::PlanSummon(c.before, c.multi, c.boost), c.plan) << &c - cases;
}

TEST_F(CrackleTest, RefusesWhatIsNotOwnedOrDue) {
  Edit([](Player& player) { player.wallet = {{"C01", 999}, {"C07", 1}}; });
  // The wallet is one C01 short of a multi summon's 1000, and it holds a C07, so that C07 is
  // refused as a boost and not for being missing.
  const Fields refused[] = {
      {"BANCW_02", "SINGLE", "BASE", "false"}, {kBanner, "TRIPLE", "BASE", "false"},
      {kBanner, "MULTI", "BASE", "false"},     {kBanner, "SINGLE", "C08", "false"},
      {kBanner, "SINGLE", "C07", "false"},     {kBanner, "SINGLE", "BASE", "true"},
  };
  for (const Fields& fields : refused) ExpectRefused(kSummon, fields);

  Edit([](Player& player) { player.Give("C01", 1); });
  ExpectRefused(kSummon, {kBanner, "MULTI", "BASE", "true"});
  Edit([](Player& player) { player.crackle.banner.bar = 100; });
  ExpectRefused(kSummon, {kBanner, "MULTI", "BASE", "false"});
  Accepted(kSummon, {kBanner, "MULTI", "BASE", "true"});
  EXPECT_EQ(Balance("C01"), 0);
}

TEST_F(CrackleTest, GivesOneDailySummonADay) {
  const Reply first = Accepted(kDaily, {kBanner});
  EXPECT_EQ(Accepted(kDaily, {kBanner}).parts, first.parts) << "a resend gets the lost reply";

  Edit([](Player& player) { player.Give("C01", 100); });
  // A different request in between ends the resend: the daily one sent after it counts as new.
  Accepted(kSummon, {kBanner, "SINGLE", "BASE", "false"});
  ExpectRefused(kDaily, {kBanner});
  NextDay();
  Accepted(kDaily, {kBanner});
}

}  // namespace
}  // namespace brisquel::server
