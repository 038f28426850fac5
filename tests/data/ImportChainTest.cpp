/*
 * Plays the whole import against a real server on this machine: the version list, then the info
 * tables, the player's tables and the asset bundles. The steps come from ImportTest and give true,
 * false, or nothing when the callback did not come. Each step clears `_requests` and `_percents`,
 * so a check on them speaks of the latest step. Launch() restarts the server and the game on the
 * same folder, which shows both what was synced and how published changes are picked up.
 */
#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "data/GeneralInfo.h"
#include "data/ImportTest.h"
#include "data/PlayerDataSave.h"
#include "data/TextSeed.h"
#include "data/save/Adventure.h"
#include "data/save/SaveKeys.h"
#include "engine/assets/Assets.h"
#include "engine/base/Digest.h"
#include "support/FileSizeLimit.h"
#include "support/TestPlayer.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

// The names of the files in the bundle folder, but for the file of their versions.
std::vector<std::string> BundleFiles() {
  std::vector<std::string> names;
  // The error is dropped on purpose: a folder that does not exist yet gives an empty list instead
  // of an exception.
  std::error_code none;
  for (const auto& entry : std::filesystem::directory_iterator(GameManagerScript::GetAssetBundlesPath(), none)) {
    if (!entry.path().filename().string().starts_with("ab_versions")) names.push_back(entry.path().filename());
  }
  return names;
}

TEST_F(ImportTest, AfterTheFirstImportNothingIsNew) {
  ASSERT_TRUE(ImportAll());
  // These belong to the bundle step, the last one of ImportAll: four requests, for two bundles
  // with a manifest each.
  EXPECT_THAT(_percents, ElementsAre("0%", "0%", "0%", "33%"));
  EXPECT_EQ(Installed("two"), "second");
  EXPECT_EQ(Installed("two.manifest"), "hash: " + Sha256Hex("second") + "\n");
  const auto imported = WholeSave();

  Launch();
  ASSERT_EQ(Load(), true);
  EXPECT_FALSE(Updater().CheckNewAPKVersionCodeAvailability());
  EXPECT_FALSE(Updater().CheckDataUpdatesAvailability());
  EXPECT_EQ(ImportPlayer(), true);
  EXPECT_THAT(_requests, IsEmpty());
  EXPECT_EQ(_progress.downloadProgressText->GetText(), "");

  // Forced, the step fetches the player's tables although no version changed, and the save must
  // come out the same.
  EXPECT_EQ(ImportPlayer(true), true);
  EXPECT_THAT(_requests, SizeIs(40));
  EXPECT_EQ(Run([](ImportCallback done) { Updater().ImportDailyLogin(done); }), true);
  EXPECT_EQ(WholeSave(), imported);
}

TEST_F(ImportTest, OnlyWhatChangedIsFetchedAgain) {
  ASSERT_TRUE(ImportAll());
  EditTable("currency", "\"Embers\"", "\"Sparks\"");
  PublishBundle("two", "newer");
  _options.appVersion = 41;

  // The server starts again with the new app version and the edited files.
  Launch();
  ASSERT_EQ(Load(), true);
  EXPECT_TRUE(Updater().CheckNewAPKVersionCodeAvailability());
  EXPECT_TRUE(Updater().CheckDataUpdatesAvailability());
  EXPECT_EQ(ImportInfo(), true);
  EXPECT_THAT(_requests, SizeIs(1));
  EXPECT_EQ(GeneralInfo::GetCurrencyName("C01"), "Sparks");
  EXPECT_EQ(ImportBundles(), true);
  EXPECT_THAT(_requests, ElementsAre(EndsWith("/two"), EndsWith("/two.manifest")));
  EXPECT_EQ(Installed("two"), "newer");
  EXPECT_FALSE(Updater().CheckDataUpdatesAvailability());
}

TEST_F(ImportTest, ALowerVersionIsAChangeAndVersionZeroIsNot) {
  // The save says 9 and the server 2. Any difference counts, so the table is fetched and 2 is
  // stored, even though the server sends it as text.
  GameSaveManager::SaveKeyToFile(keys::kVersion("powers"), 9);
  ListVersions("['powers','INFO','2'], ['pops','INFO',0], ['avatars','INFO',1], ['settings','INFO',1]");
  EXPECT_EQ(ImportInfo(), true);
  // Three of the four tables are fetched, pops being at 0, so the text goes by thirds, cut to
  // whole percents.
  EXPECT_THAT(_percents, ElementsAre("0%", "33%", "66%"));
  EXPECT_EQ(_progress.downloadProgressText->GetText(), "100%");
  EXPECT_EQ(Saved("versions.powers"), "2");
  EXPECT_EQ(Saved("info.pops"), kAbsent);
}

TEST_F(ImportTest, AnInterruptedDownloadResumesWithTheRest) {
  _lostFile = "/two.manifest";
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(ImportBundles(), false);

  _lostFile.reset();
  Launch();
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(ImportBundles(), true);
  // "one" was finished before the loss and is kept. "two" is fetched again with its manifest,
  // since a bundle counts as installed once both are there.
  EXPECT_THAT(_requests, ElementsAre(EndsWith("/two"), EndsWith("/two.manifest")));
}

TEST_F(ImportTest, AFailedDownloadKeepsTheInstalledBundle) {
  ASSERT_TRUE(ImportAll());
  PublishBundle("one", "newer");
  ASSERT_EQ(Load(), true);

  // Two ways to fail: first the reply is lost on its way, then the server has no such file.
  _lostFile = "/one";
  EXPECT_EQ(ImportBundles(), false);
  _lostFile.reset();
  std::filesystem::remove(Media() / "one");
  EXPECT_EQ(ImportBundles(), false);
  EXPECT_EQ(Installed("one"), "first");
  EXPECT_TRUE(Updater().CheckDataUpdatesAvailability());
}

// A bundle that finds no room on the disk is not asked for again: the download ends at once, tells the room that the
// bundles still take, leaves nothing of the file behind, and goes on from there once there is room.
TEST_F(ImportTest, ABundleThatFindsNoRoomEndsTheDownloadAndResumesOnceThereIsRoom) {
  constexpr rlim_t kRoom = 1 << 20;
  const std::string big(2 * kRoom, 'b');
  PublishBundle("big", big);
  // The tables are imported while there is still room, so the limit below meets the bundles alone.
  ASSERT_TRUE(Load() == true && ImportInfo() == true && ImportPlayer() == true);
  FileSizeLimit limit(kRoom);
  EXPECT_EQ(ImportBundles(), false);
  EXPECT_THAT(_requests, ElementsAre(EndsWith("/big")));
  ASSERT_EQ(_bundlesDownloaded->end, BundlesDownloaded::End::DiskFull);
  // The sum counts "one" and "two" too, though they were not asked for yet.
  EXPECT_GT(_bundlesDownloaded->roomNeeded, big.size() + Installed("one").size() + Installed("two").size());
  EXPECT_THAT(BundleFiles(), IsEmpty());

  limit.Lift();
  EXPECT_EQ(ImportBundles(), true);
  // Three bundles with a manifest each: nothing had been kept from the failed attempt.
  EXPECT_THAT(_requests, SizeIs(6));
  EXPECT_EQ(Installed("big"), big);
}

TEST_F(ImportTest, ABundleInUseGivesItsNewAssetsOnceReplaced) {
  for (const auto& [content, hasEmbers] : {std::pair{"powers_ui_pp", false}, {"generic_ui_currency", true}}) {
    for (const std::string ending : {"", ".manifest"}) {
      copy(server::ServerOptions().bundlesFolder / (content + ending), Media() / ("one" + ending),
           std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(Load() == true && ImportBundles() == true);
    // In the first round this look into "one" brings the bundle into use. The second round then
    // replaces it, and the new sprite must be found without a restart.
    EXPECT_EQ(Assets::Has<Sprite>("one", "C01"), hasEmbers);
  }
}

TEST_F(ImportTest, ABundleNameCannotLeaveItsFolder) {
  ListVersions("['one','FILE',1], ['../Save.data','FILE',1]");
  EXPECT_EQ(ImportBundles(), false);
  // Not even "one", a proper name listed first, was requested: the names are checked before the
  // first download.
  EXPECT_THAT(_requests, IsEmpty());
}

TEST_F(ImportTest, ARefusedTableEndsItsStepAndKeepsThoseBeforeIt) {
  const std::string versions =
      "['player_status','PLAYER',1], ['player_none','PLAYER',1], ['player_energy','PLAYER',1], ['none','INFO',1]";
  ListVersions(versions);
  EXPECT_EQ(ImportPlayer(), false);
  // A refused player table shows no alert here, while a refused info table does.
  EXPECT_FALSE(Node::Find(AlertPopupManager::kAlertName));
  EXPECT_EQ(ImportInfo(), false);
  EXPECT_TRUE(Node::Find(AlertPopupManager::kAlertName));

  // The restart drops what was not synced, so the table before the refused one must have been
  // synced with its version. The one after it must have left nothing.
  Launch();
  EXPECT_EQ(Saved("versions.player_status"), "1");
  EXPECT_EQ(Saved("status.level"), "1");
  EXPECT_EQ(Saved("versions.player_none"), kAbsent);
  EXPECT_EQ(Saved("versions.player_energy"), kAbsent);
}

TEST_F(ImportTest, ARefusedVersionListCallsBack) {
  // One field too many.
  NetworkManager::SaveJwt(_jwt + "#@#");
  EXPECT_EQ(Load(), false);
  EXPECT_TRUE(Node::Find(AlertPopupManager::kAlertName));
}

TEST_F(ImportTest, AMalformedTableKeepsItsOldDataAndVersion) {
  ASSERT_TRUE(ImportAll());
  const auto imported = WholeSave();
  EditTable("homenews", "\"NewsText\"", "\"NewsWords\"");
  Launch();
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(ImportInfo(), false);
  // Takes the expected error out, since the fixture fails a test that leaves one behind.
  EXPECT_THAT(std::exchange(_errors, {}), ElementsAre(testing::HasSubstr("NewsText")));
  EXPECT_EQ(WholeSave(), imported);
}

TEST_F(ImportTest, ANewPlayerInheritsNothing) {
  // Copied now, because `_guestId` is about to be replaced by the rich player's.
  const std::string newcomer = _guestId;
  TextSeed::InitSave();
  GameSaveManager::SaveKeyToFile("user.legal.accepted", "Y");
  ASSERT_TRUE(ImportAll());
  const auto onAFreshDevice = WholeSave();

  _guestId = server::MakeTestPlayer(*_server, server::TestPlayer::kRich);
  Launch();
  // Forced, because the versions are the same for both players and the tables would otherwise
  // count as current.
  ASSERT_TRUE(Load() == true && ImportPlayer(true) == true);
  ASSERT_TRUE(save::IsWorldOpen(3));
  // A choice made on the device and synced, so it has to be forgotten as well.
  GameSaveManager::SaveKeyToFileAndSync("adventure.difficultySet.w1", 2);

  _guestId = newcomer;
  Launch();
  PlayerDataSave::ForgetPlayer();
  // This import is not forced. It fetches the newcomer's tables only because ForgetPlayer has
  // dropped the stored versions of the player before.
  ASSERT_TRUE(ImportAll());
  EXPECT_EQ(WholeSave(), onAFreshDevice);
}

}  // namespace
}  // namespace brisquel
