/*
 * Plays the endless mode from its menu to its end panel and back, and checks what a run leaves in
 * the menu, in the save and on the leaderboard. Autoplay does the playing: PlayToWave carries a
 * run to a given wave, and a miss chance of 1 then ends it. Most tests finish with a restart that
 * compares the game with the server, so a result has to be right on both sides. The last test
 * watches the requests instead, to count how often the leaderboard is fetched.
 */
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "driver/EndlessPlay.h"
#include "driver/Journey.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "journeys/CannotActCheck.h"
#include "levels/endless/EndlessGameplayManager.h"
#include "rules/ResultBounds.h"
#include "server/player/Player.h"
#include "support/TestPlayer.h"

namespace brisquel {
namespace {

// A miss chance of 1 makes autoplay miss everything, so the run is certain to end and its panel to
// offer the way back.
void LoseAndLeave(Journey& game) {
  Autoplay(game, {.missChance = 1});
  game.Tap("BackToMenuButton");
  game.WaitFor("EndlessMenu");
}

// Those of one column of the leaderboard, from the top.
std::string RowText(Journey& game, int row, std::string_view column) {
  return game.Find("ScoresPanel")->ChildAt(row)->Child<Text>(column)->GetText();
}

TEST(Endless, ChoosesABackgroundAndPopsAndSpendsItsOnlyTicket) {
  Journey game;
  OpenEndlessMenu(game);
  EXPECT_EQ(game.TextOf("BgNameText"), "Training Ground");
  // Going back from the first background wraps around to the last, which this player can look at
  // but not play.
  game.Tap("PrevBgButton");
  EXPECT_EQ(game.TextOf("BgNameText"), "Tasty Jungle");
  EXPECT_FALSE(game.CanTap("PlayButton"));
  // Three steps on from Tasty Jungle pass Training Ground again and stop at Mushroom Park, the
  // name expected after the run.
  for (int turn = 0; turn < 3; ++turn) game.Tap("NextBgButton");

  game.Tap("CustomizeButton");
  EXPECT_TRUE(game.IsShown("AllPopsButton/Mark"));
  game.Tap("ClassicPopsButton");
  game.Tap("ShowcasePopsButton");
  // The two kinds of pops exclude each other, so the second choice has to take the mark from the
  // first. The saved flags read together as "NY": classic off, showcase on.
  EXPECT_EQ(game.FindAll("Mark").size(), 1u);
  EXPECT_TRUE(game.IsShown("ShowcasePopsButton/Mark"));
  EXPECT_EQ(game.Get("endless.customization.classic") + game.Get("endless.customization.showcase"), "NY");
  game.Tap("CustomizeBackButton");

  game.Tap("PlayButton");
  game.WaitFor("World1BG");
  // A medal that the run does not win is still written, at 0.
  Json medals = GameSaveManager::LoadJson("status.decorations");
  // With the entry removed, finding "0" there afterwards proves that the run wrote it, and not
  // that it was there all along.
  medals.Remove("CS500");
  GameSaveManager::SaveJson("status.decorations", medals);
  LoseAndLeave(game);
  EXPECT_EQ(GameSaveManager::LoadJson("status.decorations")["CS500"].Text(), "0");
  EXPECT_EQ(game.TextOf("BgNameText"), "Mushroom Park");
  EXPECT_EQ(game.TextOf("TicketValue"), "0");
  // The only ticket went on the first run, so this tap is answered with a message and the menu
  // stays.
  game.Tap("PlayButton");
  game.WaitForText("Not enough Endless Ticket");
  game.Tap("BackButton");
  game.WaitFor("MainMenu");
  game.RestartAndCompare();
}

TEST(Endless, MeetsBalloonsEventsAndTrapsWithNoShowcasePopOwned) {
  Journey game(PlayerKind::Ready, [](server::Player& player) { player.status.lives = 10; });
  // As the map leaves it when no act has been chosen.
  GameManagerScript::Instance()._difficulty = Difficulties::D2;
  GameManagerScript::Instance()._act = 0;
  OpenEndlessMenu(game);
  game.Tap("PlayButton");

  std::set<std::string> met;
  // Gathers the names of the launched pops while the run goes on. The set keeps each name once,
  // however often the pop appears.
  const auto watch = [&met] {
    for (const auto& pop : PopcornBase::Launched()) met.insert(pop->GetNode()->Name());
  };
  // The three stretches bracket the waves in which things first appear: no light armored pop up to
  // wave 6, no thorn trap up to wave 30, and both of them by wave 32.
  PlayToWave(game, 6, watch);
  EXPECT_EQ(game.TextOf("WaveText"), "Wave 6");
  EXPECT_FALSE(met.contains("ArmoredPopLight(Clone)"));
  PlayToWave(game, 30, watch);
  EXPECT_FALSE(met.contains("MalusTrapThorn(Clone)"));
  PlayToWave(game, 32, watch);
  for (const std::string kind : {"BalloonPop", "ArmoredPopLight", "ArmoredPopHeavy", "MalusTrapThorn"}) {
    EXPECT_TRUE(met.contains(kind + "(Clone)")) << kind;
  }
  LoseAndLeave(game);
  game.RestartAndCompare();
}

// A player who leaves a run paused for longer than any run can last still ends it on its panel, with its time counted
// as the longest, on both sides.
TEST(Endless, ARunLeftForHoursEndsOnItsPanelAndCountsTheLongestTime) {
  Journey game(PlayerKind::Rich);
  OpenEndlessMenu(game);
  game.Tap("PlayButton");
  PlayToWave(game, 1);
  game.AdvanceClock(std::chrono::hours(2));
  Autoplay(game, {.missChance = 1});
  game.WaitUntil([&] { return game.CanTap("BackToMenuButton"); }, "the end panel");
  game.Tap("BackToMenuButton");
  game.WaitFor("EndlessMenu");
  game.RestartAndCompare();
  // The expected time comes from the shared rule and not from a number written here, so the test
  // follows if the limit changes. It is quoted because the save keeps it as text.
  const std::string longest = fmt::format("\"bestTime\":\"{}\"", rules::result_bounds::kLongestEndlessRunSeconds);
  EXPECT_NE(game.Get("endless.stats").find(longest), std::string::npos) << game.Get("endless.stats");
}

TEST(Endless, TheBestsReachTheMenuAndTheBoardBesideASecondPlayer) {
  Journey game(PlayerKind::Rich, [](server::Player& player) { player.status.name = "Rival"; });
  OpenEndlessMenu(game);
  game.Tap("PlayButton");
  LoseAndLeave(game);
  // Changing the guest and restarting turns the game into a second player. The first one's run
  // stays on the server, so the board has a rival to show.
  game.Set("user.guestID", server::MakeTestPlayer(game.GetServer(), server::TestPlayer::kReady));
  game.Restart();

  OpenEndlessMenu(game);
  game.Tap("LeaderboardButton");
  game.Tap("CloseLeaderboardButton");
  game.Tap("NextBgButton");
  game.Tap("PlayButton");
  // Reaching wave 2 before losing earns more than the rival's run, which missed from the start.
  // That makes the first place certain.
  PlayToWave(game, 2);
  Autoplay(game, {.missChance = 1});
  game.WaitUntil([&] { return game.CanTap("BackToMenuButton"); }, "the score");
  // The score is read while the level is still loaded, since its manager belongs to that scene.
  const int points = Scenes::Child<EndlessGameplayManager>("EndlessGameplayManager")->GetScoring().GetPointsScore();
  const std::string score = GameManagerScript::NumericFormat(points);
  EXPECT_EQ(game.TextOf("ScoreText"), score);
  const std::string figures =
      game.TextOf("PopsCount/Value") + game.TextOf("BestStreak/Value") + game.TextOf("MatchTime/Value");
  game.Tap("BackToMenuButton");

  // The first pass sees the values the run has just left in the running game, the second those
  // loaded after a restart.
  for (const bool restart : {false, true}) {
    if (restart) {
      game.RestartAndCompare();
      OpenEndlessMenu(game);
    }
    EXPECT_EQ(game.TextOf("PersonalRecordText"), "personal record: " + score);
    EXPECT_EQ(game.TextOf("MaxPopsCountText") + game.TextOf("BestStreakText") + game.TextOf("BestTimeText"), figures);
    game.Tap("LeaderboardButton");
    game.WaitForText("my position - 1");
    // The board shows the plain number, where the menu and the end panel show the formatted one.
    EXPECT_EQ(RowText(game, 0, "Score"), std::to_string(points));
    EXPECT_EQ(RowText(game, 1, "Name"), "Rival");
    EXPECT_EQ(RowText(game, 2, "Name"), "---");
  }

  // The second pass left the board open on its first page, where there is nothing before it to
  // turn to.
  ExpectLooksDisabled(game, "PrevPosButton", true);
  ExpectLooksDisabled(game, "NextPosButton", false);
  // A page holds 100 rows, so nine taps lead from 1-100 to 901-1000. The two further taps must
  // change nothing.
  for (int page = 0; page < 11; ++page) game.Tap("NextPosButton");
  EXPECT_EQ(game.TextOf("PositionsText"), "leaderboard: 901-1000");
  ExpectLooksDisabled(game, "PrevPosButton", false);
  ExpectLooksDisabled(game, "NextPosButton", true);
  EXPECT_EQ(RowText(game, 99, "Number"), "1.000");
  game.ScrollTo("ScoresPanel/PositionPanel");
  game.Tap("CloseLeaderboardButton");
  // Opening the board again starts it from the top and not from the page or the scroll position it
  // was closed at.
  game.Tap("LeaderboardButton");
  EXPECT_EQ(RowText(game, 0, "Name"), "Tester");
}

TEST(Endless, TheBoardOpensOnceAndIsFetchedEveryHalfHour) {
  int fetches = 0;
  Journey game;
  // The hook lets every request pass and is there to count those for the leaderboard.
  Http::SetFaults([&fetches](const std::string& url) {
    fetches += url.find("importEndlessLeaderboards") != std::string::npos;
    return Http::Fault::None;
  });
  // The minutes add up: the visits fall at 0, 29 and 31 minutes. The second is still within the
  // half hour and uses what was fetched, the third is past it and brings the count to 2.
  for (const auto& [minutesLater, expected] : {std::pair{0, 1}, {29, 1}, {2, 2}}) {
    game.AdvanceClock(std::chrono::minutes(minutesLater));
    OpenEndlessMenu(game);
    // The place is taken before the first tap, so that a second tap can land on the same spot as
    // in a double tap, whatever covers the button by then.
    const Vec2 button = game.Find("LeaderboardButton")->WorldPosition() * kCanvasUnitsPerWorldUnit;
    game.Tap("LeaderboardButton");
    game.TapAt(button);
    game.WaitForText("my position - NONE");
    // With no scores there is no page to turn to.
    ExpectLooksDisabled(game, "PrevPosButton", true);
    ExpectLooksDisabled(game, "NextPosButton", true);
    game.Tap("CloseLeaderboardButton");
    game.Run(0.5f);
    // One tap on the close button is enough to clear the screen, which it would not be if the
    // double tap had opened two boards.
    EXPECT_FALSE(game.IsShown("LeaderboardsPanel"));
    EXPECT_EQ(fetches, expected);
    game.Tap("BackButton");
  }
}

}  // namespace
}  // namespace brisquel
