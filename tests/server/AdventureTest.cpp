/*
 * Plays adventure levels through the server's requests: a start opens a play, the test moves the
 * clock _now forward by hand, and a JSON result closes the play and is paid. Edit prepares the
 * stored player where a case needs boosts, currency or lunchboxes, and State and Balance show what
 * a request changed. The order matters, because a result is refused without a start or before the
 * shortest play time has passed.
 */
#include "rules/ShooterPace.h"
#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

constexpr char kStartPlay[] = "adventure/startAdventurePlay";
constexpr char kWin[] = "adventure/getAdventurePlayRewards";
constexpr char kContinue[] = "adventure/continueLostGame";
constexpr char kReplace[] = "adventure/replaceLunchbox";

// Of world 1, level 1, with one passage replaced.
Fields Result(const std::string& from = "", const std::string& to = "") {
  // Only the first match is replaced, so "D0" changes the difficulty and "[]" the showcase list.
  // With no arguments, find gives 0 and nothing changes; a passage that is not in the text makes
  // replace throw.
  std::string json = R"({"WorldPlayed":1,"LevelPlayed":1,"DifficultyPlayed":"D0","StarsScore":2,"PointsScore":5000,
    "MedalsScore":2,"ShowcasePopsList":[],"GenericPopsList":[{"PopCode":"CLASSIC","PopValue":45}],
    "GameplayStats":{"BestStreak":20},"Decorations":[{"DecorationCode":"PM3","DecorationValue":2}]})";
  return {json.replace(json.find(from), from.size(), to)};
}

Fields Result(std::initializer_list<std::pair<std::string_view, std::string_view>> changes) {
  std::string json = Result().front();
  // Changes apply in turn, each searching the text that the earlier ones left.
  for (const auto& [from, to] : changes) json.replace(json.find(from), from.size(), to);
  return {json};
}

class Adventures : public ServerTest {
 protected:
  // The shortest play time is worked out from this count, so it must match the list that the
  // server deals for world 1, level 1 on D0.
  static constexpr int kFirstLevelPops = 30;

  Reply StartFirstLevel() { return Accepted(kStartPlay, {"1", "1", "D0"}); }
  // Lets as much time pass as the quickest play of the first level takes.
  void PlayFirstLevel() { _now += rules::shooter_pace::ShortestPlaySeconds({1, 0, 1}, kFirstLevelPops); }
  // Needs a play already started on the first level, since the result names that level.
  Reply PlayAndWin() {
    PlayFirstLevel();
    return Accepted(kWin, Result());
  }
};

TEST_F(Adventures, AStartTakesAnOpenLevelAndEnergy) {
  for (const Fields& level : {Fields{"1", "2", "D0"}, {"2", "1", "D0"}, {"1", "1", "D1"}, {"4", "1", "D0"}}) {
    ExpectRefused(kStartPlay, level);
  }
  // Each start takes one energy, and an open play does not prevent the next start, so this loop
  // empties the store.
  for (int play = 0; play < rules::kMaxEnergy; ++play) StartFirstLevel();
  ExpectRefused(kStartPlay, {"1", "1", "D0"});

  // One energy is back, and the seconds past the cooldown are not lost: the next one counts from
  // _now - 7, the moment when the first was due.
  _now += rules::kEnergyCooldownSeconds + 7;
  EXPECT_EQ(Accepted("energy/energyRechargeCooldown").parts, (Fields{"OK", "1", std::to_string(_now - 7), "0"}));
  StartFirstLevel();
}

TEST_F(Adventures, ListsGrowAndOnlyBalloonLevelsHoldBalloons) {
  PlayAs(TestPlayer::kRich);
  for (const auto& [level, pops, balloons] :
       {std::tuple{Fields{"1", "1", "D0"}, 30, 0}, {{"1", "10", "D0"}, 39, 9}, {{"3", "24", "D2"}, 89, 0}}) {
    std::map<int, int> byRarity;
    int total = 0;
    for (const Row& row : Accepted(kStartPlay, level).RowsIn(1)) {
      // Several rows can share a rarity, so their values are added up. On level 10, 9 of the 39
      // pops have rarity 6; where no row has it, the lookup below gives 0.
      byRarity[row.Int("PopRarity")] += row.Int("PopValue");
      total += row.Int("PopValue");
    }
    EXPECT_EQ(total, pops);
    EXPECT_EQ(byRarity[6], balloons);
  }
}

TEST_F(Adventures, AStartUsesUpLuckAndKeepsReplayBoostsForAReplay) {
  Edit([](Player& player) {
    player.adventure.activeBoosts = {"C10", "C11", "C12", "C21"};
    player.adventure.luckStep = 5;
    player.adventure.luckBoosted = true;
  });
  StartFirstLevel();
  // The first start uses up C12 and C21 only. C10 and C11 wait until the level has been won, when
  // the next start counts as a replay.
  EXPECT_EQ(State().adventure.activeBoosts, (Fields{"C10", "C11"}));
  PlayAndWin();
  StartFirstLevel();
  EXPECT_TRUE(State().adventure.activeBoosts.empty());
  EXPECT_EQ(State().adventure.luckStep, 1);
  EXPECT_FALSE(State().adventure.luckBoosted);
}

TEST_F(Adventures, OnlyAPossibleResultIsPaidAndOnlyOnce) {
  ExpectRefused(kWin, Result());
  StartFirstLevel();
  PlayFirstLevel();
  // One second short of the shortest time is refused, and the exact time is enough.
  _now -= 1;
  ExpectRefused(kWin, Result());
  _now += 1;
  const std::pair<const char*, const char*> forgeries[] = {
      {R"("BestStreak":20)", R"("BestStreak":46)"},
      {R"("LevelPlayed":1)", R"("LevelPlayed":2)"},
      {"D0", "D1"},
      {R"("StarsScore":2)", R"("StarsScore":4)"},
      {"5000", "5000000"},
      {"45", "45000"},
      {"[]", R"([{"PopCode":"P1W2","PopValue":1}])"},
      {"PM3", "PM99"},
      {R"("DecorationValue":2)", R"("DecorationValue":-2)"},
  };
  // A refusal leaves the play open, which is why the true result is still paid below.
  for (const auto& [from, to] : forgeries) ExpectRefused(kWin, Result(from, to));

  const int essences = Balance("C03");
  Accepted(kWin, Result());
  // The same result sent again is accepted but pays nothing more: the balance rises by 450 once
  // and one win is counted. A result that differs from the paid one is refused.
  Accepted(kWin, Result());
  ExpectRefused(kWin, Result("5000", "5100"));
  EXPECT_EQ(Balance("C03"), essences + 450);
  EXPECT_EQ(State().stats.totalWins, 1);
  EXPECT_EQ(State().adventure.Scores(1, 0).size(), 2u);
}

// World 1, level 1 on D0 has 30 pops and no events; three lives pay for one intimidation of 15 pops. So its best play
// is an unbroken streak of 45 with a points ability all along: 14250 points.
TEST_F(Adventures, PointsStreakAndMedalsAreBoundByWhatThePlayCanGive) {
  StartFirstLevel();
  PlayFirstLevel();
  // Each value is one past its limit while the others stay ordinary, so each limit is tested
  // alone. The accepted result then has all three at their limits at once.
  const std::pair<const char*, const char*> beyond[] = {{"5000", "14251"},
                                                        {R"("BestStreak":20)", R"("BestStreak":46)"},
                                                        {R"("DecorationValue":2)", R"("DecorationValue":16)"}};
  for (const auto& [from, to] : beyond) ExpectRefused(kWin, Result(from, to));
  Accepted(kWin, Result({{"5000", "14250"},
                         {R"("BestStreak":20)", R"("BestStreak":45)"},
                         {R"("DecorationValue":2)", R"("DecorationValue":15)"}}));
  EXPECT_EQ(State().stats.bestStreak, 45);
}

// Lives lost again after a continue, and the extra life, pay for more thorns: seven lives for three intimidations.
TEST_F(Adventures, AContinueAndTheExtraLifeAllowMoreIntimidations) {
  Edit([](Player& player) { player.adventure.activeBoosts = {"C12"}; });
  StartFirstLevel();
  Accepted("adventure/setAdventureGameLoss");
  Accepted(kContinue, {"AD"});
  PlayFirstLevel();
  // Three intimidations of 15 pops on top of the list's 30 make 75, so 76 is one too many.
  ExpectRefused(kWin, Result({{R"("BestStreak":20)", R"("BestStreak":76)"}}));
  Accepted(kWin, Result({{R"("BestStreak":20)", R"("BestStreak":75)"}}));
}

// A balloon and the pop that it releases both lengthen the streak, past the list's 39 on world 1, level 10.
TEST_F(Adventures, APerfectBalloonsPlayIsPaidWithItsWholeStreak) {
  PlayAs(TestPlayer::kRich);
  Accepted(kStartPlay, {"1", "10", "D0"});
  // The level is given here as world, difficulty, level, while the start request takes world,
  // level, difficulty. The streak of 48 is the 39 pops and the 9 balloons among them counted once
  // more.
  _now += rules::shooter_pace::ShortestPlaySeconds({1, 0, 10}, 39);
  Accepted(kWin, Result({{R"("LevelPlayed":1)", R"("LevelPlayed":10)"}, {R"("BestStreak":20)", R"("BestStreak":48)"}}));
  EXPECT_EQ(State().stats.bestStreak, 48);
}

TEST_F(Adventures, APlayIsContinuedOnceEvenAfterItsLoss) {
  // One C01 short of the price of 200, so paying with it is refused until the one given below.
  Edit([](Player& player) { player.wallet = {{"C01", 199}}; });
  ExpectRefused(kContinue, {"AD"});
  StartFirstLevel();
  Accepted("adventure/setAdventureGameLoss");
  for (const char* type : {"C01", "C25", "C02"}) ExpectRefused(kContinue, {type});
  Accepted(kContinue, {"AD"});
  Edit([](Player& player) { player.Give("C01", 1); });
  // The player can now afford it, so this refusal comes from the continue already used.
  ExpectRefused(kContinue, {"C01"});

  StartFirstLevel();
  ExpectRefused(kContinue, {"AD"});
  Accepted(kContinue, {"C01"});
  // The whole 200 is spent, and the continued play can still be won.
  EXPECT_EQ(Balance("C01"), 0);
  PlayAndWin();
}

TEST_F(Adventures, OnlyAPendingLunchboxIsSwappedIn) {
  const auto winWithFullSlots = [this](const std::string& lunchbox) {
    StartFirstLevel();
    Edit([&](Player& player) {
      // The play exists only after the start, so its lunchbox is set between the start and the
      // win.
      player.adventure.play->lunchbox = lunchbox;
      // With every slot taken, the lunchbox that is won has no free place and can only come in by
      // replacing another.
      player.lunchboxes.slots.fill({"LB2", _now});
    });
    PlayAndWin();
  };
  Edit([](Player& player) { player.wallet["C24"] = 1; });
  winWithFullSlots("LB1");
  ExpectRefused(kReplace, {"1"});

  winWithFullSlots("LB3");
  // Slots are numbered from 1 in the request, so "2" below changes slots[1]. The refused "4" does
  // not use up the pending lunchbox.
  ExpectRefused(kReplace, {"4"});
  Accepted(kReplace, {"2"});
  EXPECT_EQ(State().lunchboxes.slots[1].code, "LB3");
  // The unlock time runs from the swap: six hours, or 21600 seconds, after _now.
  EXPECT_EQ(State().lunchboxes.slots[1].unlockDate, _now + 6 * 3600);

  winWithFullSlots("LB4");
  ExpectRefused(kReplace, {"1"});
}

}  // namespace
}  // namespace brisquel::server
