#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

constexpr char kRestore[] = "energy/rechargeEnergyByPlayer";
constexpr char kGiantGift[] = "adventure/getAdventureBigGift";
constexpr char kWorldGift[] = "adventure/getAdventureWorldGiftRewards";
constexpr char kActGift[] = "adventure/getAdventureActGiftRewards";
constexpr char kBoost[] = "adventure/useBoost";
constexpr char kLuck[] = "adventure/setPopsLuckBoost";
constexpr char kSkip[] = "adventure/getSkippedLevelRewards";
constexpr char kStartPlay[] = "adventure/startAdventurePlay";

class MapEndpoints : public ServerTest {
 protected:
  void SetEnergy(int value, int tank) {
    Edit([&](Player& player) { player.energy = {.value = value, .lastRefresh = _now, .tank = tank}; });
  }
};

TEST_F(MapEndpoints, ARestoreSpillsItsSurplusIntoTheTank) {
  PlayAs(TestPlayer::kRich);
  for (const auto& [type, energy, tank, energyAfter, tankAfter] : {std::tuple{"TANK", 4, 5, 6, 3},
                                                                   {"TANK", 1, 2, 3, 0},
                                                                   {"C07", 5, 0, 6, 2},
                                                                   {"C01", 2, 0, 6, 2},
                                                                   {"AD", 4, 5, 6, 6}}) {
    SetEnergy(energy, tank);
    Accepted(kRestore, {type});
    EXPECT_EQ(std::pair(State().energy.value, State().energy.tank), std::pair(energyAfter, tankAfter)) << type;
  }
}

TEST_F(MapEndpoints, ARestoreNeedsRoomAndItsPrice) {
  for (const char* type : {"TANK", "C07", "C01", "AD"}) ExpectRefused(kRestore, {type});
  SetEnergy(0, 0);
  Edit([](Player& player) {
    player.wallet = {{"C01", 49}};
    player.dailies[daily::kEnergyAd] = 0;
  });
  for (const char* type : {"TANK", "C07", "C01", "AD", "C02"}) ExpectRefused(kRestore, {type});
  Edit([](Player& player) {
    player.wallet["C01"] = 50;
    player.embersRefreshesLeft = 0;
  });
  ExpectRefused(kRestore, {"C01"});
}

TEST_F(MapEndpoints, GiftsComeInOrderAndOnce) {
  Edit([](Player& player) { player.adventure.Scores(1, 0).assign(8, {.stars = 3}); });
  ExpectRefused(kGiantGift, {"0"});
  ExpectRefused(kWorldGift, {"1"});
  ExpectRefused(kActGift, {"0", "W1", "D1"});
  const int embers = Balance("C01");
  for (const char* claimed : {"0", "0", "1", "1"}) Accepted(kWorldGift, {claimed});
  ExpectRefused(kWorldGift, {"2"});
  Accepted(kActGift, {"0", "W1", "D0"});
  EXPECT_EQ(Balance("C01") - embers, 50 + 50 + 40);

  PlayAs(TestPlayer::kRich);
  for (const char* gift : {"0", "1", "2"}) Accepted(kGiantGift, {gift});
  ExpectRefused(kGiantGift, {"3"});
  ExpectRefused(kGiantGift, {"0"});
}

TEST_F(MapEndpoints, BoostsKeptForAReplayLeaveRoomForThreeMore) {
  ExpectRefused(kBoost, {"C21"});
  Edit([](Player& player) { player.wallet = {{"C07", 5}, {"C10", 5}, {"C11", 5}, {"C12", 5}, {"C21", 5}}; });
  ExpectRefused(kBoost, {"C07"});
  for (const char* boost : {"C10", "C11", "C12"}) Accepted(kBoost, {boost});
  ExpectRefused(kBoost, {"C21"});

  Accepted(kStartPlay, {"1", "1", "D0"});
  ExpectRefused(kBoost, {"C10"});
  for (const char* boost : {"C12", "C21"}) Accepted(kBoost, {boost});
  EXPECT_EQ(State().adventure.activeBoosts.size(), 4u);
}

TEST_F(MapEndpoints, LuckCostsByItsStep) {
  PlayAs(TestPlayer::kRich);
  for (const int price : {50, 100, 150, 200, 50, 50}) {
    const int embers = Balance("C01");
    Accepted(kLuck, {"C01"});
    ExpectRefused(kLuck, {"AD"});
    EXPECT_EQ(embers - Balance("C01"), price);
    Accepted(kStartPlay, {"1", "1", "D0"});
  }
}

TEST_F(MapEndpoints, ASkipNeedsThreeStarsTicketsAndEnergy) {
  Edit([](Player& player) {
    player.adventure.Scores(1, 0).assign(10, {.stars = 2});
    player.FindScore({1, 0, 10})->stars = 3;
    player.wallet = {{"C13", 3}};
  });
  for (const Fields& skip : {Fields{"1", "1", "D0", "1"}, {"1", "10", "D0", "1"}, {"1", "2", "D0", "4"}}) {
    ExpectRefused(kSkip, skip);
  }
  SetEnergy(2, 0);
  ExpectRefused(kSkip, {"1", "2", "D0", "3"});
  EXPECT_EQ(Accepted(kSkip, {"1", "2", "D0", "2"}).parts, (Fields{"OK", "1200", "1000", "0"}));
}

}  // namespace
}  // namespace brisquel::server
