/*
 * Feeds rows to Import and compares the keys they leave in the save with the exact text expected.
 * One list holds tables that convert and another holds tables that must throw; each is run in
 * order against a single save. The remaining tests follow tables whose result depends on more than
 * the rows: the size of the board grid, the player's own id, and the mails that were known before.
 */
#include "data/DataTest.h"
#include "data/save/SaveKeys.h"

namespace brisquel {
namespace {

using TableRulesTest = DataTest;

// Codes 2 and 4 have no value column here, and the rows below leave them '' or null. Such blanks
// are dropped, not stored: [1,2,'C01',5,'','C02',7,null] is step 1 with rarity 2 and just two
// rewards, C01 for 5 and C02 for 7.
constexpr char kGiftColumns[] =
    "RewardGiftRarity RewardCode1 RewardValue1 RewardCode2 RewardCode3 RewardValue3 RewardCode4";
// DecorationOrder decides the order of the saved members and is not saved itself. It is read as a
// number, so '01' puts B ahead of A, which has 2.
constexpr char kMedalColumns[] =
    "DecorationCode DecorationOrder DecorationPoints DecorationRarity AmountStar1 AmountStar2 AmountStar3 AmountStar4 "
    "AmountStar5";
constexpr char kEntryColumns[] = "Position PlayerPublicId PlayerName PlayerLevel AvatarCode ScoreValue";
constexpr char kMailColumns[] = "MailCode MailName MailMessage MailExpireDate ClaimableFlag";

// One import and the keys it must leave. Keys that are not listed in `saved` go unchecked.
struct Conversion {
  std::string table;
  std::string columns;
  // Written without the outer brackets, with values in the order of `columns`; an empty text is a
  // table without rows.
  std::string rows;
  // JSON is compared as text, so the order of members and the quotes around numbers count.
  std::map<std::string, std::string> saved;
};

// clang-format off
const Conversion kConversions[] = {
    {"settings", "SettingsCode SettingsValue", "['Worlds',3], ['Bonus',1.5], ['Blank',null]",
     {{"info.settings", "{'Worlds':'3','Bonus':'1.5','Blank':''}"}}},
    {"crackletotalrates", "CrackleType singleRateOP", "['BASE',2]",
     {{"info.crackletotalrates", "[{'CrackleType':'BASE','singleRateOP':2}]"}}},
    {"pops", "PopsWorld PopsCode PopsName PopRarityCode", "[2,'B','b',1], [1,'A','a',4], [2,'A','c',2]",
     {{"info.pops", "{'2':{'B':{'name':'b','rarity':'1'},'A':{'name':'c','rarity':'2'}},"
                    "'1':{'A':{'name':'a','rarity':'4'}}}"}}},
    {"decorations", kMedalColumns, "['A',2,0,0,0,0,0,0,0], ['B','01',10,1,2,3,4,5,6]",
     {{"info.decorations",
       "{'B':{'points':'10','rarity':'1','star1':'2','star2':'3','star3':'4','star4':'5','star5':'6'},"
       "'A':{'points':'0','rarity':'0','star1':'0','star2':'0','star3':'0','star4':'0','star5':'0'}}"}}},
    {"powerextra", "PowerCode PowerExtraCode PowerExtraName PowerExtraDescr PowerExtraClassNeeded",
     "['PP1','A','first','a',1], ['PP2','A','second','b',2], ['PP1','A','third','c',3]",
     {{"info.powerextra", "{'PP1':['A','A'],'PP2':['A']}"},
      {"info.extra", "{'A':{'name':'first','description':'a','classNeeded':'1'}}"}}},
    {"dailylogin", "DailyLoginCode StartDate EndDate TotalSteps DayMandatoryFlag CurrentActiveStep LoginType ActiveFlag",
     "['L',0,'90061',7,'N',2,1,'Y']",
     {{"info.dailylogin", "{'L':{'startDate':'1970-01-01 00:00:00','endDate':'1970-01-02 01:01:01','steps':'7',"
                          "'isServerDriven':'N','currentServerStep':'2','loginType':'1','isActive':'Y'}}"}}},
    {"shopbundles", "BundleCode BundleType PurchaseDaysDelta EndDate Steps MaxPurchases", "['B','ML',1,90061,2,3]",
     {{"info.shopbundles",
       "{'B':{'bundleType':'ML','purchaseDaysDelta':'1','endDate':'90061','steps':'2','maxPurchases':'3'}}"}}},
    {"shopbundlesrewards", "BundleCode Step RewardCode RewardValue RewardType",
     "['B',1,'a',1,'T'], ['B',2,'b',2,'T'], ['B',1,'c',3,'T']",
     {{"info.shopbundlesrewards", "{'B':{'1':[{'rewardCode':'a','rewardValue':'1','rewardType':'T'},"
                                  "{'rewardCode':'c','rewardValue':'3','rewardType':'T'}],"
                                  "'2':[{'rewardCode':'b','rewardValue':'2','rewardType':'T'}]}}"}}},
    {"shopoffersreward", "OfferCode RewardCode RewardValue", "['A','a',1], ['A','b',2], ['B','c',3]",
     {{"info.shopoffersreward", "{'A':[{'rewardCode':'a','rewardValue':'1'},{'rewardCode':'b','rewardValue':'2'}],"
                                "'B':[{'rewardCode':'c','rewardValue':'3'}]}"}}},
    {"adventureworldsrewards", fmt::format("Step {}", kGiftColumns), "[1,2,'C01',5,'','C02',7,null]",
     {{"info.adventureworldsrewards", "{'1':{'giftRarity':'2','rewards':[{'rewardCode':'C01','rewardValue':'5'},"
                                      "{'rewardCode':'C02','rewardValue':'7'}]}}"}}},

    {"player_tutorial", "Step", "[1], [2]", {{"tutorial.step", "2"}}},
    {"player_Tutorial", "Step", "[1]", {{"tutorial.step", "2"}}},
    {"player_tutorial", "Step", "", {{"tutorial.step", "2"}}},
    {"player_avatars", "AvatarCode SelectedFlag", "['A1','N'], ['A2','Y']",
     {{"player.avatars", "{'A1':'N','A2':'Y'}"}, {"player.avatars.set", "A2"}}},
    {"player_avatars", "AvatarCode SelectedFlag", "['A3','y']",
     {{"player.avatars", "{'A3':'y'}"}, {"player.avatars.set", "A2"}}},
    {"player_scoreworld2", "Difficulty Level StarsScore PointsScore MedalsScore",
     "['D2',1,1,20,3], ['D3',1,0,0,0], ['D0',1,0,0,0]",
     {{"adventure.score.w2", "{'D0':{'1':{'stars':'0','score':'0','medals':'0'}},"
                             "'D2':{'1':{'stars':'1','score':'20','medals':'3'}}}"}}},
    {"player_adventurestars", "WorldCode Difficulty StarsCount", "['A','D0',10], ['A','D1',5], ['B','D0',3], ['A','D0',1]",
     {{"adventure.worldsStars", "{'1':{'D0':'10','D1':'5'},'2':{'D0':'3'},'3':{'D0':'1'}}"},
      {"adventure.worldsStars.total", "19"}}},
    {"player_activeboosters", "BoostCode", "['C10'], ['C21']",
     {{"adventure.activeBoosts.C21", "Y"}, {"adventure.activeBoosts.total", "2"}}},
    {"player_shopitemsC03", "OfferSlot RewardCode RewardValue RewardCost BonusCurrCode BonusCurrValue OfferSoldFlag BarFillValue",
     "['1','C07',2,30,'C04',4,'N',5]",
     {{"shop.items.code.7", "C07"}, {"shop.items.costCode.7", "C03"}, {"shop.items.costValue.7", "30"}}},
    {"player_timedbundles", "BundleCode NextClaimDate Step", "['A','',1], ['B',60,2]",
     {{"supply.timedBundles.claimableDate.A", ""}, {"supply.timedBundles.claimableDate.B", "1970-01-01 00:01:00"}}},
    {"player_mailboxreward", "MailCode RewardCode RewardValue RewardType", "[7,'a',1,'T'], ['07','b',2,'T'], [9,'c',3,'T']",
     {{"mailbox.rewards.7", "[{'rewardCode':'a','rewardValue':'1','rewardType':'T'},"
                            "{'rewardCode':'b','rewardValue':'2','rewardType':'T'}]"},
      {"mailbox.rewards.9", "[{'rewardCode':'c','rewardValue':'3','rewardType':'T'}]"}}},
};

// Each entry breaks something its table's rule relies on. Settings lacks a column, then repeats a
// code; the decorations go from order 1 to 3; the rows of offer A are split by B; the endless
// ranking starts at 2. What is accepted depends on the table: powerextra may repeat a code and
// keeps its first text, and player_adventurestars may return to A after B.
const Conversion kMalformed[] = {
    {"settings", "SettingsCode", "['Worlds']"},
    {"settings", "SettingsCode SettingsValue", "['Worlds',3], ['Worlds',4]"},
    {"decorations", kMedalColumns, "['A',1,0,0,0,0,0,0,0], ['B',3,0,0,0,0,0,0,0]"},
    {"shopoffersreward", "OfferCode RewardCode RewardValue", "['A','a',1], ['B','b',2], ['A','c',3]"},
    {"adventureactsrewards", fmt::format("World Difficulty Step {}", kGiftColumns), "['W1','D0',1,1,'C01',5,'','',0,'']"},
    {"player_dailylogin", "LoginBonusCode CurrentStep NextLoginDate", "['L',0,'']"},
    {"player_adventurepopsluck", "AdStep BoostActiveFlag", "[1,'N'], [2,'N']"},
    {"player_endlessleaderboards", kEntryColumns, "[2,'P1','Ann',1,'A1',50]"},
};
// clang-format on

TEST_F(TableRulesTest, RowsBecomeKeys) {
  // The order of the list matters, as entries build on earlier ones. Step 2 of player_tutorial
  // survives both player_Tutorial, whose capital makes it another name, and a table without rows.
  // Likewise A2 stays the selected avatar after the next import, because the flag there is 'y' and
  // not 'Y'.
  for (const Conversion& each : kConversions) {
    Import(each.table, each.columns, each.rows);
    // Some texts are worked out from the rows. 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second, hence 1970-01-02 01:01:01. Worlds are numbered by each change of code, so A, B, A
    // become 1, 2, 3. The mail codes 7 and '07' are one number and share a key.
    for (const auto& [key, text] : each.saved) EXPECT_EQ(Saved(key), Quoted(text)) << each.table << ": " << each.rows;
  }
}

TEST_F(TableRulesTest, AMalformedTableThrowsAndStoresNothing) {
  // Taken once, so a key left behind by one entry also fails those after it.
  const auto before = GameSaveManager::Keys();
  for (const Conversion& each : kMalformed) {
    EXPECT_THROW(Import(each.table, each.columns, each.rows), Error) << each.table << ": " << each.rows;
    EXPECT_EQ(GameSaveManager::Keys(), before) << each.table;
  }
}

TEST_F(TableRulesTest, LevelBoardsFillAWholeGrid) {
  // Two of the three rows fall outside the grid: position 11 on a board of 10, and world 4 of 3.
  Import("player_leaderboards", fmt::format("World Difficulty Level {}", kEntryColumns),
         "[2,'D1',17,2,'P1','Ann',4,'A1',50], [2,'D1',17,11,'P2','Bob',1,'A1',9], [4,'D0',1,1,'P3','Cy',1,'A1',9]");
  const Json grid = Json::Parse(Saved(keys::kLevelLeaderboards));
  EXPECT_EQ(grid.Size(), 3);
  EXPECT_EQ(grid["3"]["D2"]["24"].Dump(), "{}");
  const Json board = grid["2"]["D1"]["17"];
  EXPECT_EQ(board.Size(), 10);
  // Position 1 had no row and is held by an empty object, so Ann stays at 2.
  EXPECT_EQ(board["1"].Dump(), "{}");
  EXPECT_EQ(
      board["2"].Dump(),
      Quoted("{'playerPublicID':'P1','playerName':'Ann','playerLevel':'4','playerAvatar':'A1','playerScore':'50'}"));
}

TEST_F(TableRulesTest, TheEndlessRankingIsSortedAndFindsThePlayer) {
  // The id has to be in the save first, because the import looks for it among the rows to find the
  // position.
  GameSaveManager::SaveKeyToFile(keys::kPublicId, "ME");
  Import("player_endlessleaderboards", kEntryColumns,
         "[3,'ME','Me',1,'A1',1], [1,'A','Ann',1,'A1',9], [2,'B','Bob',1,'A1',5]");
  EXPECT_THAT(Json::Parse(Saved(keys::kEndlessLeaderboard)).Keys(), testing::ElementsAre("1", "2", "3"));
  EXPECT_EQ(Saved(keys::kEndlessPosition), "3");

  // Without a row for the player the old position 3 is removed, not kept.
  Import("player_endlessleaderboards", kEntryColumns, "[1,'A','Ann',1,'A1',9]");
  EXPECT_EQ(Saved(keys::kEndlessPosition), kAbsent);
}

TEST_F(TableRulesTest, OnlyNewMailsGetABadgeAndDroppedOnesLoseIt) {
  const auto hasBadge = [](const char* mail) { return AlertsNotificationManager::CheckNotification("mailbox", mail); };
  Import("player_mailbox", kMailColumns, "[1,'a','',0,'Y'], [2,'b','',0,'Y']");
  EXPECT_TRUE(hasBadge("1") && hasBadge("2"));
  AlertsNotificationManager::RemoveNotification("mailbox", "1");

  // Mail 1 is known and stays without a badge, mail 2 is gone and loses its own, and mail 3 is new
  // and gets one even though its ClaimableFlag is 'N'.
  Import("player_mailbox", kMailColumns, "[1,'a','',0,'Y'], [3,'c','',0,'N']");
  EXPECT_FALSE(hasBadge("1"));
  EXPECT_FALSE(hasBadge("2"));
  EXPECT_TRUE(hasBadge("3"));

  // Unlike player_tutorial, this table does replace the save when it has no rows: the mails become
  // {} and the last badge goes.
  Import("player_mailbox", kMailColumns, "");
  EXPECT_EQ(Saved(keys::kMails), "{}");
  EXPECT_FALSE(AlertsNotificationManager::CheckNotificationGroup("mailbox"));
}

}  // namespace
}  // namespace brisquel
