/*
 * Opens the popups that hand out rewards (gifts, mystery loot, claims, avatars and flying icons)
 * and follows each from opening to closing. The tests step the game by fractions of a second and
 * look just before and just after a change is due, so their waits add up and cannot be altered one
 * at a time. Cards turns the dealt rewards into strings to compare, and TapAway closes a popup and
 * expects it to go promptly.
 */
#include "core/game/StatusBar.h"
#include "core/rewards/AvatarUnlockedPanelController.h"
#include "core/rewards/ClaimedRewardAnimation.h"
#include "core/rewards/GiftOpeningController.h"
#include "core/rewards/MoveToRewardAnimation.h"
#include "core/rewards/MysteryLootOpening.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/text/Text.h"
#include "journeys/popups/PopupJourney.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

class RewardPopups : public PopupJourney {
 protected:
  // The frame, icon and amount of each card that is face up.
  std::vector<std::string> Cards() const {
    std::vector<std::string> cards;
    // Only a face that is found counts, so a card that is not yet dealt is missing from the list
    // rather than blank.
    for (const Handle<Node>& face : game.FindAll("Rewards/Face")) {
      cards.push_back(face->Child<Image>("Frame")->GetSprite().Name() + " " +
                      face->Child<Image>("Icon")->GetSprite().Name() + " " + face->Child<Text>("Amount")->GetText());
    }
    return cards;
  }

  void TapAway(std::string_view popup) {
    game.Tap(popup);
    game.WaitUntilGone(popup, 0.1f);
  }
};

// A bar that is nothing but its inventory button.
struct InventoryOnly : StatusBar {
  void Reload(bool) override {}
  void LoadNotification() override {}
  void ReloadPlayerName() override {}
  void ReloadProfileAvatar(const std::string&) override {}
  // The bar's own node serves as the button, so the icons' arrival plays on the Animator that the
  // test adds to that same node.
  Handle<Node> OpenInventoryButton() const override { return GetNode(); }
};

TEST_F(RewardPopups, AGiftOpensOnATapAndDealsItsRewardsInOrder) {
  GiftOpeningController::Open()->SetOpening(2, {{"C02", 12500}, {"C05", 1}, {"C01", 40}});
  game.Run(2);
  EXPECT_EQ(Picture("Gift/Cover"), "GiftCover2");
  // Two seconds have passed without a card, so the gift does wait for its tap.
  EXPECT_THAT(Cards(), ElementsAre());

  game.Tap("StartOpeningButton");
  game.Run(0.75f);
  EXPECT_THAT(Cards(), ElementsAre("RewardPanel0 C02 12.500"));
  // The way out stays hidden while cards are still being dealt: one of three is up after 0.75
  // seconds, and the rest must follow within another 0.5.
  EXPECT_FALSE(game.IsShown("EndOpeningButton"));
  game.WaitFor("EndOpeningButton", 0.5f);
  EXPECT_THAT(Cards(), ElementsAre("RewardPanel0 C02 12.500", "RewardPanel1 C05 1", "RewardPanel2 C01 40"));
  EXPECT_EQ(TimesHeard("GiftOpening2SFX"), 1);
  EXPECT_EQ(TimesHeard("LootRewardSFX"), 3);

  TapAway("EndOpeningButton");
  EXPECT_FALSE(game.IsShown("GiftOpening"));
  game.RestartAndCompare();
}

TEST_F(RewardPopups, AnOddGiftCanStillBeClosed) {
  const auto openAndClose = [this] {
    game.Tap("StartOpeningButton");
    TapAway("EndOpeningButton");
  };
  // The first gift holds a single reward and the second none at all, and both must still offer
  // their closing button.
  GiftOpeningController::Open()->SetOpening(7, "C01", 5);
  openAndClose();
  GiftOpeningController::Open()->SetOpening(7, {});
  openAndClose();
  GiftOpeningController::Open()->SetOpening(1, "C99", 5);
  // A reward code that is not known may report one error, but must not keep the gift from opening
  // and closing.
  EXPECT_EQ(game.ErrorsDuring(openAndClose).size(), 1u);
}

TEST_F(RewardPopups, AMysteryLootOpensByItselfAndShowsTheBonus) {
  game.Set("player.increment", R"({"C02":"10"})");
  MysteryLootOpening::Open({{"C02", 1000}, {"C01", 1000}}, "ML2");
  game.Run(1);
  EXPECT_EQ(Picture("Box"), "ML2");
  game.Run(1.1f);
  // 2.1 seconds after opening it still refuses taps, and by 2.4 both cards are up and it can be
  // closed.
  EXPECT_FALSE(game.CanTap("MysteryLootOpening"));
  game.Run(0.3f);
  // The increment of 10 is a percentage for C02 alone: 1000 becomes 1.100, while C01 stays at
  // 1.000. Frames go with the reward and not with its place, as C01 has RewardPanel2 here as the
  // second card and in the gift above as the third.
  EXPECT_THAT(Cards(), ElementsAre("RewardPanel0 C02 1.100", "RewardPanel2 C01 1.000"));
  TapAway("MysteryLootOpening");
}

TEST_F(RewardPopups, AClaimShowsItsRewardAndClosesAfterASecond) {
  const struct {
    const char *type, *code;
    int value;
    const char *picture, *amount, *caption;
  } claims[] = {
      {"CURRENCY", "C02", 2500, "C02", "2.500", ""},
      {"SKIN", "SK1", 1, "MailIconSK1", "", "Sweet Ice Skin"},
      {"POWER", "PP1", 200, "PP1PP", "200", ""},
      {"RUMOUR", "C02", 2, "IconGift", "2", ""},
  };
  // Below five stars a power still takes PP. At five the claim would turn into infusions, as in
  // the next test.
  game.Set("powers.stars.PP1", "4");
  for (const auto& [type, code, value, picture, amount, caption] : claims) {
    SCOPED_TRACE(type);
    ClaimedRewardAnimation::Open(type, code, value, "WELL EARNED");
    game.Run(0.9f);
    EXPECT_FALSE(game.CanTap("ClaimRewardPanel"));
    EXPECT_EQ(game.TextOf("ClaimRewardPanel/Title"), "WELL EARNED");
    EXPECT_EQ(Picture("ClaimRewardPanel/Icon"), picture);
    // An empty string stands for a plate that is hidden, as for the skin, whose value of 1 is not
    // written out.
    EXPECT_EQ(game.IsShown("AmountPlate") ? game.TextOf("AmountPlate") : "", amount);
    EXPECT_EQ(game.IsShown("ClaimRewardPanel/Caption") ? game.TextOf("ClaimRewardPanel/Caption") : "", caption);
    // The checks lie on both sides of the one second: at 0.9 the panel refuses a tap, at 1.1 it
    // takes one.
    game.Run(0.2f);
    EXPECT_TRUE(game.CanTap("ClaimRewardPanel"));
    TapAway("ClaimRewardPanel");
  }
  EXPECT_EQ(TimesHeard("ClaimedRewardSFX"), 4);
}

TEST_F(RewardPopups, ThePpOfAMaxedPowerTurnIntoInfusions) {
  // The expected amount is a fifth of the PP, rounded down: 1249 gives 249, and 4 gives 0, which
  // is shown all the same.
  for (const auto& [power, pp, infusion, amount] : {std::tuple{"PP1", 1249, "C23", "249"}, {"PP3", 4, "C22", "0"}}) {
    game.Set(std::string("powers.stars.") + power, "5");
    ClaimedRewardAnimation::Open("POWER", power, pp);
    game.Run(3.9f);
    EXPECT_FALSE(game.CanTap("ClaimRewardPanel"));
    EXPECT_FALSE(game.IsShown("ClaimRewardPanel/Icon"));
    // This passes the four second mark, at which the panel has changed to the infusion and can be
    // closed.
    game.Run(0.25f);
    EXPECT_EQ(Picture("Power"), infusion);
    EXPECT_EQ(game.TextOf("AmountBar"), amount);
    TapAway("ClaimRewardPanel");
  }
}

TEST_F(RewardPopups, AvatarsComeOneForEachTapAboveAnEarlierPopup) {
  ClaimedRewardAnimation::Open("CURRENCY", "C01", 100);
  AvatarUnlockedPanelController::Open({"A3", "A13", "A14"});
  for (const char* avatar : {"A3", "A13", "A14"}) {
    game.Run(1.2f);
    EXPECT_EQ(Picture("ProfileAvatarUnlocked/Avatar"), avatar);
    // By now the claim's own second is over, so it is the avatar above that keeps the tap from it.
    EXPECT_FALSE(game.CanTap("ClaimRewardPanel"));
    game.Tap("ProfileAvatarUnlocked");
  }
  game.WaitUntilGone("ProfileAvatarUnlocked", 0.1f);
  TapAway("ClaimRewardPanel");
}

TEST_F(RewardPopups, UpToFourIconsFlyToTheInventory) {
  const Handle<Node> bar = Node::Create("PlayerStatusBar");
  bar->SetPosition({4, 8});
  bar->Add<InventoryOnly>();
  bar->Add<Animator>()->SetController(Assets::Get<AnimatorController>("kit", "InventoryButton"));

  // The counts are running totals, since no time passes between the calls: nothing for -3 and 0,
  // one icon for 1, then four more for 2500 make 5.
  for (const auto& [amount, icons] : {std::pair{-3, 0u}, {0, 0u}, {1, 1u}, {2500, 5u}}) {
    MoveToRewardAnimation::InitAnim("C02", amount, {4, -6});
    EXPECT_EQ(game.FindAll("MoveToReward").size(), icons);
  }
  const Handle<Node> single = game.FindAll("MoveToReward").front();
  game.Run(0.45f);
  EXPECT_NEAR(single->Position().y, -5.1f, 0.06f);
  // The button must not react when the icons set out, only once they have arrived.
  EXPECT_EQ(bar->Get<Animator>()->CurrentState(), "Idle");

  game.WaitUntilGone("MoveToReward", 1);
  EXPECT_EQ(bar->Get<Animator>()->CurrentState(), "InventoryButtonGetRewardsAnim");
  EXPECT_EQ(TimesHeard("RewardSpawnSFX"), 5);
}

}  // namespace
}  // namespace brisquel
