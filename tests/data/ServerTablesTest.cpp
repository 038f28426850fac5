/*
 * Imports the real server's tables through ImportAll and checks the result from three sides: that
 * a version was stored for the tables that have rules, that the lookups of GeneralInfo find their
 * entries, and that the save agrees with the player on the server. ImportAll has to succeed before
 * anything is read, which is why each test asserts it ahead of its first lookup.
 */
#include "data/GeneralInfo.h"
#include "data/ImportTest.h"
#include "data/save/Adventure.h"
#include "data/save/Collection.h"
#include "data/save/Lunchboxes.h"
#include "data/save/Powers.h"
#include "data/save/Profile.h"
#include "data/save/Wallet.h"
#include "data/tables/Rules.h"
#include "rules/Counters.h"
#include "server/player/Player.h"

namespace brisquel {
namespace {

using ServerTablesTest = ImportTest;
using Info = GeneralInfo;

// Expects `steps` gifts and a named currency behind each reward. An unknown code makes
// GetCurrencyName throw, which fails the test as well.
void ExpectKnownRewards(const Json& gifts, int steps) {
  EXPECT_EQ(gifts.Size(), steps);
  for (const Json& gift : gifts.Items()) {
    for (const Json& reward : gift["rewards"].Items())
      EXPECT_NE(Info::GetCurrencyName(reward["rewardCode"].Text()), "");
  }
}

TEST_F(ServerTablesTest, TheServerSendsATableForEveryRule) {
  ASSERT_TRUE(ImportAll());
  using namespace tables;
  for (const RulesByTable& rules : {InfoTables(), ProfileTables(), AdventureTables(), ShopTables(), HomeTables()}) {
    // A table's version key stands for its import, so a rule whose table did not arrive is named
    // in the failure.
    for (const auto& [table, rule] : rules) EXPECT_NE(Saved(keys::kVersion(table)), kAbsent) << table;
  }
}

// A lookup throws at a gap in the tables.
TEST_F(ServerTablesTest, EveryLookupIsAnswered) {
  ASSERT_TRUE(ImportAll());
  // Powers are numbered without gaps, from PP1 up to the total, so their codes can be built here.
  for (int number = 1; number <= Info::GetTotalPowers(); ++number) {
    const std::string power = fmt::format("PP{}", number);
    EXPECT_THAT(Info::GetPowerElement(power), testing::AnyOf("E1", "E2", "E3"));
    EXPECT_TRUE(Info::Table("avatars").Has(Info::GetPowerProfileAvatar(power, true)));
    EXPECT_NE(Info::GetPowerName(power, 1), Info::GetPowerName(power, 3));
    for (int stars = 0; stars <= rules::kMaxPowerStars; ++stars)
      EXPECT_GT(Info::GetPowerStats(power, stars).cooldown, 0);
    for (const auto& code : Info::GetPowerMainAbilities(power))
      EXPECT_TRUE(Info::GetPowerAbilityDescription(code, Info::kMainAbility));
    for (const auto& code : Info::GetPowerExtraAbilities(power))
      EXPECT_TRUE(Info::GetPowerAbilityDescription(code, Info::kExtraAbility));
    EXPECT_EQ(Info::GetTranscendenceCost(3, Info::GetPowerRarity(power)).itemCode, "C20");
  }
  EXPECT_EQ(Info::GetEvolutionCost(5).ppValue, 3000);
  // This code gives an empty result instead of throwing.
  EXPECT_FALSE(Info::GetPowerAbilityDescription("None", Info::kMainAbility));

  for (const std::string& item : Info::GetSortedItemsList()) {
    EXPECT_NE(Info::GetItemDescription(item), "");
    if (Info::GetCurrencyType(item) != Info::CurrencyType::LUNCHBOX) continue;
    // One product covers three values: it is 0 as soon as the rarity, the hours or the bar value
    // is 0.
    EXPECT_GT(Info::GetLunchboxRarity(item) * Info::GetLunchboxUnlockHours(item) * Info::GetLunchboxBarFillValue(item),
              0);
    for (const std::string& drop : Info::GetLunchboxDrops(item)) EXPECT_NE(Info::GetCurrencyName(drop), "");
  }

  for (int world = 1; world <= Info::GetTotalWorlds(); ++world) {
    EXPECT_GT(Info::GetLevelGolivesReward(world), 0);
    EXPECT_EQ(Info::GetShowcaseRarityName(Info::GetShowcasePopRarity(world, fmt::format("P9W{}", world))), "Secret");
    for (int difficulty = 0; difficulty < rules::kDifficulties; ++difficulty)
      ExpectKnownRewards(Info::GetActsStarsGiftRewards(world, difficulty).value(), 6);
  }
  ExpectKnownRewards(Info::GetWorldsStarsGiftRewards(), 54);
  EXPECT_GT(Info::GetShowcasePopsRates(4)[3], Info::GetShowcasePopsRates(0)[3]);
  EXPECT_GT(Info::GetPopEssences(4), Info::GetPopEssences(0));
  EXPECT_GT(Info::GetAdventureGiantGiftRewards(0).rewardValue, 0);
  EXPECT_EQ(Info::GetSupplyBundleRewards("BUDR1").value().Size(), 7);
  EXPECT_TRUE(Info::GetAnimatedClassicSkinInfo("SK3"));
}

TEST_F(ServerTablesTest, TheSaveReadsAsTheServersPlayer) {
  // The player is edited before the import, since the save shows the server's state as of that
  // import.
  _server->EditPlayer(_guestId, [this](server::Player& player) {
    player.wallet["C04"] = 77;
    player.powers["PP2"] = {.stars = 4, .powerClass = 2, .pp = 150};
    player.team = {"", "", "PP2"};
    player.GiveSkin("SK1");
    // Two entries open two levels: the first has a result, the second is blank and adds no stars,
    // so OpenLevels gives 2 and Stars gives 3.
    player.adventure.Scores(2, 1) = {{.stars = 3, .points = 900, .medals = 2}, {}};
    // The server counts slots from 0 and the save from 1: slots[1] is read back as LunchboxIn(2).
    player.lunchboxes.slots[1] = {"LB3", _now + 60};
    player.dailies[rules::daily::kEmbersAd] = 2;
    player.claimedSteps[rules::ladder::kWorldGifts] = 5;
  });
  ASSERT_TRUE(ImportAll());

  EXPECT_EQ(save::Balance("C04"), 77);
  const save::Power power = save::LoadPower("PP2");
  EXPECT_EQ(std::tie(power.stars, power.powerClass, power.pp), std::tuple(4, 2, 150));
  EXPECT_FALSE(save::LoadPower("PP1").IsOwned());
  EXPECT_EQ(save::LoadTeam(), (save::Team{"", "", "PP2"}));
  EXPECT_TRUE(save::kClassicSkins.Owns("SK1"));
  // Giving a skin does not put it on: SK1 is owned while SK0 stays in use.
  EXPECT_EQ(save::kClassicSkins.InUse(), "SK0");
  EXPECT_EQ(save::FindScore(2, 1, 1), (save::LevelScore{3, 900, 2}));
  EXPECT_EQ(save::OpenLevels(2, 1), 2);
  EXPECT_EQ(save::Stars(2, 1), 3);
  EXPECT_FALSE(save::IsWorldOpen(3));
  EXPECT_EQ(save::LunchboxIn(2).unlockDate, FromUnixSeconds(_now + 60));
  EXPECT_EQ(save::DailyUsesLeft(rules::daily::kEmbersAd), 2);
  EXPECT_EQ(save::ClaimedSteps(rules::ladder::kWorldGifts), 5);
}

}  // namespace
}  // namespace brisquel
