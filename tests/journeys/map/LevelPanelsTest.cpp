/*
 * Opens the panels of the levels screen, for boosts, luck, skip tickets and leaderboards, and
 * checks what they say, what they cost and when a button refuses. The boost and luck tests also
 * play a level in between, since what was activated must be gone once it has been won. Buttons
 * that cannot act mostly still take a tap and answer with a message, so the tests tap them and
 * wait for its text.
 */
#include "MapJourney.h"
#include "core/game/GameManagerScript.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "journeys/CannotActCheck.h"
#include "journeys/ToastCheck.h"
#include "support/TestPlayer.h"

namespace brisquel {
namespace {

TEST(MapBoosts, ThreeAreActivatedAndConsumedByAReplay) {
  MapJourney game(PlayerKind::Rich);
  game.OpenLevels();
  game.Tap("ShowBoostPanelButton");
  for (const char* name : {"Golive Fizz", "Brain Tonic", "Heart Cordial"}) {
    game.Tap("ActivateButton");
    game.WaitForText(fmt::format("{} activated", name));
    ExpectToastHidesNothing(game);
    // An active boost cannot be activated twice.
    EXPECT_FALSE(game.CanTap("ActivateButton"));
    game.Tap("NextBoostButton");
  }
  // The last NextBoostButton has brought up a fourth boost. Its button can be tapped, but only to
  // report the limit of three.
  game.Tap("ActivateButton");
  game.WaitForText("Can't activate more than 3 Boosters");
  game.Tap("CloseBoostPanelButton");
  EXPECT_TRUE(game.IsShown("ShowBoostPanelButton/Marker"));

  game.Play();
  game.WinAndReturn();
  EXPECT_FALSE(game.IsShown("ShowBoostPanelButton/Marker"));
  EXPECT_EQ(game.GetInt("currency.C12"), 49);
  game.RestartAndCompare();
}

TEST(MapLuck, ABoostLastsOneLevelAndMovesTheStepOn) {
  // One ad is left for the day, so the one watched below uses them up.
  MapJourney game(PlayerKind::Rich, [](server::Player& player) { player.dailies["ADV_BOOST_LUCK_AD"] = 1; });
  game.OpenLevels();
  // A tenth of a second short of an hour before the date change, 59 whole minutes are left.
  const int64_t change = ToUnixSeconds(GameManagerScript::GetNextDateChange());
  // Jumps to 3601 seconds before the change, then steps frame by frame until at most 3599.9 are
  // left. At 3600 a full hour would remain; just below it, the label has to round down to 59m.
  game.AdvanceClock(std::chrono::seconds(change - ToUnixSeconds(Clock::Now()) - 3601));
  do game.Step();
  while (static_cast<double>(change) - Clock::UnixSeconds() > 3599.9);
  game.Tap("ShowBoostLuckPanelButton");
  EXPECT_EQ(game.TextOf("RefreshText"), "REFRESH IN: 59m");
  game.Tap("BoostLuckADButton");
  game.Tap("CollectAdReward");
  game.WaitForText("GREAT LUCK INCREMENT");
  EXPECT_FALSE(game.IsShown("BoostLuckADButton") || game.CanTap("BoostLuckEmbersButton"));
  // With no ads left, Embers take the ad's place in the middle.
  game.Step();
  // The button is placed within Ways, so the two positions are added to get where it stands in the
  // panel.
  EXPECT_EQ(game.Find("Ways")->Position() + game.Find("BoostLuckEmbersButton")->Position(), Vec2(0, -497));
  game.Tap("CloseLuckPanelButton");
  // The boost makes the rate one and a half times the usual 3%, to which it returns after one
  // level.
  EXPECT_EQ(game.TextOf("Rate2"), "4.5%");
  EXPECT_EQ(game.Find("Rate2")->Get<Text>()->GetColor(), Color::FromBytes(15, 255, 0));

  game.Play();
  game.WinAndReturn();
  EXPECT_EQ(game.TextOf("Rate2"), "3%");
  game.Tap("ShowBoostLuckPanelButton");
  game.WaitForText("AD STEP - 2");
  game.Tap("BoostLuckEmbersButton");
  game.WaitForText("SUPER LUCK INCREMENT");
  // The second step was paid with 100 Embers, the first with the ad alone.
  EXPECT_EQ(game.GetInt("currency.C01"), 1'000'000 - 100);
  game.RestartAndCompare();
}

TEST(MapLuck, ABoostThatThePurseCannotPayLooksIt) {
  // Ten Embers do not reach the price of 100.
  MapJourney game(PlayerKind::Rich, [](server::Player& player) { player.wallet["C01"] = 10; });
  game.OpenLevels();
  game.Tap("ShowBoostLuckPanelButton");
  ExpectCannotAct(game, "BoostLuckEmbersButton", "BoostLuckEmbersButton/Label", true);
  game.Tap("BoostLuckEmbersButton");
  game.WaitForText("Not enough Embers");
}

// Each difficulty takes its own ticket: C13 on difficulty 0, C14 on difficulty 2. The panel begins
// at one clear, so with three tickets the first two taps on MoreClearsButton lead to 2 and 3, and
// the third is refused. Three clears then use three of the six points of energy and all the
// tickets.
TEST(MapSkip, ThreeClearsMatchTheServer) {
  for (const auto& [difficulty, ticket] : {std::pair{"0", "C13"}, {"2", "C14"}}) {
    MapJourney game(PlayerKind::Rich, [code = ticket](server::Player& player) { player.wallet[code] = 3; });
    game.Set("adventure.difficultySet.w1", difficulty);
    game.OpenLevels(2);
    game.Tap("SkipTicketsButton");
    game.WaitForText("ACT II  Chapter 16");
    for (int tap = 0; tap < 3; ++tap) game.Tap("MoreClearsButton");
    game.WaitForText("Not Enough Skip Tickets");
    game.Tap("FastClearButton");
    game.WaitForText("Energy Used  3/6");
    // The close button is locked at first while the clears are shown; the Tap that follows waits
    // until it is free.
    EXPECT_FALSE(game.CanTap("CloseSkipTicketsPanelButton"));
    game.Tap("CloseSkipTicketsPanelButton");
    game.Tap("SkipTicketsButton");
    game.WaitForText("Not enough Tickets");
    EXPECT_EQ(game.GetInt("energy.energyValue"), 3);
    EXPECT_GT(game.GetInt("currency.C02"), 1'001'800);
    game.RestartAndCompare();
  }
}

Color RowTint(MapJourney& game, int position) {
  return game.Find(fmt::format("Row{}/Content", position))->Get<Image>()->GetColor();
}

// Two players share one server. The first, named Rival, sets a score and is left with an avatar
// that the game does not know. The journey then takes on a second player, sets a score on the same
// level and finds both rows on the board.
TEST(MapLeaderboard, TintsTheOwnRowBesideAnotherPlayers) {
  MapJourney game(PlayerKind::Rich, [](server::Player& player) { player.status.name = "Rival"; });
  game.OpenLevels();
  game.Play();
  game.WinAndReturn();
  // An avatar of a later version, which this one has no picture of.
  game.EditPlayer([](server::Player& player) { player.avatars.selected = "A99"; });
  // The save now names another player, and the restart makes the game load that one. Rival's score
  // stays on the server.
  game.Set("user.guestID", server::MakeTestPlayer(game.GetServer(), server::TestPlayer::kRich));
  game.Restart();
  // The game turns its messages off as it starts.
  Log::SetMessagesEnabled(true);
  int missing = 0;
  Log::Listen([&missing](const LogEntry& entry) { missing += entry.message.find("\"A99\"") != std::string::npos; });
  game.Tap("AdventureButton");
  game.OpenLevels();

  // The second click comes while the bundle loads.
  for (int click = 0; click < 2; ++click) game.Find("LeaderboardsButton")->Get<Button>()->Clicked().Fire();
  game.WaitForText("Rival");
  game.Run(1);
  // Both clicks reached the button, but only one panel may come of them.
  EXPECT_EQ(game.FindAll("LeaderboardsPanel").size(), 1u);
  game.Tap("CloseLeaderboardButton");

  game.Play();
  game.WinAndReturn();
  game.Tap("LeaderboardsButton");
  game.WaitForText("act 1 - level 8");
  // The order of the two rows is not taken for granted. With two rows, 3 - own is always the other
  // one: 2 for 1, and 1 for 2.
  const int own = game.TextOf("Row1/Name") == "Rival" ? 2 : 1;
  EXPECT_EQ(game.TextOf(fmt::format("Row{}/Name", own)), "Tester");
  EXPECT_EQ(RowTint(game, own), Color::FromBytes(0, 255, 213));
  EXPECT_EQ(RowTint(game, 3 - own), kWhite);
  EXPECT_FALSE(game.Find(fmt::format("Row{}/Avatar", 3 - own))->Get<Image>()->IsEnabled());
  EXPECT_TRUE(game.Find(fmt::format("Row{}/Avatar", own))->Get<Image>()->IsEnabled());
  // The board was opened twice with Rival on it, but the picture that could not be found is
  // reported once.
  EXPECT_EQ(missing, 1);

  // With the server gone, the board of level 1 cannot be filled. Its rows must show placeholders,
  // and the row that was the player's own must lose its tint.
  game.GetServer().Stop();
  game.Tap("CloseLeaderboardButton");
  game.Tap("NextLevelButton");
  game.WaitForLevel(1);
  game.Tap("LeaderboardsButton");
  game.WaitForText("act 1 - level 1");
  EXPECT_EQ(game.TextOf("Row1/Name"), "---");
  EXPECT_EQ(RowTint(game, own), kWhite);
}

}  // namespace
}  // namespace brisquel
