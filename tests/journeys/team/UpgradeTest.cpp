/*
 * Plays through feeding, evolving and transcending a team member's power, driving the screens by
 * taps and reading back labels, looks and timings. A lambda prepares the server's player, and the
 * tests then work down the panels in order: a card, its info, then the evolution, class or PP
 * panel above it. Refusals are read from toasts and successes from the staged animation, which
 * ExpectStaging times. Order matters within a test, since later numbers build on what earlier taps
 * set or spent.
 */
#include <gmock/gmock.h>

#include "TeamJourney.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "data/save/Wallet.h"
#include "driver/Autoplay.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "journeys/CannotActCheck.h"
#include "journeys/CoverCheck.h"
#include "journeys/LookCheck.h"
#include "journeys/ToastCheck.h"
#include "playfield/powers/GameplayPowersManager.h"

namespace brisquel {
namespace {

using testing::EndsWith;

// A wait ends on the frame after its time, so a chain of them runs a little late.
constexpr double kTimingSlack = 0.12;

// The last tap lands away from the field, so that typing has ended before a caller reads the
// progress or the placeholder.
void TypeAmount(TeamJourney& game, std::string_view text) {
  game.Tap("PPInputField");
  game.Type(text);
  game.TapAt({0, 450});
}

// Follows a sequence that has just begun, checking when each node appears and that no button below it can be reached.
void ExpectStaging(TeamJourney& game, std::initializer_list<std::pair<const char*, double>> steps) {
  game.WaitFor("Beams");
  // Time counts from when Beams is seen, and each step is measured from there, not from the step
  // before, so the slack has to cover the whole chain. The steps must be listed in order of time:
  // a node listed after a later one would be measured too late.
  const double start = Time::Now();
  EXPECT_TRUE(game.Targets().empty());
  EXPECT_FALSE(Audio::Music().IsPlaying());
  for (const auto& [node, seconds] : steps) {
    game.WaitFor(node);
    EXPECT_NEAR(Time::Now() - start, seconds, kTimingSlack) << node;
  }
}

// PP1 starts at 800 of 1000, so 100 from Item0 and 100 from Item1 fill its bar. Evolving then
// empties the bar, raises the goal to 1500 and takes C02 from 5000 to 0.
TEST(Upgrade, FeedsAPowerAndEvolvesIt) {
  TeamJourney game(PlayerKind::Ready, [](server::Player& player) {
    player.powers["PP1"] = {.pp = 800};
    player.wallet = {{"C02", 5000}, {"C22", 1200}, {"C23", 100}};
  });
  game.TapAll({"Card1", "InfoButton", "EvolutionStarsPanel"});
  // Each upgrade's close button lies over the power's own, so that one stands where two would.
  ExpectCovered(game, {"CloseEvolutionButton"}, {"ClosePowerInfoButton"});
  ExpectLooksDisabled(game, "EvolveButton", true);
  // The power is short of PP but not of currency, so the button looks disabled while the cost is
  // not marked as out of reach.
  ExpectCannotAct(game, "EvolutionPanel/Cost", "EvolutionPanel/Cost/Label", false);
  // A button that looks disabled still takes the tap and answers with a toast that says what is
  // short.
  game.Tap("EvolveButton");
  game.WaitForText("Not enough PP");
  game.TapAll({"CloseEvolutionButton", "IncrementPPButton"});
  ExpectCovered(game, {"CloseIncrementPPButton"}, {"ClosePowerInfoButton"});
  game.Tap("AddPPButton");
  game.WaitForText("Please select an item");
  ExpectLooksDisabled(game, "PumpUpButton", true);
  // Choosing an item is not enough: the amount is still zero, so the pump is refused with a
  // message of its own.
  game.TapAll({"Item0", "PumpUpButton"});
  game.WaitForText("Please select an amount greater than 0");
  ExpectLooksDisabled(game, "PumpUpButton", true);
  // Progress previews the amount before it is paid: 800 + 100 = 900. The third tap asks for more
  // than the infusions cover and leaves the amount as it was.
  game.TapAll({"AddPPButton", "AddPPButton", "AddPPButton"});
  game.WaitForText("Not enough Super Infusion");
  EXPECT_EQ(game.TextOf("Progress"), "900/1.000");
  ExpectLooksDisabled(game, "PumpUpButton", false);
  game.Tap("PumpUpButton");
  game.WaitForText("PP increased by 100");
  // The power's card fills the screen.
  ExpectToastHidesNothing(game, Pilot::Hidden::WhatMustStayInSight);
  EXPECT_EQ(game.TextOf("SpInfusions"), "200");

  game.TapAll({"IncrementPPButton", "Item1"});
  // Text that is no number sets nothing and the placeholder goes back to its prompt, while the
  // plus sign and the spaces around 40 are accepted: 900 + 40 = 940.
  TypeAmount(game, "lots");
  game.WaitForText("Not a number");
  EXPECT_EQ(game.TextOf("PPInputField/Placeholder"), "Type an amount");
  ExpectToastHidesNothing(game);
  TypeAmount(game, " +40 ");
  EXPECT_EQ(game.TextOf("Progress"), "940/1.000");
  // The field shows the amount that is set, typed or not, and is empty for the next one.
  EXPECT_EQ(game.TextOf("PPInputField/Placeholder"), "40");
  // An amount beyond the bar's end is cut to what is missing: 1000 - 900 = 100. The minus button
  // then takes off 50 and the plus button puts it back.
  TypeAmount(game, "5000");
  EXPECT_EQ(game.TextOf("Progress"), "1.000/1.000");
  EXPECT_EQ(game.TextOf("PPInputField/Placeholder"), "100");
  game.Tap("SubPPButton");
  EXPECT_EQ(game.TextOf("PPInputField/Placeholder"), "50");
  game.Tap("AddPPButton");
  game.Tap("PumpUpButton");
  game.WaitFor("CooldownPanel/Marker");
  // A full bar is bright gold: its caption keeps a plate of its own to be read on.
  EXPECT_EQ(DrawnUnder(game, "PPBar/Caption"), "CaptionPlate");

  game.Tap("EvolutionStarsPanel");
  ExpectLooksDisabled(game, "EvolveButton", false);
  game.Tap("EvolveButton");
  ExpectStaging(game,
                {{"Effect2", 0.67}, {"PowerOrb", 1.52}, {"ScreenFlash", 3.02}, {"Result", 3.605}, {"Effect4", 4.455}});
  EXPECT_EQ(game.TextOf("Effect4/Prompt"), "TAP TO CONTINUE");
  game.TapAll({"Result", "Result"});
  EXPECT_TRUE(Audio::Music().IsPlaying());
  game.WaitUntilGone("EvolutionAnimation");
  EXPECT_EQ(game.TextOf("PPText"), "0/1500");
  EXPECT_EQ(game.TextOf("CooldownPanel/Value"), "28");
  EXPECT_EQ(game.GetInt("currency.C02"), 0);
  game.WaitUntilGone("ConfettiExplosionsEffect", 6.5f);
  game.RestartAndCompare();
}

// Short of Golives or Essences, the price says so and the button that would pay it wears steel; its tap says why.
TEST(Upgrade, ShortOfTheCurrencyLooksIt) {
  // PP3 already has the points it needs, so the refusal is about Golives and not PP. PP1 has its
  // five stars, which is where the class panel takes over from evolving.
  TeamJourney game(PlayerKind::Ready, [](server::Player& player) {
    player.powers["PP3"] = {.stars = 4, .pp = 3100};
    player.powers["PP1"] = {.stars = 5};
    player.wallet = {};
  });
  game.TapAll({"Card3", "InfoButton", "EvolutionStarsPanel"});
  ExpectLooksDisabled(game, "EvolveButton", true);
  ExpectCannotAct(game, "EvolutionPanel/Cost", "EvolutionPanel/Cost/Label", true);
  game.Tap("EvolveButton");
  game.WaitForText("Not enough Golives");
  game.TapAll({"CloseEvolutionButton", "ClosePowerInfoButton", "Card1", "InfoButton", "ClassStarsPanel"});
  ExpectLooksDisabled(game, "TranscendButton", true);
  ExpectCannotAct(game, "TranscendencyPanel/Cost", "TranscendencyPanel/Cost/Label", true);
  // Both prices are out of reach, yet the toast names Essences, because they are checked before
  // the scrolls.
  ExpectCannotAct(game, "TranscendencyPanel/Scrolls", "TranscendencyPanel/Scrolls/Label", true);
  game.Tap("TranscendButton");
  game.WaitForText("Not enough Essences");
}

TEST(Upgrade, CarriesNoAmountOverToAnotherPower) {
  TeamJourney game(PlayerKind::Rich);
  // An amount is set on the first card and its panel closed without pumping. The next card must
  // start with no item and no amount, so pumping asks for an item and the bar stays at 0.
  game.TapAll({"Card1", "InfoButton", "IncrementPPButton", "Item1", "AddPPButton", "CloseIncrementPPButton"});
  game.TapAll({"ClosePowerInfoButton", "Card4", "InfoButton", "IncrementPPButton", "PumpUpButton"});
  game.WaitForText("Please select an item");
  EXPECT_EQ(game.TextOf("Progress"), "0/1.500");
  EXPECT_FALSE(game.IsShown("Item1"));
}

TEST(Upgrade, ReachesFiveStarsAndTheHighestClass) {
  // PP3 is one star short of five and has the PP for it, and the wallet holds one C19 and one C20
  // for the two class steps.
  TeamJourney game(PlayerKind::Ready, [](server::Player& player) {
    player.powers["PP3"] = {.stars = 4, .pp = 3100};
    // A level that was cleared before starts without its dialogue and its lesson.
    *player.FindScore({}) = {.stars = 1, .points = 100};
    player.wallet = {{"C02", 200'000}, {"C03", 100'000}, {"C19", 1}, {"C20", 1}};
  });
  game.TapAll({"Card3", "InfoButton", "EvolutionStarsPanel", "EvolveButton", "ProfileAvatarUnlocked", "Result"});
  EXPECT_TRUE(AlertsNotificationManager::CheckNotification(badge::kAvatars, "A7"));
  game.Tap("AbilitiesButton");
  // Five stars end the evolving: its panel takes no more taps and no PP can be added. Two panels
  // stay locked until the classes are gained.
  EXPECT_FALSE(game.CanTap("EvolutionStarsPanel"));
  EXPECT_FALSE(game.IsShown("IncrementPPButton"));
  EXPECT_EQ(game.FindAll("LockedPanel").size(), 2);

  for (const char* name : {"Farmer Bloom", "Harvest King"}) {
    // The second pass starts from the class that the first one reached.
    game.TapAll({"ClassStarsPanel", "TranscendButton"});
    ExpectStaging(game, {{"ScrollItem", 0.2}, {"PowerOrb", 1.3}, {"Result", 3.785}, {"Effect4", 4.635}});
    game.Tap("Result");
    game.WaitUntilGone("TranscendencyAnimation");
    EXPECT_EQ(game.TextOf("PowerName"), name);
  }
  EXPECT_FALSE(game.IsShown("LockedPanel"));
  EXPECT_FALSE(game.CanTap("ClassStarsPanel"));
  EXPECT_THAT(game.SpriteOf("TeamPower1"), EndsWith("PP3Card_C3"));
  // The description stays while the button is held, hence a press and a separate release instead
  // of a tap.
  game.Press("PowerAbilityButton");
  game.WaitFor("AbilityDescriptionPanel");
  game.Release();
  game.WaitUntilGone("AbilityDescriptionPanel");

  game.RestartAndCompare();
  // Read after the restart, so the bonus has to survive it.
  EXPECT_EQ(save::BonusPercent("C02"), 4);
  StartLevel(game, {});
  game.WaitForSprite("IconPP3_C3");

  // Compares the code of each active ability through a projection. It is polled, because the
  // ability may become active some frames after the tap.
  const auto breaksShields = [] {
    const auto code = [](const auto& ability) { return ability->GetAbilityCode(); };
    return std::ranges::count(GameplayPowersManager::Instance().GetActiveAbilities(), AbilityCode::ShieldBreaker1,
                              code) > 0;
  };
  game.Tap("PowerButton0");
  // TapAt takes canvas units, so the world position is scaled. The power must have risen first, or
  // the tap would go to a place still below its mark.
  game.WaitUntil([&] { return game.Find("PP3")->WorldPosition().y > -5; }, "the power to rise");
  game.TapAt(game.Find("PP3")->WorldPosition() * kCanvasUnitsPerWorldUnit);
  game.WaitUntil(breaksShields, "the third class's ability");
}

TEST(Upgrade, ChecksTheBalancesAtConfirmAndNeverLeavesTheMusicPaused) {
  TeamJourney game(PlayerKind::Ready, [](server::Player& player) { player.wallet = {}; });
  game.TapAll({"Card3", "InfoButton", "ClassStarsPanel", "TranscendButton"});
  game.WaitForText("Not enough Essences");

  // The server's player gets both currencies at once, but the game's own balances get them one at
  // a time. The second refusal therefore shows that confirming reads the game's balance, and reads
  // it anew at the tap, since the panel stays open throughout.
  game.EditPlayer([](server::Player& player) { player.wallet = {{"C03", 20'000}, {"C19", 1}}; });
  game.Set("currency.C03", "20000");
  game.Tap("TranscendButton");
  game.WaitForText("Not enough Adept Scroll");
  game.Set("currency.C19", "1");
  game.Tap("TranscendButton");
  game.WaitFor("TranscendencyAnimation");
  // Leaving during the animation skips the tap that would end it, so the music must come back
  // without one.
  game.GoToScene("MainMenu");
  EXPECT_TRUE(Audio::Music().IsPlaying());
}

}  // namespace
}  // namespace brisquel
