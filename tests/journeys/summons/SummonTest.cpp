/*
 * Covers paid and daily summons from the tap to the save: prices, boosts, the bonus bar, and the
 * way a server's reply is applied. The first tests go through the screens and compare the save
 * after a restart. The last two pass hand-made replies straight to ApplyPaidCrackle and
 * ApplyDailyCrackle, where a reply must be applied as a whole or not at all.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "core/save/GameSaveManager.h"
#include "driver/Journey.h"
#include "engine/base/Time.h"
#include "journeys/CannotActCheck.h"
#include "journeys/CoverCheck.h"
#include "journeys/ToastCheck.h"
#include "server/player/Player.h"
#include "shop/summons/CrackleOutcome.h"

namespace brisquel {
namespace {

constexpr char kBar[] = "crackle.bonusBar.BANCW_01";

// The path names the panel because the home screen has a CrackleButton too.
void OpenBag(Journey& game) {
  game.Tap("LuckyBoostPanel/CrackleButton");
  game.Tap("OpenBagButton");
}

// A new power's avatar may be in the way.
void TapPastAvatar(Journey& game, std::string_view button) {
  if (game.IsShown("ProfileAvatarUnlocked")) game.Tap("ProfileAvatarUnlocked");
  game.Tap(button);
}

TEST(Summons, TheDailyOneFollowsAnAdAndMakesWayForTheSingle) {
  // Enough for one single summon, which costs 100, but not for a multi.
  Journey game(PlayerKind::Ready, [](server::Player& player) { player.wallet["C01"] = 150; });
  game.Tap("CrackleButton");
  ExpectCannotAct(game, "MultiCrackleButton", "MultiCrackleButton/Price/Amount", true);
  game.Tap("MultiCrackleButton");
  game.WaitForText("Not Enough Embers");
  ExpectToastHidesNothing(game);
  EXPECT_FALSE(game.IsShown("SingleCrackleButton"));

  game.Tap("DailyCrackleButton");
  game.Tap("DailyCrackleAlert/Confirm");
  game.Tap("CollectAdReward");
  game.Tap("OpenBagButton");
  game.WaitFor("NextPrompt");
  TapPastAvatar(game, "NextRewardButton");
  game.WaitFor("CrackleResultPanel");
  EXPECT_EQ(game.FindAll("CrackleResultReward").size(), 1u);
  EXPECT_FALSE(game.IsShown("SpecialBarPanel"));
  game.Tap("ClosePanelButton");

  // With the daily one used up, the single takes its place, and 150 can pay for it.
  ExpectCannotAct(game, "SingleCrackleButton", "SingleCrackleButton/Price/Amount", false);
  game.Tap("SingleCrackleButton");
  EXPECT_FALSE(game.IsShown("DailyCrackleButton"));
  // Choosing the summon opens the boost panel and costs nothing yet; the price is taken in
  // OpenBag, which leaves 150 - 100 = 50.
  EXPECT_EQ(game.GetInt("currency.C01"), 150);
  OpenBag(game);
  EXPECT_EQ(game.GetInt("currency.C01"), 50);
  // Neither the daily summon nor a single one fills the bar.
  EXPECT_EQ(game.GetInt(kBar), 0);
  game.RestartAndCompare();
}

TEST(Summons, ABoostedMultiFillsTheBarAndTheNextGivesElevenAndTheCrystal) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    // The wallet is replaced as a whole, so there is none of the item behind BoostItem0, and one
    // of C09, the item behind BoostItem2. The two multis use up the 2000.
    player.wallet = {{"C01", 2000}, {"C09", 1}};
    player.powers["PP4"].stars = 5;
    player.crackle.banner.bar = 90;
  });
  game.Tap("CrackleButton");
  game.Tap("MultiCrackleButton");
  game.Tap("BoostItem0");
  game.Tap("LuckyBoostPanel/CrackleButton");
  game.WaitForText("Not enough Lucky Pepper");
  // A second tap on the chosen item takes the choice back.
  game.Tap("BoostItem0");
  EXPECT_FALSE(game.IsShown("SelectedTick"));
  game.Tap("BoostItem2");
  EXPECT_EQ(game.FindAll("Double").size(), 4u);
  OpenBag(game);
  // Hurries one reward and then skips the rest, after which the time scale must still come back to
  // 1.
  game.Tap("NextRewardButton");
  game.Tap("SkipButton");
  // The bar began at 90, and this multi fills it. The reward for that comes with the next multi,
  // so there are still ten here.
  EXPECT_EQ(game.TextOf("SpecialBarPanel/Percent"), "100%");
  EXPECT_EQ(game.FindAll("CrackleResultReward").size(), 10u);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(game.GetInt("currency.C09"), 0);
  EXPECT_EQ(game.Get("crackle.holkDouble.BANCW_01"), "N");
  game.Tap("ClosePanelButton");

  game.Press("CrackleBuff");
  game.WaitFor("InfoPanel");
  game.Release();
  game.Tap("MultiCrackleButton");
  OpenBag(game);
  for (int reward = 0; reward < 11; ++reward) {
    game.WaitFor("NextPrompt");
    TapPastAvatar(game, "NextRewardButton");
    // Without this wait the next round could take the old prompt for a new one and tap too early.
    game.WaitUntilGone("NextPrompt");
  }
  game.WaitFor("GuaranteedReward");
  EXPECT_EQ(game.TextOf("GuaranteedReward/Amount"), "250");
  EXPECT_TRUE(game.IsShown("CrystalBonus"));
  EXPECT_EQ(game.GetInt("currency.C06"), 1);
  EXPECT_EQ(game.GetInt("currency.C01"), 0);
  // The summon that pays out the full bar also empties it.
  EXPECT_EQ(game.GetInt(kBar), 0);

  std::ifstream log(game.DataFolder() / "activity.log");
  EXPECT_NE(std::string(std::istreambuf_iterator(log.rdbuf()), {}).find("multi_crackle_event itemUsed=C09"),
            std::string::npos);
  game.RestartAndCompare();
}

// Each visible block adds 1, as a bool counts as 0 or 1.
int ShownLuckBlocks(const Journey& game) {
  int shown = 0;
  for (int block = 0; block < 4; ++block) shown += game.IsShown("LuckBlock" + std::to_string(block));
  return shown;
}

TEST(Summons, TheBoostPanelForgetsItsChoiceOnClosingAndRecountsOnOpening) {
  Journey game(PlayerKind::Rich);
  game.Tap("CrackleButton");
  game.Tap("MultiCrackleButton");
  // One block is lit with no item chosen, two with BoostItem0 and three with BoostItem1.
  EXPECT_EQ(ShownLuckBlocks(game), 1);
  game.Tap("BoostItem1");
  EXPECT_EQ(ShownLuckBlocks(game), 3);
  game.Tap("BoostItem0");
  EXPECT_EQ(ShownLuckBlocks(game), 2) << "another item takes the place of the first";
  EXPECT_EQ(game.Find("SelectedTick")->Position(), game.Find("BoostItem0")->Position());
  EXPECT_FALSE(game.IsShown("Double"));
  ExpectClosesAtTheBottom(game, "LuckyBoostPanel/Frame", "CloseBoostButton");
  game.Tap("CloseBoostButton");

  // Changed behind the closed panel, so the 0 below shows that opening it reads the amounts anew.
  game.Set("currency.C08", "0");
  game.Tap("MultiCrackleButton");
  EXPECT_FALSE(game.IsShown("SelectedTick"));
  EXPECT_EQ(ShownLuckBlocks(game), 1);
  EXPECT_EQ(game.TextOf("BoostItem0/Amount/Label"), "0");
}

// One draw in the shape of the reply, an array around a single object. The value is a Json so that
// a test can pass a number, a numeric text or nonsense.
Json Reward(const char* code, const char* type, Json value, int orb) {
  return Json::Array(
      {Json::Object({{"RewardCode", code}, {"RewardType", type}, {"RewardValue", value}, {"RewardOrbRarity", orb}})});
}

std::map<std::string, std::string> WholeSave() {
  std::map<std::string, std::string> save;
  for (const std::string& key : GameSaveManager::Keys()) save[key] = GameSaveManager::LoadValueFromFile(key);
  return save;
}

TEST(Summons, AWrongReplyAppliesNothing) {
  const Journey game(PlayerKind::Rich);
  // A full bar makes this multi one of eleven draws, the last of which has to be a power.
  const rules::SummonPlan plan = rules::PlanSummon({.bar = 100}, true, "C08");
  const Json item = Reward("C02", "ITEM", 10, 0);
  const Json power = Reward("PP1", "POWER", 250, 4);
  // What follows ten good items: nothing, one draw too many, an item in the power's place, an
  // empty draw, an unknown type, an unknown power, a value that is no number, and a rarity out of
  // range.
  const std::vector<Json> endings[] = {
      {},
      {power, power},
      {item},
      {Json::Array()},
      {Reward("PP1", "SKIN", 250, 4)},
      {Reward("PP9", "POWER", 250, 4)},
      {Reward("PP1", "POWER", "many", 4)},
      {Reward("PP1", "POWER", 250, 5)},
  };
  const auto before = WholeSave();
  for (const auto& ending : endings) {
    Json reply = Json::Array();
    // The good draws come first, so code that applied them while still reading would change the
    // save before it met the bad ending.
    for (int draw = 0; draw < 10; ++draw) reply.Append(item);
    for (const Json& reward : ending) reply.Append(reward);
    EXPECT_ANY_THROW(ApplyPaidCrackle(reply, "BANCW_01", plan, "C08")) << reply.Dump();
  }
  // The daily summon must refuse an unknown item in the same way.
  EXPECT_ANY_THROW(ApplyDailyCrackle(Json::Array({Reward("C99", "ITEM", 1, 0)}), "BANCW_01"));
  EXPECT_EQ(WholeSave(), before);
}

TEST(Summons, APowerIsNewOnceAndAMaxedOneGivesInfusions) {
  Journey game(PlayerKind::Ready, [](server::Player& player) { player.powers["PP2"] = {.stars = 5, .pp = 7}; });
  const Json reply =
      Json::Array({Reward("PP1", "POWER", 250, 3), Reward("PP1", "POWER", "250", 3), Reward("PP2", "POWER", 1249, 3)});
  // The plan is written by hand, with as many draws as the reply has.
  const auto rewards = ApplyPaidCrackle(reply, "BANCW_01", {.cost = 0, .draws = 3}, "BASE");

  EXPECT_TRUE(rewards[0]._isNewPower);
  EXPECT_FALSE(rewards[1]._isNewPower);
  // Both draws count, 250 + 250, although the second value came as text.
  EXPECT_EQ(game.GetInt("powers.pp.PP1"), 500);
  EXPECT_NE(game.Get("player.avatars").find("A3"), std::string::npos);
  EXPECT_EQ(game.GetInt("powers.pp.PP2"), 7);
  // At five stars the PP stay at 7 and the draw turns into infusions at five to one: 1249 / 5 is
  // 249.8, rounded down.
  EXPECT_EQ(game.GetInt("currency.C23"), 249);
}

}  // namespace
}  // namespace brisquel
