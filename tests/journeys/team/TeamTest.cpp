/*
 * Tests the team screen: filling, emptying and saving the three slots, the lights of the pods, the
 * cards, and the places where the tour points. TeamJourney opens the screen and names the cards,
 * so a test can pick a card and then a slot with plain taps. Changes stay on the screen until they
 * are saved, which is why the tests read StoredTeam before and after. OpenTeam has to be called
 * again after leaving, since it also gives the names.
 */
#include <gmock/gmock.h>

#include "TeamJourney.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "driver/Autoplay.h"
#include "journeys/ToastCheck.h"

namespace brisquel {
namespace {

using testing::EndsWith;

TEST(Team, IsFoundAtHomeInALevelAndAfterARestart) {
  TeamJourney game(PlayerKind::Rich);
  // PP3 already stands in the first slot, so it is refused for the second.
  game.TapAll({"Card3", "TeamPower2"});
  game.WaitForText("Power already in the team");
  // PP1 takes the first slot from PP3, which frees PP3 for the second. Card2 is followed by Card6
  // before a slot is tapped, and the later choice counts.
  game.TapAll({"Card1", "TeamPower1", "Card3", "TeamPower2", "Card2", "Card6", "TeamPower3"});
  // Nothing is stored before "SaveTeamButton".
  EXPECT_EQ(game.StoredTeam(), "PP3,,");
  game.Tap("SaveTeamButton");
  game.WaitForText("Team saved");
  ExpectToastHidesNothing(game);
  EXPECT_EQ(game.StoredTeam(), "PP1,PP3,PP6");

  game.Tap("BackButton");
  game.WaitFor("MainMenu");
  game.WaitForSprite("PP6Card_C1");
  StartLevel(game, {});
  game.WaitForSprite("IconPP6_C1");
  game.RestartAndCompare();
  game.OpenTeam();
  EXPECT_THAT(game.SpriteOf("TeamPower2"), EndsWith("PP3Card_C1"));
}

TEST(Team, AsksBeforeLeavingWithAnEmptiedSlot) {
  TeamJourney game(PlayerKind::Ready);
  game.Tap("TeamPower1");
  game.Run(0.3f);
  game.Tap("TeamPower1");
  game.Run(0.3f);
  EXPECT_TRUE(game.IsShown("TeamPower1/Stars")) << "two slow taps are no double tap";

  // Two taps without a pause between them empty the slot.
  game.TapAll({"TeamPower1", "TeamPower1", "BackButton"});
  game.WaitForText("Save TEAM before leaving ?");
  game.Run(0.5f);
  // A tap beside the alert closes it and stays on the screen, with the slot still empty and
  // nothing saved.
  game.TapAt({0, 800});
  game.WaitUntilGone("InfoAlert");
  EXPECT_FALSE(game.IsShown("TeamPower1/Stars"));
  game.TapAll({"BackButton", "Cancel"});
  game.WaitFor("MainMenu");
  // "Cancel" leaves without saving, so the old team is still stored.
  EXPECT_EQ(game.StoredTeam(), "PP3,,");

  game.OpenTeam();
  // Leaving through the quick menu asks as well, and "Confirm" saves the empty team.
  game.TapAll({"TeamPower1", "TeamPower1", "OpenQuickMenuButton", "ToHome", "Confirm"});
  game.WaitFor("MainMenu");
  EXPECT_EQ(game.StoredTeam(), ",,");
  game.RestartAndCompare();
}

TEST(Team, LightsAPodInItsElementsColourUntilASlotIsEmptied) {
  TeamJourney game(PlayerKind::Ready, [](server::Player& player) { player.powers["PP5"] = {.pp = 1000}; });
  const auto colourOf = [&](std::string_view name) { return game.Find(name)->Get<Image>()->GetColor(); };
  const Color kSparkYellow = Color::FromBytes(255, 235, 4);
  const Color kFrostBlue = Color::FromBytes(0, 211, 255);
  EXPECT_EQ(colourOf("Lamps1"), kSparkYellow) << "the stored team is lit at once";
  EXPECT_EQ(colourOf("Circuit1"), kSparkYellow);

  game.TapAll({"Card5", "TeamPower2"});
  // The lights come in stages: the circuit at once, then the beam, then the lamps. Each check for
  // a missing light has to run before the wait for it.
  EXPECT_EQ(colourOf("Circuit2"), kFrostBlue);
  EXPECT_FALSE(game.IsShown("Empty2"));
  EXPECT_FALSE(game.IsShown("Beam2"));
  game.WaitFor("Beam2");
  EXPECT_FALSE(game.IsShown("Lamps2"));
  game.WaitFor("Lamps2");
  EXPECT_EQ(colourOf("Lamps2"), kFrostBlue);

  // Emptying a slot stops the lights that were started last, even those of another pod.
  game.TapAll({"TeamPower2", "TeamPower2"});
  game.WaitFor("Empty2");
  // Pod 3 has just begun to light when pod 1 is emptied, so pod 3 keeps its circuit and gets no
  // beam or lamps.
  game.TapAll({"Card5", "TeamPower3", "TeamPower1", "TeamPower1"});
  game.WaitFor("Empty1");
  // Long enough for the later stages to appear if they had not been stopped.
  game.Run(1);
  EXPECT_TRUE(game.IsShown("Circuit3"));
  EXPECT_FALSE(game.IsShown("Beam3"));
  EXPECT_FALSE(game.IsShown("Lamps3"));
  EXPECT_FALSE(game.IsShown("Lamps1"));
}

TEST(Team, SortsAndMarksItsCardsAndTellsOfItsItems) {
  TeamJourney game(PlayerKind::Ready, [](server::Player& player) {
    player.powers["PP5"] = {.pp = 1000};
    player.wallet["C20"] = 1500;
  });
  EXPECT_EQ(game.TextOf("OwnedPowers"), "2/6");
  // Owned powers come first. The names follow the order of the children and not the place on
  // screen, so Card5 is still PP5 after it has moved to the top row.
  EXPECT_EQ(game.Find("Card5")->Position(), Vec2(0, -206));
  EXPECT_EQ(game.Find("Card2")->Position(), Vec2(-341, -643));
  EXPECT_TRUE(game.IsShown("Card5/UpgradableEffect"));
  EXPECT_FALSE(game.IsShown("Card3/UpgradableEffect"));
  EXPECT_FALSE(game.CanTap("Card1"));

  EXPECT_EQ(game.TextOf("MasterScrolls/Amount"), "1.500");
  game.Press("MasterScrolls");
  game.WaitFor("MasterScrolls/DescriptionPanel");
  EXPECT_EQ(game.TextOf("MasterScrolls/ItemName"), "Master Scroll");
  EXPECT_EQ(game.TextOf("MasterScrolls/ItemAmount"), "1.500");
  EXPECT_EQ(game.TextOf("MasterScrolls/ItemEffects"), "Needed to transcend a power to class 3");
  game.Release();
  game.WaitUntilGone("DescriptionPanel");

  AlertsNotificationManager::AddNotification(badge::kPowers, "PP5");
  // The mark is looked for after leaving and coming back, when the cards are built with the
  // notification in place.
  game.Tap("BackButton");
  game.OpenTeam();
  EXPECT_TRUE(game.IsShown("Card5/NewMark"));
  game.Tap("Card5");
  EXPECT_FALSE(game.IsShown("NewMark"));
  // Tapping the card clears the stored notification too, and not just the mark.
  EXPECT_FALSE(AlertsNotificationManager::CheckNotificationGroup(badge::kPowers));
}

TEST(Team, TakesTheGoalOfEveryBarFromTheCostTable) {
  TeamJourney game(PlayerKind::Ready, [](server::Player& player) { player.powers["PP3"].pp = 300; });
  std::string table = game.Get("info.powersupgradecost");
  // The six characters include the quotation marks. If the table had no such entry, `replace`
  // would throw for the position npos, and the test could not pass by accident.
  table.replace(table.find("\"1500\""), 6, "\"1200\"");
  game.Set("info.powersupgradecost", table);
  game.Tap("BackButton");
  game.OpenTeam();
  // 300 of 1200; with the old goal of 1500 it would be 0.2.
  EXPECT_FLOAT_EQ(game.Find("Card3/Fill")->Get<Image>()->FillAmount(), 0.25f);
  EXPECT_EQ(game.TextOf("Card3/PPBar/Label"), "PP") << "a bar without a name reads as a missing text";
  game.TapAll({"Card3", "InfoButton"});
  EXPECT_EQ(game.TextOf("PPText"), "300/1200");
}

TEST(Team, KeepsItsControlsWhereTheGuidedTourPoints) {
  TeamJourney game(PlayerKind::Ready);
  // Points in canvas units from the centre, in the order of the steps, since each tap prepares the
  // screen for the next point.
  const std::pair<Vec2, const char*> kFingertips[] = {
      {{-257, -167}, "Card3"},      {{-282, 384}, "TeamPower1"}, {{173, 176}, "SaveTeamButton"},
      {{-257, -167}, "Card3"},      {{-173, -28}, "InfoButton"}, {{-183, 736}, "EvolutionStarsPanel"},
      {{231, -483}, "EvolveButton"}};
  for (const auto& [fingertip, control] : kFingertips) {
    game.Run(1);
    const auto node = game.Find(control);
    // The point goes from canvas to world units and then into the node's own space, where its box
    // is measured.
    EXPECT_TRUE(node->Box().Contains(node->ToWorld().Inverse().Point(fingertip / kCanvasUnitsPerWorldUnit))) << control;
    game.Tap(control);
  }
}

}  // namespace
}  // namespace brisquel
