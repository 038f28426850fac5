/*
 * Opens lunchboxes, chests and loot from the inventory drawer and checks prices, timers, payments
 * and the reward bar. Players are given exact balances and waiting times, so that the amount asked
 * and the amount left can be stated as numbers. WatchOpening and UseOpenItem carry the flow past
 * its popups and leave the drawer ready for the next tap. Other tests feed the parser and the
 * opening scene with bad or unusual data, where nothing may be paid in part and the way out must
 * still appear. Most journeys end with a restart that compares the game with the server.
 */
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/base/Clock.h"
#include "engine/render/Placement.h"
#include "home/inventory/Loot.h"
#include "home/lunchbox/InventoryLunchboxButton.h"
#include "home/lunchbox/LunchboxOpeningController.h"
#include "journeys/CannotActCheck.h"
#include "journeys/CoverCheck.h"
#include "journeys/home/HomeSteps.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;

// Slots are counted from 1, as in the names on the screen, and one outside the range throws. The
// unlock time is set from the server's clock, so a wait of 0s gives a lunchbox that is ready at
// once.
void PutLunchbox(server::Player& player, int slot, const char* code, std::chrono::seconds wait) {
  player.lunchboxes.slots.at(slot - 1) = {code, player.Now() + wait.count()};
}

// Loot among the rewards closes the drawer, so this opens it again.
void WatchOpening(Journey& game) {
  game.Tap("LunchboxOpening/Start");
  game.Tap("LunchboxOpening/Close");
  game.WaitUntilGone("LunchboxOpening");
  if (!game.IsShown("PlayerInventory")) game.Tap("InventoryButton");
}

void UseOpenItem(Journey& game) {
  game.Tap("Use");
  game.Tap("InfoAlert/Confirm");
  game.WaitUntilGone("InfoAlert");
}

TEST(Lunchboxes, OpenWhenTheTimeIsUpOrAtOnceForEmbers) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    GiveEveryAvatar(player);
    // The balance suits the later price and not the first. With 4h 59m 59s left the price is 200,
    // which is five started hours at 40. An hour later 3h 59m are left, which makes 160.
    player.wallet["C01"] = 160;
    PutLunchbox(player, 1, "LB1", 1h);
    PutLunchbox(player, 3, "LB1", 5h - 1s);
  });
  game.Tap("InventoryButton");
  game.Tap("Lunchbox3");
  EXPECT_EQ(game.TextOf("InfoAlert/Amount"), "200");
  // A price in Embers makes the answer a spending one.
  EXPECT_THAT(SpriteOf(game, "InfoAlert/Confirm"), testing::EndsWith("Button-spend"));
  game.Tap("InfoAlert/Confirm");
  game.WaitForText("Not enough Embers");

  // As after a suspend: the timers and the price follow the clock. They count the whole seconds left, cut toward
  // zero, and here half a second is left of the first.
  const Date unlock = ParseDate(game.Get("lunchboxes.1.unlockDate"));
  // The jump stops a second short and the frames play out the rest, so the timers are seen to
  // update while the question stays open.
  game.AdvanceClock(std::chrono::seconds(SecondsUntil(unlock) - 1));
  do game.Step();
  while (static_cast<double>(ToUnixSeconds(unlock)) - Clock::UnixSeconds() > 0.5);
  EXPECT_EQ(game.TextOf("Lunchbox1/Timer"), "OPEN");
  EXPECT_EQ(game.TextOf("Lunchbox3/Timer"), "3h 59m");
  // This is the question that was refused at 200. Its price has since fallen to the 160 the player
  // holds, so the same answer is now accepted and leaves 0.
  game.Tap("InfoAlert/Confirm");
  WatchOpening(game);
  EXPECT_EQ(Held(game, "C01"), 0);

  game.Tap("Lunchbox1");
  WatchOpening(game);
  game.WaitForText("8 %");
  EXPECT_FALSE(game.IsShown("Lunchbox1") || game.IsShown("Lunchbox3"));
  game.RestartAndCompare();
}

TEST(Lunchboxes, CostNothingWhenTheTimeRunsOutDuringTheQuestion) {
  Journey game(PlayerKind::Ready, [](server::Player& player) { PutLunchbox(player, 1, "LB1", 10min); });
  const int embers = Held(game, "C01");
  game.Tap("InventoryButton");
  game.Tap("Lunchbox1");
  // The wait ends while the question is still open. The answer has to go by the time of the tap
  // and not by the price shown when the question appeared.
  game.AdvanceClock(10min);
  game.Tap("InfoAlert/Confirm");
  WatchOpening(game);
  EXPECT_EQ(Held(game, "C01"), embers);
  game.RestartAndCompare();
}

TEST(Lunchboxes, CountDownInTheTwoLargestUnits) {
  // Take 3725 seconds, which is 1 hour, 2 minutes and 5 seconds: the seconds are dropped beside
  // hours, and the smaller unit is filled to two digits. Below a minute there is one unit, and it
  // is not filled.
  const std::pair<int, const char*> cases[] = {
      {3725, "1h 02m"}, {3600, "1h 00m"}, {125, "2m 05s"}, {60, "1m 00s"}, {59, "59s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(InventoryLunchboxButton::CountdownText(seconds), text);
}

TEST(Lunchboxes, ABadRewardListChangesNothing) {
  Journey game(PlayerKind::Ready, [](server::Player& player) { PutLunchbox(player, 1, "LB1", 10min); });
  // An amount may be a number or a number in quotes. A code that comes twice stays as two rewards
  // in the order given, and is not summed.
  EXPECT_EQ(ParseRewardsJson(R"([{"C02": 4, "C03": "5"}, {"C02": 6}])"),
            (std::vector<rules::Reward>{{"C02", 4}, {"C03", 5}, {"C02", 6}}));
  // In turn: no list, an entry that is not an object, text that is no number, a fraction, and a
  // code missing from the currency table.
  for (const char* bad : {"{}", "[3]", R"([{"C02": "x"}])", R"([{"C02": 1.5}])", R"([{"C99": 1}])"}) {
    EXPECT_ANY_THROW(ParseRewardsJson(bad)) << bad;
  }

  // The reply lists Golives, and then Essences, which the game no longer knows.
  const int embers = Held(game, "C01");
  const int golives = Held(game, "C02");
  game.Tap("InventoryButton");
  game.Tap("Lunchbox1");
  // The table is changed after the lunchbox has been tapped, so the drawer still opens normally
  // and the failure comes with the reply.
  Json currencies = GeneralInfo::Table("currency");
  currencies.Remove("C03");
  GameSaveManager::SaveJson("info.currency", currencies);
  EXPECT_THAT(game.ErrorsDuring([&] {
    game.Tap("InfoAlert/Confirm");
    game.WaitForText("Exception occurred");
  }),
              testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(game.IsShown("LunchboxOpening"));
  EXPECT_EQ(Held(game, "C01"), embers);
  // Golives come before the unknown code in the reply. That they are unchanged shows that the
  // whole list is read before anything is paid.
  EXPECT_EQ(Held(game, "C02"), golives);
  EXPECT_EQ(game.Get("lunchboxes.1.code"), "LB1");
}

TEST(LunchboxOpening, MarksLuckyDropsAndAlwaysReachesItsCloseButton) {
  Journey game;
  // In the first setting the unknown C99 and the empty entry are passed over and C07 still gets
  // its mark. An empty setting and a missing one both give no mark.
  const std::pair<const char*, size_t> luckyDropsAndMarks[] = {
      {R"({"LunchboxLuckyDropLB1": "C99,,C07"})", 1}, {R"({"LunchboxLuckyDropLB1": ""})", 0}, {"{}", 0}};
  // Nine rewards are one more than the eight faces that are drawn, and the close button must come
  // all the same. C07 is put at index 4, which falls in the second row.
  std::vector<rules::Reward> tooMany(9, {"C02", 1000});
  tooMany[4] = {"C07", 1};
  for (const auto& [settings, marks] : luckyDropsAndMarks) {
    game.Set("info.settings", settings);
    LunchboxOpeningController::Open({}, "LB1", tooMany);
    game.Tap("LunchboxOpening/Start");
    game.WaitFor("LunchboxOpening/Close");
    EXPECT_EQ(game.FindAll("Row2/Lucky").size(), marks);
    EXPECT_EQ(game.FindAll("Face").size(), 8u);
    game.Tap("LunchboxOpening/Close");
  }
}

TEST(LunchboxBar, PaysOneRewardWhenFullAndRefreshesForEmbers) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    player.wallet["C01"] = 800;
    // One point short of full, so the single lunchbox opened later is enough to fill the bar.
    player.lunchboxes.bar = 99;
    PutLunchbox(player, 2, "LB1", 0s);
  });
  const auto expectAlert = [&game](std::string_view button, std::string_view text) {
    game.Tap(button);
    game.WaitForText(text);
  };
  EXPECT_TRUE(game.IsShown("InventoryButton/Dot"));
  game.Tap("InventoryButton");
  game.Tap("LunchboxBarButton");
  // The panel opens inside the drawer, whose own frame and ribbon are renamed to tell them from the panel's.
  for (const auto& part : game.Find("PlayerInventory")->ChildList()) {
    if (part->Name() == "Frame" || part->Name() == "Title") part->SetName("Drawer" + part->Name());
  }
  ExpectCovered(game, {"LunchboxRewardsPanel/Frame", "LunchboxRewardsPanel/Title"}, {"DrawerFrame", "DrawerTitle"});
  ExpectClosesAtTheBottom(game, "LunchboxRewardsPanel/Frame", "LunchboxRewardsPanel/Close");
  // An amount stands beside its picture and its name, not over them.
  const auto boxOf = [&game](std::string_view name) {
    const Handle<Node> node = game.Find(name);
    return BoundsOf(node->Box(), node->ToWorld());
  };
  for (const char* part : {"Choice5/Icon", "Choice5/Name"}) {
    EXPECT_FALSE(HasArea(Overlap(boxOf("Choice5/Amount"), boxOf(part)))) << part;
  }
  // The buttons look disabled but still answer a tap, with the reason why nothing can be done yet.
  expectAlert("Choice1", "Lunchboxes bar is not filled");
  ExpectLooksDisabled(game, "Claim", true);
  ExpectLooksDisabled(game, "Refresh", true);
  expectAlert("Claim", "Select a reward first");
  expectAlert("Refresh", "Can't refresh before claiming a reward");
  game.Tap("LunchboxRewardsPanel/Close");

  game.Tap("Lunchbox2");
  WatchOpening(game);
  game.WaitForText("100 %");
  const int infusions = Held(game, "C23");
  game.Tap("LunchboxBarButton");
  game.Tap("Choice1");
  game.Tap("Choice5");
  // Choosing the fifth reward takes the mark from the first, so one choice at most is ever
  // claimed.
  EXPECT_EQ(game.FindAll("Selected").size(), 1u);
  ExpectLooksDisabled(game, "Claim", false);
  expectAlert("Claim", "Do you want to claim 100 Omega Infusion ?");
  game.Tap("LBAlertEX1/Confirm");
  DismissReward(game);
  EXPECT_EQ(Held(game, "C23"), infusions + 100);
  EXPECT_EQ(game.TextOf("LunchboxBarButton"), "CHECK");

  game.RestartAndCompare();
  game.Tap("InventoryButton");
  game.Tap("LunchboxBarButton");
  EXPECT_TRUE(game.IsShown("Choice5/Claimed"));
  // The refresh is allowed now that a reward has been claimed. It costs the whole 800 given at the
  // start and makes the claimed choice available again.
  game.Tap("Refresh");
  EXPECT_EQ(game.TextOf("LBAlertEX1/Amount"), "800");
  game.Tap("LBAlertEX1/Confirm");
  game.WaitUntilGone("Choice5/Claimed");
  EXPECT_EQ(Held(game, "C01"), 0);
  game.RestartAndCompare();
}

TEST(Items, AChestAMysteryLootAndALunchboxPayWhatTheServerPays) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    GiveEveryAvatar(player);
    // One of each is given, so that using the chest a second time must be refused.
    for (const char* code : {"C17", "ML2", "LB4"}) player.Give(code, 1);
  });
  const int essences = Held(game, "C03");
  OpenItem(game, "C17");
  UseOpenItem(game);
  // The chest pays exactly 40,000 although the avatars grant a percent on Essences, so that
  // percent is not applied here.
  EXPECT_EQ(Held(game, "C03"), essences + 40'000);
  game.Tap("Use");
  game.WaitForText("Not enough Essence Chest");
  game.Tap("ItemPanel/Close");

  const int golives = Held(game, "C02");
  OpenItem(game, "ML2");
  UseOpenItem(game);
  game.Tap("MysteryLootOpening");
  // Only a lower bound is checked, unlike the chest's exact amount.
  EXPECT_GT(Held(game, "C02"), golives + 3000);
  game.Tap("ItemPanel/Close");

  OpenItem(game, "LB4");
  UseOpenItem(game);
  WatchOpening(game);
  game.WaitForText("30 %");
  // Neither count can be negative, so a sum of 0 means that both items have been used up.
  EXPECT_EQ(Held(game, "ML2") + Held(game, "LB4"), 0);
  game.RestartAndCompare();
}

TEST(Items, EachFitsItsPanelAndItsDetails) {
  Journey game(PlayerKind::Rich);
  // Goes through the whole sorted list with a player who holds plenty, so an item added to the
  // table is tested without a change here.
  for (const std::string& code : GeneralInfo::GetSortedItemsList()) {
    OpenItem(game, code);
    EXPECT_EQ(game.IsShown("Use"), GeneralInfo::GetUsableInInventoryInfo(code)) << code;
    game.Tap("Info");
    game.Tap("ItemPanel/Close");
    // The first close leaves the details and returns to the item. It takes a second one to close
    // the panel.
    EXPECT_TRUE(game.IsShown("ItemView"));
    game.Tap("ItemPanel/Close");
  }
}

}  // namespace
}  // namespace brisquel
