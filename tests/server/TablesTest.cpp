#include <gmock/gmock.h>

#include "rules/wire/Wire.h"
#include "server/ServerOptions.h"
#include "server/data/Random.h"
#include "server/data/Tables.h"

namespace brisquel::server {
namespace {

// Guards those who edit content/tables against what would break the game's import or its screens.
class StaticTables : public testing::Test {
 protected:
  double Sum(const Rows& rows, const std::string& column) {
    double sum = 0;
    for (const Row& row : rows) sum += row.Number(column);
    return sum;
  }

  std::set<std::string> KnownCodes() {
    std::set<std::string> codes{"", "BASE"};
    for (const char* table : {"currency", "avatars", "classicskins", "powers"}) {
      for (const Row& row : _tables[table].All()) codes.insert(row.Cells().front().text);
    }
    return codes;
  }

  const std::filesystem::path _folder = ServerOptions().tablesFolder;
  const Tables _tables{_folder};
};

TEST_F(StaticTables, EveryCodeGrantedOrChargedExists) {
  const auto known = KnownCodes();
  const auto namesACode =
      testing::Matches(testing::ContainsRegex("^(Reward|Currency|CurrencyCost|ItemCost|Cost|BonusCurr|Power|Skin|Loot|"
                                              "Lunchbox)Code|Curr$|^ProfileAvatar|^CrackleType"));
  for (const auto& file : std::filesystem::recursive_directory_iterator(_folder)) {
    if (file.path().extension() != ".json") continue;
    for (const Row& row : _tables[file.path().stem().string()].All()) {
      for (const Cell& cell : row.Cells()) {
        EXPECT_TRUE(!namesACode(cell.column) || known.contains(cell.text)) << file << ": " << cell.text;
        EXPECT_EQ(cell.text.find(rules::kFieldSeparator), std::string::npos) << file;
      }
    }
  }
}

TEST_F(StaticTables, RatesAddUpToAHundred) {
  for (const Row& rates : _tables["crackletotalrates"].All()) {
    for (const std::string kind : {"singleRate", "multiRate"}) {
      EXPECT_FLOAT_EQ(rates.Number(kind + "OP") + rates.Number(kind + "SP") + rates.Number(kind + "Item"), 100);
    }
  }
  std::map<std::string, float> groups;
  for (const Row& row : _tables["cracklebannerspower"].All()) {
    groups[_tables["powers"].Get(row.Text("RewardCode")).Text("PowersRarity")] += row.Number("DropRate");
  }
  EXPECT_EQ(groups, (std::map<std::string, float>{{"OP", 100}, {"SP", 100}}));
  EXPECT_FLOAT_EQ(Sum(_tables["cracklebannersitem"].All(), "DropRate"), 100);
  for (int step = 0; step <= 5; ++step) {
    EXPECT_FLOAT_EQ(Sum(_tables["popsrarity"].All(), "PopDropRate" + std::to_string(step)), 100);
  }
}

TEST_F(StaticTables, EveryStepHasItsRewards) {
  for (const Row& login : _tables["dailylogin"].All()) {
    EXPECT_EQ(_tables["dailyloginrewards"].Where({{"DailyLoginCode", login.Text("DailyLoginCode")}}).size(),
              login.Int("TotalSteps"));
  }
  for (const Row& bundle : _tables["shopbundles"].All()) {
    for (int step = 1; step <= bundle.Int("Steps"); ++step) {
      EXPECT_TRUE(_tables["shopbundlesrewards"].Find({{"BundleCode", bundle.Text("BundleCode")}, {"Step", step}}));
    }
  }
}

TEST_F(StaticTables, EveryLuckyDropShownCanDrop) {
  for (const Row& lunchbox : _tables["currencylunchbox"].All()) {
    const std::string& code = lunchbox.Text("LunchboxCode");
    for (const auto& drop :
         rules::SplitFields(_tables.Setting("LunchboxLuckyDrop" + code).Text("SettingsValue"), ",")) {
      EXPECT_TRUE(_tables["loot"].Find({{"LootCode", code}, {"RewardCode", drop}})) << code << " " << drop;
    }
  }
}

TEST(Draws, FollowTheirWeights) {
  const Rows rows{
      {{"Code", "never"}, {"Weight", 0}}, {{"Code", "rare"}, {"Weight", "0.5"}}, {{"Code", "usual"}, {"Weight", 2}}};
  Random random(1);
  std::map<std::string, int> drawn;
  for (int draw = 0; draw < 10'000; ++draw) ++drawn[random.Pick(rows, "Weight").Text("Code")];
  EXPECT_EQ(drawn["never"], 0);
  EXPECT_NEAR(drawn["rare"], 2000, 150);
}

}  // namespace
}  // namespace brisquel::server
