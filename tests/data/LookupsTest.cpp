/*
 * Feeds small tables to Import and checks what the lookups of GeneralInfo and the functions of
 * save then answer. Import takes a table name, its columns and the rows as text, and Saved gives
 * the raw text behind a key. Within a test the order of steps matters, as later imports and
 * changes meet what the earlier ones left.
 */
#include "data/DataTest.h"
#include "data/GeneralInfo.h"
#include "data/TextSeed.h"
#include "data/save/Adventure.h"
#include "data/save/Collection.h"
#include "data/save/Lunchboxes.h"
#include "data/save/Wallet.h"

namespace brisquel {
namespace {

using LookupsTest = DataTest;

TEST_F(LookupsTest, ALookupFailsWithoutItsEntryAndFollowsEachImport) {
  constexpr char kColumns[] =
      "CurrencyCode CurrencyName CurrencyDescr CurrencyEffects CurrTypeCode CurrRarityCode CurrencyUsableFlag";
  EXPECT_THROW(GeneralInfo::GetCurrencyName("C01"), Error);
  Import("currency", kColumns, "['C01','Embers','',null,3,2,'y']");
  EXPECT_EQ(GeneralInfo::GetCurrencyName("C01"), "Embers");
  EXPECT_EQ(GeneralInfo::GetCurrencyType("C01"), GeneralInfo::CurrencyType::LUNCHBOX);
  // Case counts in flags and codes: 'y' does not make the item usable, and "c01" below is not
  // found.
  EXPECT_FALSE(GeneralInfo::GetUsableInInventoryInfo("C01"));
  EXPECT_THROW(GeneralInfo::GetCurrencyName("c01"), Error);

  Import("currency", kColumns, "['C01','Sparks','','',0,0,'Y']");
  EXPECT_EQ(GeneralInfo::GetCurrencyName("C01"), "Sparks");
  // An import without rows leaves the table as it was, so the name stays "Sparks".
  Import("currency", kColumns, "");
  EXPECT_EQ(GeneralInfo::GetCurrencyName("C01"), "Sparks");
}

TEST_F(LookupsTest, RadiusNames) {
  // A bound belongs to the wider name, as 2.49 and 2.5 show. NaN is expected under the last name.
  const std::pair<float, const char*> cases[] = {{-1, "IMPACT"},       {2.49f, "IMPACT"},     {2.5f, "VERY SHORT"},
                                                 {6.49f, "UBER VAST"}, {6.5f, "FULL SCREEN"}, {100, "FULL SCREEN"},
                                                 {NAN, "FULL SCREEN"}};
  for (const auto& [radius, name] : cases) EXPECT_EQ(GeneralInfo::GetRadiusName(radius), name) << radius;
}

TEST_F(LookupsTest, AnAvatarAddsItsPercentsOnce) {
  Import("avatars", "AvatarCode C02Increment C03Increment XPIncrement", "['A2',3,0,1]");
  Import("player_avatars", "AvatarCode SelectedFlag", "['A1','Y']");
  Import("player_increment", "C02Increment C03Increment XPIncrement", "[10,5,0]");
  save::kAvatars.Grant("A2");
  save::kAvatars.Grant("A2");
  EXPECT_THROW(save::kAvatars.Grant("A9"), Error);
  // The player's 10 and the 3 of A2 make 13; a second grant that counted would make 16.
  EXPECT_EQ(save::BonusPercent("C02"), 13);
  EXPECT_EQ(save::BonusPercent("C01"), 0);

  save::kAvatars.Use("A2");
  EXPECT_EQ(Saved(keys::kAvatars), Quoted("{'A1':'N','A2':'Y'}"));
  EXPECT_EQ(save::kAvatars.InUse(), "A2");
}

TEST_F(LookupsTest, SavingAScoreOpensItsWorld) {
  EXPECT_FALSE(save::IsWorldOpen(2));
  save::SaveScore(2, 0, 1, {.stars = 2, .score = 900, .medals = 1});
  save::AddStars(2, 0, 2);
  save::AddStars(2, 0, 1);
  EXPECT_TRUE(save::IsWorldOpen(2));
  EXPECT_FALSE(save::FindScore(2, 0, 2));
  EXPECT_EQ(Saved("adventure.score.w2"), Quoted("{'D0':{'1':{'stars':'2','score':'900','medals':'1'}}}"));
  // The star count is fed by AddStars alone: 2 + 1 = 3, without the 2 stars of the saved score.
  EXPECT_EQ(save::Stars(2, 0), 3);
  EXPECT_EQ(save::TotalStars(), 3);
}

TEST_F(LookupsTest, ALunchboxOpensAfterItsHours) {
  Import("currencylunchbox", "LunchboxCode LunchboxRarity UnlockTime BarFillAmount", "['LB1',1,2,5]");
  for (int slot = 1; slot <= 3; ++slot) save::PutLunchbox(save::FreeLunchboxSlot().value(), "LB1");
  EXPECT_FALSE(save::FreeLunchboxSlot());
  // UnlockTime is in hours: 2 hours are 7200 seconds, so the box is still shut after 7199.
  _now += 2 * 3600 - 1;
  EXPECT_FALSE(save::LunchboxIn(2).IsReady());
  _now += 1;
  EXPECT_TRUE(save::LunchboxIn(2).IsReady());
  save::EmptyLunchboxSlot(2);
  EXPECT_EQ(save::FreeLunchboxSlot(), 2);
}

TEST_F(LookupsTest, TheSeedStoresEveryTextAndAPlayableDialogueForEachLevel) {
  EXPECT_EQ(GeneralInfo::GetDifficultyName(1), "difficulty name");
  TextSeed::InitSave();
  Restart();
  EXPECT_EQ(std::ranges::count_if(GameSaveManager::Keys(), TextSeed::Owns), 119);
  EXPECT_EQ(GeneralInfo::GetDifficultyName(1), "VETERAN");

  std::vector<std::string> dialogues;
  for (int step = 1; step <= 18; ++step) dialogues.push_back(fmt::format("tutDial.{}", step));
  // A world has 24 levels: 0 gives level.1.1.0.pre, 25 gives level.2.2.0.pre and 71 gives
  // level.3.24.0.pre.
  for (int level = 0; level < 72; ++level)
    dialogues.push_back(fmt::format("level.{}.{}.0.pre", level / 24 + 1, level % 24 + 1));
  for (const std::string& key : dialogues) {
    const Json lines = Json::Parse(GameSaveManager::LoadDialogue(key, "{}"));
    ASSERT_TRUE(lines.Has("0") && lines["0"].Has("character")) << key;
    // Lines are keyed "0", "1" and on without a gap, which is why Size can bound the loop.
    for (int number = 0; number < lines.Size(); ++number) {
      const Json line = lines[std::to_string(number)];
      EXPECT_TRUE(line.Has("dialogue") && line.Has("characterSprite")) << key;
      // A line after the first may leave out its character, and the name is then looked up as PM.
      EXPECT_NE(Saved("characters.name." + line.Find("character").value_or("PM").Text()), kAbsent) << key;
    }
  }
}

}  // namespace
}  // namespace brisquel
