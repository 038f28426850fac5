/*
 * Exercises the core's static services on a booted game: save stores, badges, balances, avatars,
 * ads, alerts, sound and error reports. A Boot() in the middle of a test stands for a restart,
 * after which unsynced changes of the save are gone, and that is how the tests tell what reached
 * the disk from what was held in memory. Time has two sources here: Step and RunFor move what is
 * on the screen, while `_now` moves the clock that dates are compared with. Results are read back
 * through the services, from nodes found by name, or from files in the test's folder.
 */
#include "core/CoreTest.h"
#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/alerts/ConfirmAlert.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/StatusBar.h"
#include "core/save/GameSaveManager.h"
#include "engine/assets/Archive.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "platform/Platform.h"
#include "rules/Balances.h"
#include "support/FileSizeLimit.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using Badges = AlertsNotificationManager;
using Game = GameManagerScript;
using Save = GameSaveManager;

class ServicesTest : public CoreTest {
 protected:
  ServicesTest() { Boot(); }
  // A missing file reads as an empty text, so that a check of its content fails instead of
  // throwing.
  std::string FileText(const std::string& name) const { return Disk().Read(_folder.Path() / name).value_or(""); }
};

// The text alert's words; empty when none is shown.
std::string ShownNotice() {
  const auto alert = Node::Find("TextAlert(Clone)");
  return alert ? alert->Child<Text>("Toast/Note/Band/Message")->GetText() : "";
}

// Notes the flag of each reload, in call order, and does nothing for the other calls.
struct NotingBar : StatusBar {
  void Reload(bool forceItemReload) override { reloads.push_back(forceItemReload); }
  void LoadNotification() override {}
  void ReloadPlayerName() override {}
  void ReloadProfileAvatar(const std::string&) override {}
  Handle<Node> OpenInventoryButton() const override { return {}; }

  std::vector<bool> reloads;
};

TEST_F(ServicesTest, OnlyASyncOfItsOwnStoreKeepsAChange) {
  // Not synced itself, but the sync of "word" on the next line writes the whole store, so this
  // value survives the restart. It was saved as a number and reads back as the text "-12".
  Save::SaveKeyToFile("kept", -12);
  Save::SaveKeyToFileAndSync("word", "twelve");
  // Comes after the last sync of its store. The dialogues and the bundle versions are synced
  // below, and neither of those syncs may carry this key along.
  Save::SaveKeyToFile("lost", 1);
  Save::SaveDialogue("line", "Hello");
  Save::SyncDialogues();
  Save::SaveAssetBundleVersion("pops", 7, true);
  // Opening again while the game runs must not drop changes that still wait for a sync.
  Save::Open();
  EXPECT_TRUE(Save::HasKey("lost"));

  Boot();
  EXPECT_EQ(Save::LoadValueFromFile("kept", ""), "-12");
  // The key is gone after the restart, so the caller's 5 comes back. The same read without a
  // default throws, as the last check shows.
  EXPECT_EQ(Save::LoadValueFromFile("lost", 5), 5);
  EXPECT_EQ(Save::LoadDialogue("line"), "Hello");
  EXPECT_EQ(Save::LoadAssetBundleVersion("pops", 0), 7);
  EXPECT_EQ(Save::LoadValueFromFile("word", ""), "twelve");
  EXPECT_THROW(Save::LoadValueFromFile("lost"), Error);
}

// The limit of `ulimit -f` stands for a full disk: the game's own process no longer ends at it.
TEST_F(ServicesTest, ASyncThatFindsNoRoomTellsThePlayerAndKeepsTheChangeForTheNextSync) {
  constexpr rlim_t kLimit = 4096;
  // 8192 characters, twice the limit, so this one value is enough to make a write of the whole
  // store fail.
  const std::string progress(2 * kLimit, '7');
  const auto notice = ShownNotice;
  Save::SaveKeyToFile("progress", progress);
  FileSizeLimit limit(kLimit);
  Save::SyncFile();
  Step();
  EXPECT_EQ(notice(), "The disk is full: progress could not be saved");
  EXPECT_EQ(Save::LoadValueFromFile("progress", ""), progress);
  // A failed sync may not leave its half-written file beside the save.
  EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "Save.data.new"));

  LoadScene("Blank");
  // A tiny change fails as well, because the sync writes the whole store and "progress" is still
  // waiting in it.
  Save::SaveKeyToFileAndSync("more", "1");
  Step();
  EXPECT_EQ(notice(), "The disk is full: progress could not be saved") << "on the next screen too";

  limit.Lift();
  // No value is saved again here: both changes waited in memory through the two failed syncs, and
  // one sync now writes them together.
  Save::SyncFile();
  Boot();
  EXPECT_EQ(Save::LoadValueFromFile("progress", ""), progress);
  EXPECT_EQ(Save::LoadValueFromFile("more", ""), "1");
}

// As at the opening: the backup gives it back where it is whole there, and otherwise the tables are imported again.
// Only a read that asks for a number or a date can tell that a text is none.
TEST_F(ServicesTest, AValueFoundDamagedAsItIsReadIsMendedAndTheScreenSaysSo) {
  const std::string whole = R"({"C01":{}})";
  // The whole values are synced first and the damaged ones are then saved without a sync, so a
  // good copy remains to restore from.
  Save::SaveKeyToFileAndSync("info.currency", whole);
  const Date reset = Game::GetNextDateChange();
  Save::SaveDate("status.nextDateChange", reset);
  Save::SaveKeyToFileAndSync("currency.C01", 250);
  Save::SaveKeyToFileAndSync("versions.currency", 3);
  Save::SaveKeyToFile("info.currency", "{\"C01\"");
  std::string brokenByte = "250";
  // Turns "250" into a text with a control character in the middle. Read as text it comes back
  // unchanged; read as a number it is recognised as damaged and becomes 250 again.
  brokenByte[1] = '\x01';
  Save::SaveKeyToFile("currency.C01", brokenByte);
  EXPECT_EQ(Save::LoadValueFromFile("currency.C01", ""), brokenByte);
  EXPECT_EQ(Save::LoadJson("info.currency").Dump(), whole);
  EXPECT_EQ(Save::LoadValueFromFile("currency.C01", 0), 250);
  // Cuts the date to its first three characters, "202", which no longer reads as a date.
  Save::SaveKeyToFile("status.nextDateChange", FormatDate(reset).substr(0, brokenByte.size()));
  EXPECT_EQ(Save::LoadDate("status.nextDateChange"), reset);
  Step();
  EXPECT_EQ(ShownNotice(), "Damaged game data was restored from a copy");

  // No whole value of this key was stored before, so there is nothing to restore. The read then
  // gives the caller's default and the key is removed.
  for (const char* damaged : {"", "twelve"}) {
    // Stored again in each round, because the reset of the round before has removed it.
    Save::SaveKeyToFileAndSync("versions.currency", 3);
    Save::SaveKeyToFile("status.level", damaged);
    EXPECT_EQ(Save::LoadValueFromFile("status.level", 1), 1) << damaged;
    Step();
    EXPECT_EQ(ShownNotice(), "Damaged game data had to be reset");
    EXPECT_FALSE(Save::HasKey("status.level"));
    EXPECT_FALSE(Save::HasKey("versions.currency")) << "so that every table is imported again";
  }
  // A damaged bundle version reads as 0, the same as a bundle that was not installed.
  Save::SaveAssetBundleVersion("pops", "7\x01", false);
  EXPECT_EQ(Save::LoadAssetBundleVersion("pops", 0), 0) << "and so is downloaded again";

  Save::SaveKeyToFileAndSync("versions.currency", 3);
  Save::SaveKeyToFile("info.pops", "[");
  // Unlike the number above, damaged JSON does not fall back to the default that the caller
  // passes: the read throws. The reset is still done, so the key and the table's version are gone
  // afterwards.
  EXPECT_THROW(Save::LoadJson("info.pops", Json::Object()), Error);
  Step();
  EXPECT_EQ(ShownNotice(), "Damaged game data had to be reset");
  EXPECT_FALSE(Save::HasKey("info.pops"));
  EXPECT_FALSE(Save::HasKey("versions.currency"));
}

TEST_F(ServicesTest, FormatsNumbersAndFindsTheNextReset) {
  const std::pair<int, const char*> numbers[] = {{0, "0"}, {-999, "-999"}, {-1500, "-1.500"}, {12000034, "12.000.034"}};
  for (const auto& [number, text] : numbers) EXPECT_EQ(Game::NumericFormat(number), text);
  // The test's clock stands at 2027-01-15 08:00:00, as the activity log further down shows, so the
  // next reset is 23 hours and one second ahead.
  EXPECT_EQ(FormatDate(Game::GetNextDateChange()), "2027-01-16 07:00:01");
}

// There is no sync in this test, so the badges are there after Boot() only if the manager has
// synced them itself.
TEST_F(ServicesTest, BadgesAreSavedAtOnce) {
  Badges::AddNotification("plain");
  Badges::AddNotification("mailbox", "M1");
  Badges::AddNotification("mailbox", "M2");
  Badges::RemoveNotification("mailbox", "M1");
  Badges::AddNotification("currency", "C07");
  Badges::RemoveNotificationGroup("currency");
  Badges::RemoveNotification("absent", "M1");

  Boot();
  // A badge without an item is stored as a plain 1, and one with items as an object. Removing a
  // group leaves it as an empty object, which counts as no badge, and removing from an unknown
  // group does not create that group.
  EXPECT_EQ(Save::LoadValueFromFile("notification"), R"({"plain":1,"mailbox":{"M2":1},"currency":{}})");
  EXPECT_TRUE(Badges::CheckNotification("plain") && Badges::CheckNotification("mailbox", "M2"));
  EXPECT_TRUE(Badges::CheckNotificationGroup("mailbox"));
  EXPECT_FALSE(Badges::CheckNotificationGroup("currency") || Badges::CheckNotification("mailbox", "M1"));
}

TEST_F(ServicesTest, TimedBadgesComeOnAtTheirDate) {
  Save::SaveDate("lunchboxes.2.unlockDate", FromUnixSeconds(_now + 1));
  Save::SaveDate("supply.timedBundles.claimableDate.BUDR1", FromUnixSeconds(_now + 1));
  EXPECT_FALSE(Badges::CheckLunchboxesNotification() || Badges::CheckSupplyDrillers());
  // One second on, the clock equals both dates: a badge is due at its date, not after it.
  ++_now;
  EXPECT_TRUE(Badges::CheckLunchboxesNotification() && Badges::CheckSupplyDrillers());
  // At step 7 the supply badge stays off although its date has come.
  Save::SaveKeyToFile("supply.timedBundles.step.BUDR1", 7);
  EXPECT_FALSE(Badges::CheckSupplyDrillers());
}

TEST_F(ServicesTest, OnlyAGainedItemRaisesABadge) {
  Save::SaveKeyToFile("info.currency",
                      R"({"C01":{"type":"0"},"C07":{"type":"1"},"C08":{"type":"1"},"LB1":{"type":"3"}})");
  const auto bar = Node::Create("PlayerStatusBar")->Add<NotingBar>();
  // Covers a gain and a loss of type "0", a gain and a loss of type "1", and a gain of type "3".
  // The gains of C07 and LB1 raise a badge; those of C01 do not, whatever their sign.
  for (const auto& [code, value] : {std::pair{"C01", 80}, {"C01", -50}, {"C07", 1}, {"C08", -1}, {"LB1", 1}}) {
    Game::UpdateCurrency(code, value);
  }
  EXPECT_EQ(Game::GetCurrency("C01"), 30);
  // The balance is 80 - 50 = 30, so this gain would end at kMostBalance + 1. It is refused as a
  // whole: the balance stays at 30, and the bar gets no sixth reload.
  EXPECT_THROW(Game::UpdateCurrency("C01", rules::kMostBalance - 29), Error);
  EXPECT_EQ(Game::GetCurrency("C01"), 30);
  EXPECT_EQ(Save::LoadValueFromFile("notification"), R"({"currency":{"C07":1,"LB1":1}})");
  // One reload for each accepted change, forced for LB1 alone, whose type is "3".
  EXPECT_THAT(bar->reloads, ElementsAre(false, false, false, false, true));
}

TEST_F(ServicesTest, AnAvatarAddsItsBonusOnce) {
  Save::SaveKeyToFile("player.avatars", "{}");
  Save::SaveKeyToFile("player.increment", R"({"C02":"4","XP":"0"})");
  // A2 gives 6 and 1 on top of the 4 and 0 that the player has. A3 names no XP: adding it throws,
  // and neither the avatar nor its 50 percent may be saved.
  Save::SaveKeyToFile("info.avatars", R"({"A2":{"C02":"6","XP":"1"},"A3":{"C02":"50"}})");
  Game::AddProfileAvatar("A2");
  Game::AddProfileAvatar("A2");
  EXPECT_THROW(Game::AddProfileAvatar("A3"), Error);
  EXPECT_EQ(Save::LoadValueFromFile("player.avatars"), R"({"A2":"N"})");
  // The import stores the percents as text, and a grant as numbers.
  EXPECT_EQ(Save::LoadValueFromFile("player.increment"), R"({"C02":10,"XP":1})");
  // Halves go to the even neighbour: 25 plus 10 percent is 27.5 and gives 28, 15 plus 10 percent
  // is 16.5 and gives 16, and 2.5 without a bonus gives 2.
  EXPECT_EQ(Game::GetIncrementedValue("C02", 25), 28);
  EXPECT_EQ(Game::GetIncrementedValue("C02", 15), 16);
  EXPECT_EQ(Game::GetIncrementedValue("C03", 2.5f), 2);
}

TEST_F(ServicesTest, OnlyAnAdWatchedToItsEndPays) {
  // The three rewards add 1, 10 and 100, so the sum tells which of the callbacks ran. It must end
  // at exactly 100.
  int paid = 0;
  Game::ShowRewardedAD([&] { paid += 1; }, "abandoned");
  Game::ShowRewardedAD([&] { paid += 10; }, "not_ready");
  EXPECT_EQ(Node::Named("TextAlert(Clone)")->Child<Text>("Toast/Note/Band/Message")->GetText(),
            "AD loading, please retry");
  Tap("CloseAd");
  Game::ShowRewardedAD([&] { paid += 100; }, "home_embers");
  // Lets the ad run to its end, after which the reward can be collected.
  RunFor(5);
  Tap("CollectAdReward");
  EXPECT_EQ(paid, 100);
  // The whole file is compared, so the ad that was closed early and the one that was not ready
  // must have left no line.
  EXPECT_EQ(FileText("activity.log"),
            "2027-01-15 08:00:00 ad-complete rewarded=true network=House placement=default adID=home_embers adId=\n");
}

TEST_F(ServicesTest, ATextAlertReplacesTheLastAndStaysFourSeconds) {
  AlertPopupManager::ShowActiveTextAlert("first");
  RunFor(3);
  AlertPopupManager::ShowActiveTextAlert("second");
  Step();
  EXPECT_EQ(Node::Named("TextAlert(Clone)")->Child<Text>("Toast/Note/Band/Message")->GetText(), "second");
  // 6.9 seconds after the first alert and 3.9 after the second. Had the first one's time gone on
  // running, the text would have vanished a second after it was replaced.
  RunFor(3.9f);
  EXPECT_TRUE(Node::Find("TextAlert(Clone)"));
  RunFor(0.2f);
  EXPECT_FALSE(Node::Find("TextAlert(Clone)"));
}

TEST_F(ServicesTest, AQuestionClosesWithItsAnswerUnlessItStaysOpen) {
  std::string answers;
  ConfirmAlert::Question question{.onConfirm = [&] { answers += "Y"; }, .onCancel = [&] { answers += "N"; }};
  const auto first = ConfirmAlert::Ask(question);
  Tap("Confirm");
  EXPECT_FALSE(first);

  question.staysOpen = true;
  const auto second = ConfirmAlert::Ask(question);
  // The connecting popup covers the question, so the tap that follows must not reach it. Of the
  // two taps on Confirm one counts, which makes "YYN" and not "YYYN".
  Game::ShowConnectingPopup();
  Tap("Confirm");
  Game::StopConnectingPopup();
  Tap("Confirm");
  // A question that stays open does so after a yes; a no still closes it.
  Tap("Cancel");
  EXPECT_FALSE(second);
  EXPECT_EQ(answers, "YYN");
}

// Gold spends and green goes on: the YES says which it is. A price in a currency is in the lunchbox journeys.
TEST_F(ServicesTest, AQuestionsYesIsGoldOnlyWhenItSpends) {
  struct Case {
    ConfirmAlert::Question question;
    std::string look;
  };
  const std::vector<Case> cases{
      {{}, "Button-go"},
      {{.cost = ConfirmAlert::Cost{"FREE"}}, "Button-go"},
      {{.spends = true}, "Button-spend"},
  };
  for (const auto& [question, look] : cases) {
    const auto alert = ConfirmAlert::Ask(question);
    EXPECT_THAT(alert->Child<Image>("Confirm")->GetSprite().Name(), testing::EndsWith(look));
    alert->Close();
    // Lets the closed alert go before the next question is asked.
    Step();
  }
}

TEST_F(ServicesTest, SoundFollowsTheStoredVolumesAfterARestart) {
  // Half volume for effects must be picked up at the next start and must leave the music at its
  // 0.4.
  Preferences::SetFloat("OptionsSfx", 0.5f);
  Boot();
  MusicManager::PlayMusic("MainMenuST");
  // Asking for the tune that already plays does not start it anew, so the history holds it once.
  // After StopMusic the same request counts again and gives the fourth entry.
  MusicManager::PlayMusic("MainMenuST");
  MusicManager::PlayVoiceEffect("NewPopUnlocked");
  MusicManager::PlayEffect("LevelUpSFX");
  MusicManager::StopMusic();
  MusicManager::PlayMusic("MainMenuST");
  MusicManager::SetMusicVolumeScale(0);
  // With the music scaled to 0 a new tune is not started: ShopST is missing from the history, and
  // the soundtrack before it stays the active one.
  MusicManager::PlayMusic("ShopST");
  EXPECT_EQ(MusicManager::ActiveSoundtrack(), "MainMenuST");
  EXPECT_THAT(Audio::History(), ElementsAre(FieldsAre("MainMenuST", 0.4f), FieldsAre("NewPopUnlocked", 0.5f),
                                            FieldsAre("LevelUpSFX", 0.25f), FieldsAre("MainMenuST", 0.4f)));
}

TEST_F(ServicesTest, EverySoundOfTheManagerPlaysOnADevice) {
  // SDL's dummy driver gives a device on machines without sound hardware. It must be chosen before
  // the device is opened.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  ASSERT_TRUE(Audio::OpenDevice());
  // No sound is checked by itself. Whatever is logged while they play, at any level, is gathered
  // in `_errors`.
  Log::Listen([this](const LogEntry& entry) { _errors.push_back(entry.message); });
  MusicManager::Load();
  for (const Props& sound : Assets::Load("effects").Entries()) MusicManager::PlayEffect(sound.String("name"));
  for (const Props& tune : Assets::Load("soundtracks").Entries()) MusicManager::PlayMusic(tune.String("name"));
  Assets::Unload("effects");
  Audio::SetSuspended(true);
}

TEST_F(ServicesTest, AnErrorLeavesAReportAndAWarningNone) {
  // Without a Logs folder the report is dropped. The check below finds the folder empty, so it is
  // not written later either.
  Log::Error("before there is a folder");
  std::filesystem::create_directory(_folder.Path() / "Logs");
  Log::Warning("only a warning");
  EXPECT_TRUE(is_empty(_folder.Path() / "Logs"));

  Game::Instance()._gameState = GameState::HomeMenu;
  Log::Error("it broke");
  // The name is built from day, month and two-digit year, then the time with no leading zero on
  // the hour, then the player's code.
  EXPECT_THAT(FileText("Logs/15-01-27_8-00-00_P000001.txt"),
              testing::AllOf(testing::StartsWith("BRISQUEL Linux\n\nit broke\n\n\nDevice Model:  "),
                             HasSubstr("\nGame State:  HomeMenu\nActive Scene:  Blank\nEngine Version:  ")));

  // Within the same second, each later report keeps its own file.
  Log::Error("again");
  Log::Error("and again");
  EXPECT_THAT(FileText("Logs/15-01-27_8-00-00_P000001.txt"), HasSubstr("it broke"));
  EXPECT_THAT(FileText("Logs/15-01-27_8-00-00_P000001-2.txt"), HasSubstr("\nagain\n"));
  EXPECT_THAT(FileText("Logs/15-01-27_8-00-00_P000001-3.txt"), HasSubstr("and again"));
}

}  // namespace
}  // namespace brisquel
