#include "MapJourney.h"
#include "core/widgets/NotEnough.h"
#include "engine/render/text/Text.h"
#include "journeys/ToastCheck.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;

// With the point that is under way begun so many seconds ago.
auto WithEnergy(int value, int tank = 0, int waited = 0) {
  return [=](server::Player& player) {
    player.energy = {.value = value, .lastRefresh = player.Now() - waited, .tank = tank};
  };
}

std::string Meter(MapJourney& game) {
  return game.Get("energy.energyValue") + '+' + game.Get("energy.energyTankValue");
}

bool LooksSpent(MapJourney& game, std::string_view counter) {
  return game.Find(counter)->Get<Text>()->GetColor() == kNotEnoughColor;
}

void ConfirmAndExpect(MapJourney& game, std::string_view button, std::string_view meter) {
  game.Tap(button);
  game.WaitUntil([&] { return Meter(game) == meter; }, meter);
}

TEST(MapEnergy, AnEmptyMeterIsRefilledInFourWays) {
  MapJourney game(PlayerKind::Rich, WithEnergy(0, 2));
  game.OpenLevels();
  game.Tap("PlayButton");
  EXPECT_FALSE(LooksSpent(game, "TankEnergy"));
  game.Tap("TankChoice");
  ConfirmAndExpect(game, "InfoAlert/Confirm", "2+0");
  // An empty tank looks spent, and its tap says so.
  EXPECT_TRUE(LooksSpent(game, "TankEnergy"));
  EXPECT_FALSE(LooksSpent(game, "ItemsOwned"));
  game.Tap("TankChoice");
  game.WaitForText("Not enough Energy in the tank");
  ExpectToastHidesNothing(game);

  game.Tap("ItemChoice");
  EXPECT_FALSE(game.CanTap("RestoreWithItemButton"));
  game.Tap("ItemRestoreButton");
  game.Tap("RestoreWithItemButton");
  ConfirmAndExpect(game, "InfoAlert/Confirm", "5+0");
  game.Tap("BackToTankButton");
  game.Tap("EmbersChoice");
  ConfirmAndExpect(game, "InfoAlert/Confirm", "6+5");
  EXPECT_FALSE(game.IsShown("EnergyRestorePanel"));

  game.Tap("RestoreEnergyButton");
  EXPECT_EQ(game.TextOf("EmbersDailyUses"), "4/5");
  game.Tap("EmbersChoice");
  game.WaitForText("Energy is full");
  game.Tap("RestoreWithADButton");
  game.WaitForText("Energy synchronized");

  game.EditPlayer(WithEnergy(4, 5));
  game.Tap("RestoreWithADButton");
  ConfirmAndExpect(game, "CollectAdReward", "6+6");
  game.Tap("RestoreEnergyButton");
  game.WaitFor("AdUsed");
  game.RestartAndCompare();
}

TEST(MapEnergy, TheCountdownNeverShowsANegativeTimeNorFillsTheTank) {
  MapJourney game(PlayerKind::Ready, WithEnergy(3, 0, 1785));
  game.OpenLevels();
  game.WaitUntil(
      [&] {
        EXPECT_THAT(game.TextOf("EnergyTimer"), testing::Not(testing::HasSubstr("-")));
        return Meter(game) == "4+0";
      },
      "a point");
  EXPECT_EQ(game.TextOf("EnergyTimer"), "30:00");

  game.Tap("BackButton");
  game.AdvanceClock(3610s);
  game.OpenAct();
  EXPECT_EQ(Meter(game), "6+0");
}

TEST(MapEnergy, ALaterMeterRefillsAloneAndAClockBehindTakesNothing) {
  MapJourney game(PlayerKind::Ready, WithEnergy(2));
  game.OpenLevels();
  game.GetServer().Stop();
  for (const auto& [shift, meter] : {std::pair{-7200s, "2+0"}, {11200s, "4+0"}, {5400s, "6+1"}}) {
    game.Tap("BackButton");
    game.AdvanceClock(shift);
    game.OpenAct();
    EXPECT_EQ(Meter(game), meter);
  }
}

constexpr int64_t kDeviceAheadSeconds = 120;
// The meter counts its point a little after this, and the server gives it long after.
constexpr float kLeadSeconds = 30;

void PutDeviceAhead(server::ServerOptions& options) {
  options.clock = [deviceClock = options.clock] { return deviceClock() - kDeviceAheadSeconds; };
}

// The server answers as its own clock stands, and the meter adds what the device's clock, further on, has earned since.
// Whether a restore goes on is the server's to say.
TEST(MapEnergy, ARestoreGoesOnUnlessTheServerReportsAFullMeter) {
  MapJourney game({.player = PlayerKind::Ready,
                   .preparePlayer = WithEnergy(5, 0, rules::kEnergyCooldownSeconds - kDeviceAheadSeconds / 2),
                   .prepareServer = PutDeviceAhead});
  game.OpenLevels();
  EXPECT_EQ(game.GetInt("energy.energyValue"), rules::kMaxEnergy);

  game.Tap("RestoreEnergyButton");
  game.Tap("RestoreWithADButton");
  game.Tap("CollectAdReward");
  game.WaitUntil([&] { return game.Get("dailies.ENERGY_TANK_REF_AD") == "0"; }, "the restore");
}

// The game was killed in a level on its last point, so the server holds that play open. With the device's clock ahead
// of the server's, the meter counts the next point before the server gives it: Play then opens the restore panel
// rather than ask for a start that the server must refuse, and once the server's point is there the level starts.
TEST(MapEnergy, AStartAfterACrashOnTheLastPointWaitsForTheServersPoint) {
  MapJourney game({.player = PlayerKind::Ready, .preparePlayer = WithEnergy(1), .prepareServer = PutDeviceAhead});
  game.OpenLevels();
  game.Play();
  WaitForPlay(game);
  game.Relaunch();
  game.GoHome();
  game.EnterMap();
  game.OpenLevels();
  game.Run(static_cast<float>(rules::kEnergyCooldownSeconds - kDeviceAheadSeconds) - kLeadSeconds);
  game.WaitUntil([&] { return Meter(game) == "1+0"; }, "the meter's point");

  game.Tap("PlayButton");
  game.WaitFor("EnergyRestorePanel");
  game.Tap("CloseEnergyPanelButton");
  game.AdvanceClock(std::chrono::seconds(kDeviceAheadSeconds));
  game.Play();
  EXPECT_EQ(game.GetServer().ReadPlayer(game.Get("user.guestID")).energy.value, 0);
  game.RestartAndCompare();
}

}  // namespace
}  // namespace brisquel
