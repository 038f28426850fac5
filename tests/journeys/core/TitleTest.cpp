/*
 * Starts the game from its title screen under the conditions that can interrupt a start: a date
 * change, a changed table or bundle, a newer app version and a failing server. The tests prepare
 * the player, the clock or the server first, then tap the start button and follow the game to the
 * menu or to a message. A spent daily gift serves as the marker in several of them: it stays at 0
 * until the new day has been brought in, and then reads 1. Requests are refused by spoiling the
 * game's own cipher key, which is shared state and has to be restored before the next try.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "core/alerts/AlertsNotificationManager.h"
#include "driver/Journey.h"
#include "engine/base/Shared.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "server/player/Player.h"
#include "support/TestDevice.h"

namespace brisquel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kGiftsLeft[] = "dailies.SHOP_GIFT";

void SpendTheDailyGift(server::Player& player) {
  player.dailies["SHOP_GIFT"] = 0;
}

// Lets so many requests through. The server refuses those that follow, since it cannot read them.
void RefuseAfter(int requests) {
  // This changes the key the game uses and leaves the server's alone, so StopRefusing can copy the
  // right one back from there.
  const auto spoilKey = [] { Shared<Settings>().cipherKey = "0123456789abcdef"; };
  // Zero needs its own path: the counter below would go from 0 to -1 and never meet the test for
  // 0.
  if (requests == 0) return spoilKey();
  // The counter lives in the lambda and falls with each request. With 5, the fifth call brings it
  // to 0 and spoils the key, so the sixth request is the first to be refused.
  Http::SetFaults([spoilKey, left = requests](const std::string&) mutable {
    if (--left == 0) spoilKey();
    return Http::Fault::None;
  });
}

// The hook goes first, so that it cannot spoil the key again after it has been restored. An alert
// is closed only if one is up, because it would stand before the start button.
void StopRefusing(Journey& game) {
  Http::SetFaults({});
  Shared<Settings>().cipherKey = game.GetServer().Settings().cipherKey;
  if (game.IsShown("AlertPopupEX1")) game.Tap("AlertPopupEX1/Confirm");
}

TEST(Title, GoesStraightHomeAndRefillsTheDailiesOnlyAfterTheDateChange) {
  Journey game(PlayerKind::Ready, SpendTheDailyGift);
  const Date change = ParseDate(game.Get("status.nextDateChange"));
  // Relaunches and starts the game at the given moment. The clock is moved once the title is
  // ready, so the time the launch takes does not shift the moment of the tap, which matters when
  // it lies a second or so from the date change.
  const auto returnAt = [&game](Date date) {
    game.Relaunch();
    TestDevice& device = TestDevice::Install();
    game.WaitFor("StartButton");
    game.AdvanceClock(date - Clock::Now());
    game.Tap("StartButton");
    // The bar follows the menu's load over several frames.
    std::vector<std::string> shown;
    game.WaitUntil(
        [&] {
          const bool showing = Scenes::Current() == "Intro" && game.IsShown("LoadingBar");
          // A label is recorded only when it differs from the last one, so a value that stays for
          // several frames appears once.
          if (showing && (shown.empty() || shown.back() != game.TextOf("LoadingBar/Label")))
            shown.push_back(game.TextOf("LoadingBar/Label"));
          return Scenes::Current() == "MainMenu";
        },
        "the menu");
    const auto isPartway = [](const std::string& text) { return text != "0%" && text != "100%"; };
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_TRUE(std::ranges::any_of(shown, isPartway)) << fmt::format("{}", fmt::join(shown, " "));
    EXPECT_FALSE(device.keepsScreenAwake);
  };
  // This alert belongs to the old day and must be gone after the date change.
  AlertsNotificationManager::AddNotification(badge::kDailyTask, "1");

  returnAt(change - 30s);
  EXPECT_EQ(game.Get(kGiftsLeft), "0");

  returnAt(change + 1s);
  EXPECT_EQ(game.Get(kGiftsLeft), "1");
  // The next change is counted from the previous one, not from the moment of the start, which was
  // a second later.
  EXPECT_EQ(game.Get("status.nextDateChange"), FormatDate(change + 24h));
  EXPECT_EQ(game.Get("settings.forcePlayerDataImport"), "N");
  EXPECT_FALSE(AlertsNotificationManager::CheckNotificationGroup(badge::kDailyTask));
  game.GoHome();
  game.RestartAndCompare();
}

TEST(Title, OffersAChangedTableAndStillBringsTheNewDay) {
  const TemporaryFolder tables;
  // The tables are copied so that one can be replaced without touching the folder other tests
  // read.
  fs::copy(server::ServerOptions().tablesFolder, tables.Path(), fs::copy_options::recursive);
  std::ofstream(tables.Path() / "powerclass.json")
      << R"({"about": "", "columns": ["PowerClassCode", "PowerClassName"], "rows": [["C1", "Extra Crispy"]]})";
  Journey game(PlayerKind::Ready, SpendTheDailyGift);
  const std::string version = game.Get("versions.powerclass");

  // The day ends before the changed table is offered, so a single start has both an update and a
  // new day to handle.
  game.AdvanceClock(24h);
  game.ReplaceServer([&](server::ServerOptions& options) { options.tablesFolder = tables.Path(); });
  game.Tap("StartButton");
  game.Tap("UpdatesPanel/DownloadButton");
  game.WaitFor("MainMenu");
  EXPECT_NE(game.Get("versions.powerclass"), version);
  EXPECT_EQ(game.Get(kGiftsLeft), "1");
  EXPECT_EQ(game.Get("settings.forcePlayerDataImport"), "N");
  game.GoHome();
  game.RestartAndCompare();
}

TEST(Title, OffersAChangedBundleUntilTheServerHasIt) {
  const TemporaryFolder bundles;
  const fs::path original = server::ServerOptions().bundlesFolder;
  for (const fs::path& file : fs::directory_iterator(original))
    fs::create_symlink(file, bundles.Path() / file.filename());
  // The manifest announces a bundle whose own file is absent, so the download is offered and then
  // fails. Copying the file in later lets the same button succeed.
  fs::copy(original / "scenery_options.manifest", bundles.Path() / "seasonal.manifest");
  Journey game;

  game.ReplaceServer([&](server::ServerOptions& options) { options.bundlesFolder = bundles.Path(); });
  game.Tap("StartButton");
  game.Tap("UpdatesPanel/DownloadButton");
  game.WaitForText("Assets download failed, please retry");

  fs::copy(original / "scenery_options", bundles.Path() / "seasonal");
  game.Tap("UpdatesPanel/DownloadButton");
  game.WaitFor("MainMenu");
  EXPECT_TRUE(fs::exists(game.DataFolder() / "AssetBundles/seasonal"));
}

TEST(Title, SendsAnOldGameToTheStoreBeforeAnyUpdate) {
  Journey game(DriverOptions{.settings = {.storePage = "https://store.example/brisquel"}});
  // Version 0 makes the currency table out of date as well. It must still read 0 at the end, which
  // shows that no table was updated before the player was sent to the store.
  game.Set("versions.currency", "0");
  game.ReplaceServer([](server::ServerOptions& options) { options.appVersion = 41; });
  const TestDevice& device = TestDevice::Install();

  game.Tap("StartButton");
  game.WaitForText("New version available!");
  game.Tap("UpdatesPanel/DownloadButton");
  game.Run(1);
  EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://store.example/brisquel"));
  EXPECT_EQ(game.Get("versions.currency"), "0");
}

TEST(Title, GivesItsButtonBackAfterAServerError) {
  struct Case {
    const char* step;
    int goodRequests;
    const char* message;
  };
  // The number is how many requests succeed first: 0 refuses the version list itself, 1 lets it
  // through and refuses the date change, and 5 gets as far as the import of the player's tables.
  const Case cases[] = {{"the version list", 0, "Updates check failed, please retry"},
                        {"the date change", 1, "Updates check failed, please retry"},
                        {"a player table", 5, "Data import failed, please retry"}};
  Journey game;
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.step);
    // The gift is spent again and another day passes in each round. Otherwise the 1 left by the
    // round before would satisfy the last check even if the retry brought nothing.
    game.EditPlayer(SpendTheDailyGift);
    game.AdvanceClock(24h);
    game.Relaunch();
    game.WaitFor("StartButton");

    RefuseAfter(refused.goodRequests);
    game.Tap("StartButton");
    game.WaitForText(refused.message);
    StopRefusing(game);
    game.Tap("StartButton");
    game.WaitFor("MainMenu");
    EXPECT_EQ(game.Get(kGiftsLeft), "1");
  }
}

}  // namespace
}  // namespace brisquel
