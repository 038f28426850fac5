#include <gmock/gmock.h>

#include "core/save/GameSaveManager.h"
#include "driver/Journey.h"
#include "server/player/Player.h"
#include "support/FileSizeLimit.h"

namespace brisquel {
namespace {

constexpr char kDiskFull[] = "The disk is full: progress could not be saved";
// Room for the server's database and the small files, but not for the save.
constexpr rlim_t kRoom = 64 << 10;

// The limit of `ulimit -f` stands for a full disk, which a test cannot make without privileges.
TEST(FullDisk, TheGamePlaysOnSaysSoAndLosesNothingOnceThereIsRoom) {
  Journey game(PlayerKind::Ready, [](server::Player& player) { player.wallet["C01"] = 250; });
  FileSizeLimit limit(kRoom);
  game.Tap("ShopButton");
  game.WaitForText(kDiskFull);
  game.Tap("ProfileAvatarUnlocked");
  game.Tap("ShopGiftButton");
  game.Tap("StartOpeningButton");
  game.Tap("EndOpeningButton");
  EXPECT_FALSE(game.CanTap("ShopGiftButton"));
  EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "Save.data.new"));

  limit.Lift();
  // The next change that reaches the disk takes all that waited with it.
  game.Tap("ToGolives");
  game.Run(0.6f);
  game.Tap("GolivesPack1/Buy");
  // The pack's own label reads "20.000" all along: the purchase is done once its Embers are spent.
  game.WaitUntil([&] { return game.GetInt("currency.C01") == 0; }, "the purchase");
  game.RestartAndCompare();
  game.Tap("ShopButton");
  game.WaitFor("DailyGift/Countdown");
  EXPECT_FALSE(game.IsShown("ProfileAvatarUnlocked"));
}

// Badges that were never saved are written as the game starts, before it has any screen to tell of a full disk on.
TEST(FullDisk, ASyncBeforeTheFirstScreenIsToldThere) {
  Journey game(PlayerKind::Ready);
  GameSaveManager::DeleteKey("notification", true);
  game.Set("filler", "1");  // and so has the backup
  FileSizeLimit limit(kRoom);
  game.Relaunch();
  game.WaitForText(kDiskFull);
  limit.Lift();
  game.GoHome();
  EXPECT_EQ(game.Get("notification"), "{}");
}

}  // namespace
}  // namespace brisquel
