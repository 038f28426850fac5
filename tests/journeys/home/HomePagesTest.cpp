/*
 * Walks through the home scene: its pages, news, status bar and balances, and the warning about a
 * changed date. The tests prepare a player whose values show up in particular controls, then tap
 * through the pages and read what is displayed. Some look at controls by name, while the guided
 * tour's test taps bare points, so it depends on the layout itself. Sounds are counted from the
 * audio history to tell a real change of page from a tap that does nothing.
 */
#include "core/game/GameManagerScript.h"
#include "engine/audio/Audio.h"
#include "home/Amounts.h"
#include "journeys/home/HomeSteps.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;

int Swipes() {
  return static_cast<int>(std::ranges::count(Audio::History(), "MenuSwipeSFX", &PlayedSound::name));
}

TEST(HomePages, ShowOneAtATimeWithTheTeamOnAllButTheShowcase) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    player.powers["PP1"] = {.stars = 5, .powerClass = 3};
    // The team counts from 0 and the slots on the screen from 1, so this power stands in
    // TeamSlot3.
    player.team[2] = "PP1";
    player.wallet["C15"] = 1200;
  });
  EXPECT_TRUE(game.IsShown("TeamSlot1/Star0") && !game.IsShown("TeamSlot1/Star1"));
  EXPECT_TRUE(game.IsShown("TeamSlot2/Vacant"));
  EXPECT_TRUE(game.IsShown("TeamSlot3/MaxedEffect") && !game.IsShown("TeamSlot1/MaxedEffect"));
  game.Tap("HomeNavigationButton");
  // Home is already the open page, so tapping its button must not swipe.
  EXPECT_EQ(Swipes(), 0);

  // Two visits of two page changes each give the four swipes expected below. The second round also
  // shows that a page left behind is not still there when it is opened again.
  for (int visit = 0; visit < 2; ++visit) {
    game.Tap("ShowcaseNavigationButton");
    game.WaitUntilGone("MyTeamButton");
    EXPECT_EQ(game.FindAll("ShowcasePage/Showcase").size(), 1u);
    game.Tap("EndlessNavigationButton");
    game.WaitUntil([&] { return game.CanTap("MyTeamButton"); }, "the team");
  }
  EXPECT_EQ(Swipes(), 4);
  EXPECT_EQ(game.TextOf("EndlessButton/Tickets"), "1.200");
  EXPECT_FALSE(game.IsShown("HomePage"));
}

TEST(HomePages, HaveTheirControlsWhereTheGuidedTourPoints) {
  Journey game;
  // The tap goes to a fixed point and not to a named control, so it misses if the layout moves
  // away from where the tour points.
  const auto tapAndWait = [&game](Vec2 point, std::string_view result) {
    game.Run(0.5f);
    game.TapAt(point);
    game.WaitFor(result, 1);
  };
  tapAndWait({-176, -896}, "ShowcasePage");
  tapAndWait({124, -889}, "HomePage");
  tapAndWait({250, 739}, "PlayerInventory");
  game.Run(0.5f);
  game.TapAt({-340, -858});
  game.WaitUntilGone("PlayerInventory", 1);
  tapAndWait({400, 739}, "PlayerInventory");

  const auto button = game.Find("MyTeamButton");
  // The distance from the tour's point to the middle of the button, in canvas units. Less than
  // half the size on both axes means the point lies inside: a button 200 wide allows up to 100 to
  // either side.
  const Vec2 distance = Vec2{-303, -503} - button->WorldPosition() * kCanvasUnitsPerWorldUnit;
  EXPECT_LT(std::abs(distance.x), button->Size().x / 2);
  EXPECT_LT(std::abs(distance.y), button->Size().y / 2);
}

TEST(HomePages, WarnOfAChangedDateAndLeaveADueBonusUnclaimedButClosable) {
  Journey game;
  const int golives = Held(game, "C02");
  game.GoToScene("OptionsMenu");
  // The day changes while the game is running and without a relaunch, so coming home brings a
  // warning and not a bonus.
  game.AdvanceClock(24h);
  game.Tap("BackButton");
  game.WaitForText("Server date has changed.");
  game.Tap("AlertPopupEX1/Confirm");
  EXPECT_FALSE(game.IsShown("DailyLoginBonusPanel"));

  OpenUtility(game, "Login");
  // Two seconds give a claim time to show its stamp, if one were made after all.
  game.Run(2);
  EXPECT_FALSE(game.IsShown("Stamp"));
  game.Tap("DailyLoginBonusPanel/Close");
  EXPECT_EQ(Held(game, "C02"), golives);
}

TEST(HomeNews, TurnByThemselvesAndWrapAroundInTheReader) {
  Journey game;
  EXPECT_EQ(game.TextOf("News/Counter"), "1/5");
  EXPECT_TRUE(game.IsShown("News/Dot"));
  game.Run(5.1f);
  EXPECT_EQ(game.TextOf("News/Counter"), "2/5");

  game.Tap("NewsBanner");
  game.WaitForText("Six powers are asleep");
  // The reader opens on the second item, so two steps back pass the first and wrap around to the
  // fifth. One step forward wraps to the first again.
  game.Tap("Previous");
  game.Tap("Previous");
  game.WaitForText("Twenty-seven rare pops");
  game.Tap("Next");
  game.WaitForText("The kernels are flying");
  game.Tap("ShowNewsPanel/Close");
  game.RestartAndCompare();
  EXPECT_FALSE(game.IsShown("News/Dot"));
}

TEST(StatusBar, FollowsBalancesAndBadgesAndOffersTheShop) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    player.wallet["C01"] = 999;
    player.status.name = "WWWWWWWWWWWWWWW";
  });
  EXPECT_FALSE(game.IsShown("InventoryButton/Dot"));
  // From 999 to 1000 the balance gains a separator. The second update gives the player a new item,
  // which puts the dot on the inventory.
  GameManagerScript::UpdateCurrency("C01", 1);
  GameManagerScript::UpdateCurrency("C07", 1);
  EXPECT_EQ(game.TextOf("EmbersBalance"), "1.000");
  EXPECT_TRUE(game.IsShown("InventoryButton/Dot"));

  game.Tap("InventoryButton");
  game.WaitFor("ItemC07/Dot");
  EXPECT_EQ(game.Find("Items")->ChildCount(), 19);
  game.Tap("CloseInventoryButton");
  EXPECT_FALSE(game.IsShown("InventoryButton/Dot"));

  game.Tap("BuyMoreGolivesButton");
  game.WaitForText("Go to shop to buy more Golives?");
  game.Tap("GoToShopAlertPSB/Cancel");
  OpenUtility(game, "Options");
  game.WaitFor("OptionsMenu");
  EXPECT_EQ(game.TextOf("EmbersBalance"), "1.000");
}

TEST(HomeAmounts, AreShortenedFromAThousand) {
  EXPECT_EQ(ShortAmount(999), "999");
  // A whole number of thousands is written without a decimal, unlike 2500 below.
  EXPECT_EQ(ShortAmount(1000), "1K");
  EXPECT_EQ(ShortAmount(2500), "2.5K");
}

}  // namespace
}  // namespace brisquel
