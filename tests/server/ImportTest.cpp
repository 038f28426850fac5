#include <fstream>

#include "rules/DateChange.h"
#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

class Imports : public ServerTest {
 protected:
  std::map<std::string, int> Versions(const char* type) {
    std::map<std::string, int> versions;
    for (const Row& row : Table(Import("version")).Where({{"VersionType", type}})) {
      versions[row.Text("VersionCode")] = row.Int("VersionNumber", 1);
    }
    return versions;
  }

  Row First(const std::string& table) { return Import(table).at(0); }
};

TEST_F(Imports, EveryListedTableIsServed) {
  PlayAsNewGuest();
  EXPECT_EQ(Versions("APP").begin()->second, 40);
  EXPECT_EQ(Versions("INFO").size(), 32);
  EXPECT_EQ(Versions("PLAYER").size(), 40);
  Fields empty;
  for (const char* type : {"INFO", "PLAYER"}) {
    for (const auto& [name, version] : Versions(type)) {
      if (Import(name).empty()) empty.push_back(name);
    }
  }
  EXPECT_THAT(empty, testing::UnorderedElementsAre("player_scoreworld2", "player_scoreworld3", "player_activeboosters",
                                                   "player_leaderboards", "player_endlessleaderboards"));
  for (const char* name : {"", "loot", "server/loot", "../tables/settings", "Settings", "players"}) {
    ExpectRefused("importTables/import", {name});
    ExpectRefused("importTables/importByUser", {name});
  }
}

TEST_F(Imports, ANewPlayerHasRowsAtZeroAndAWelcomeMail) {
  PlayAsNewGuest();
  const std::pair<const char*, size_t> counts[] = {
      {"player_currency", 34},      {"player_decorations", 17},    {"player_popsworld3", 9},
      {"player_adventurestars", 9}, {"player_powers", 6},          {"player_claimablerewards", 12},
      {"player_dailies", 9},        {"player_shopbundles", 11},    {"player_shopoffers", 14},
      {"player_shopitemsC03", 3},   {"player_lunchboxrewards", 5}, {"player_timedbundles", 1}};
  for (const auto& [table, count] : counts) EXPECT_EQ(Import(table).size(), count) << table;

  EXPECT_EQ(ToJson(Import("player_scoreworld1")),
            R"([{"Difficulty":"D0","Level":1,"StarsScore":0,"PointsScore":0,"MedalsScore":0}])");
  EXPECT_EQ(ToJson(Import("player_avatars")), R"([{"AvatarCode":"A1","SelectedFlag":"Y"}])");
  EXPECT_EQ(First("player_status").Date("NextDateChange"), kStart + 19 * 3600 + 1);
  EXPECT_EQ(First("player_lunchboxes").Text("UnlockDateSlot5"), "");
  EXPECT_LT(First("player_dailylogin").Date("NextLoginDate"), _now);
  EXPECT_TRUE(First("player_mailbox").Flag("ClaimableFlag"));

  _now = First("player_mailbox").Date("MailExpireDate");
  EXPECT_THAT(Import("player_mailbox"), testing::IsEmpty());
}

TEST_F(Imports, VersionsFollowContent) {
  const auto tables = _folder.Path() / "tables";
  std::filesystem::copy(_options.tablesFolder / "", tables, std::filesystem::copy_options::recursive);
  _options.tablesFolder = tables;
  _options.bundlesFolder = _folder.Path();
  std::ofstream(_folder.Path() / "pops.manifest") << "name: pops\nhash: 00ff\n";
  std::ofstream(_folder.Path() / "music.manifest") << "hash: 1234\n";
  Restart();
  const auto info = Versions("INFO"), files = Versions("FILE");

  std::ofstream(tables / "currency.json", std::ios::app) << "\n";
  std::ofstream(tables / "dailylogin.json", std::ios::app) << "\n";
  std::ofstream(_folder.Path() / "pops.manifest") << "name: pops\nhash: 01ff\n";
  Restart();
  for (const auto& [name, version] : Versions("INFO")) EXPECT_EQ(version != info.at(name), name == "currency") << name;
  EXPECT_EQ(info.at("dailylogin"), 1);
  EXPECT_NE(Versions("FILE").at("pops"), files.at("pops"));
  EXPECT_EQ(Versions("FILE").at("music"), files.at("music"));

  // A bundle's row tells the room that it and its manifest take on the game's disk.
  constexpr int kArchiveBytes = 5000;
  std::ofstream(_folder.Path() / "pops") << std::string(kArchiveBytes, 'p');
  const auto size = [this](const char* bundle) {
    return Table(Import("version")).Get({{"VersionCode", bundle}, {"VersionType", "FILE"}}).Int("FileSize");
  };
  EXPECT_EQ(size("pops"), kArchiveBytes + std::ssize(std::string("name: pops\nhash: 01ff\n")));
  EXPECT_EQ(size("music"), std::ssize(std::string("hash: 1234\n")));
}

TEST_F(Imports, TheDateChangeRefillsWhatIsDailyOnceAndOnlyWhenDue) {
  Edit([](Player& player) {
    player.UseDaily(daily::kEmbersAd);
    player.embersRefreshesLeft = 0;
    player.crackle.dailyAvailable = false;
    player.dailyTask = {.games = 5, .step = 3, .daysCompleted = 2};
  });
  _now = State().status.nextDateChange - 1;
  Accepted("status/setPlayerDateChange");
  EXPECT_EQ(State().dailies[daily::kEmbersAd], 3);

  ++_now;
  Accepted("status/setPlayerDateChange");
  Accepted("status/setPlayerDateChange");
  EXPECT_EQ(State().dailies[daily::kEmbersAd], 4);
  EXPECT_EQ(First("player_status").Int("PlayerTotalLogin"), 2);
  EXPECT_EQ(First("player_status").Date("NextDateChange"), _now + rules::kSecondsPerDay);
  EXPECT_EQ(First("player_energy").Int("DailyEmbersRefresh"), 5);
  EXPECT_TRUE(First("player_crackle").Flag("DailyAvailableFlag"));
  EXPECT_EQ(ToJson(Import("player_dailytask")), R"([{"GamesCount":0,"ClaimableRewardStep":0,"TotalDaysCompleted":2}])");
}

TEST_F(Imports, LoginBonusesMoveOnWhenClaimedOrWithTheCalendar) {
  const auto calendarStep = [this] { return Table(Import("dailylogin")).Get("Login1").Int("CurrentActiveStep"); };
  const int first = calendarStep();
  NextDay();
  NextDay();
  EXPECT_EQ(State().loginBonuses["Login0"].step, 1);
  EXPECT_EQ(calendarStep(), (first + 2) % 21);

  Edit([](Player& player) { player.loginBonuses["Login0"] = {8, player.status.nextDateChange, true}; });
  NextDay();
  EXPECT_EQ(State().loginBonuses["Login0"].step, 0);
}

TEST_F(Imports, OffersReturnWeeklyAndPopCountsMonthly) {
  Edit([](Player& player) {
    player.supply.soldOffers = {"OFEM1"};
    player.pops["P1W1"] = {7, 3};
  });
  NextDay();
  EXPECT_TRUE(First("player_shopoffers").Flag("OfferSoldFlag"));
  for (int day = 0; day < 15; ++day) NextDay();
  EXPECT_FALSE(First("player_shopoffers").Flag("OfferSoldFlag"));
  EXPECT_EQ(First("player_popsworld1").Int("PopMonthlyValue"), 3);
  NextDay();
  EXPECT_EQ(First("player_popsworld1").Int("PopMonthlyValue"), 0);
  EXPECT_EQ(First("player_popsworld1").Int("PopValue"), 7);
}

TEST_F(Imports, TheRichPlayerHasEverything) {
  PlayAs(TestPlayer::kRich);
  EXPECT_EQ(Import("player_scoreworld3").size(), 72);
  EXPECT_EQ(State().adventure.TotalStars(), 648);
  EXPECT_EQ(Import("player_avatars").size(), Import("avatars").size());
  for (const Row& row : Import("player_currency")) EXPECT_GT(row.Int("CurrencyValue"), 0);
}

}  // namespace
}  // namespace brisquel::server
