#include <fmt/format.h>

#include "rules/ResultBounds.h"
#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

constexpr char kStartRun[] = "endless/startEndlessPlay";
constexpr char kEndRun[] = "endless/getEndlessPlayRewards";

Fields Result(int points, int pops, int streak, std::string_view medal = "PM3") {
  return {fmt::format(R"({{"GameplayStats": {{"PointsScore": {}, "PopsCount": {}, "BestStreak": {}}}, "PowersList": [],
      "Decorations": [{{"DecorationCode": "{}", "DecorationValue": 2}}], "AdditionalData": []}})",
                      points, pops, streak, medal)};
}

using EndlessEndpoints = ServerTest;

TEST_F(EndlessEndpoints, EachBestRisesByItselfAndNothingIsPaid) {
  Edit([](Player& player) { player.wallet["C15"] = 2; });
  auto wallet = State().wallet;
  Accepted(kStartRun, {"C15"});
  _now += 90;
  Accepted(kEndRun, Result(9000, 40, 12));
  Accepted(kStartRun, {"C15"});
  _now += 30;
  Accepted(kEndRun, Result(7000, 35, 35));
  // Its reply was lost.
  Accepted(kEndRun, Result(7000, 35, 35));

  const Endless bests = State().endless;
  EXPECT_EQ(std::tuple(bests.bestScore, bests.bestPopsCount, bests.bestStreak, bests.bestTime),
            std::tuple(9000, 40, 35, 90));
  EXPECT_EQ(State().decorations.at("PM3"), 4);
  EXPECT_EQ(Import("player_endlessleaderboards").at(0).Int("ScoreValue"), 9000);
  wallet["C15"] = 0;
  EXPECT_EQ(State().wallet, wallet);
}

TEST_F(EndlessEndpoints, RefusesWhatCannotBe) {
  ExpectRefused(kEndRun, Result(100, 1, 1));
  ExpectRefused(kStartRun, {"C02"});
  Accepted(kStartRun, {"C15"});
  for (const Fields& result : {Result(-1, 1, 1), Result(100, -1, 1), Result(9'000'000, 10, 1), Result(100, 1, 5000),
                               Result(100, 1, 1, "XX"), Fields{"{}"}}) {
    ExpectRefused(kEndRun, result);
  }
  Accepted(kEndRun, Result(100, 6, 1));
  ExpectRefused(kEndRun, Result(200, 6, 2));
  ExpectRefused(kStartRun, {"C15"});
}

// In 90 s a run launches at most 258 pops at the quickest pace, with 52 balloons, 19 events of 5 pops and, for its
// three lives, one intimidation of 15: 420 pops, and a streak of 472 with the balloons, which scores 206400 at most.
TEST_F(EndlessEndpoints, ARunIsBoundByWhatItsLengthCanGive) {
  Edit([](Player& player) { player.wallet["C15"] = 2; });
  Accepted(kStartRun, {"C15"});
  ExpectRefused(kEndRun, Result(1'600'320'000, 1'000'000, 2'000'400));
  _now += 90;
  for (const Fields& result :
       {Result(100, 421, 1), Result(206'401, 420, 472), Result(100, 420, 473), Result(100, 420, 1, "CS500")}) {
    ExpectRefused(kEndRun, result);
  }
  Accepted(kEndRun, Result(206'400, 420, 472, "CS200"));
  EXPECT_EQ(State().endless.bestStreak, 472);
}

// A run lasts no longer than the best of the game's bots can keep one going, with room to spare: a result that comes
// later has only waited for its score, and is bounded as a run of that length, however late it comes.
TEST_F(EndlessEndpoints, ARunExpiresPastTheLongestThatOneCanLast) {
  constexpr int64_t kLongest = rules::result_bounds::kLongestEndlessRunSeconds;
  const auto longestMost = rules::result_bounds::MostOfEndlessRun(State().status.lives, kLongest);
  Edit([](Player& player) { player.wallet["C15"] = 4; });
  constexpr int64_t kDay = 24 * 60 * 60;
  for (const int64_t late : {kLongest, kLongest + 1, kDay}) {
    SCOPED_TRACE(late);
    Accepted(kStartRun, {"C15"});
    _now += late;
    ExpectRefused(kEndRun, Result(100, static_cast<int>(longestMost.pops) + 1, 1));
  }
  Accepted(kStartRun, {"C15"});
  _now += kDay;
  Accepted(kEndRun, Result(100, 6, 1));
  EXPECT_EQ(State().endless.bestTime, kLongest);
  EXPECT_EQ(State().endless.bestScore, 100);
}

}  // namespace
}  // namespace brisquel::server
