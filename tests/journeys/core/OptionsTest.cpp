/*
 * Drives the options page: sound settings, binding an account and signing out, codes, links and
 * privacy choices. The helpers open the page on a tab, read a slider or start a binding; the tests
 * then act by taps and check the screen, the audio state, the save or the test device. Where a
 * setting must last, they leave the page and come back, or restart, since a value on the open page
 * may not be saved yet.
 */
#include <gmock/gmock.h>

#include "core/audio/MusicManager.h"
#include "core/save/GameSaveManager.h"
#include "driver/Journey.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "journeys/CannotActCheck.h"
#include "journeys/CoverCheck.h"
#include "journeys/LookCheck.h"
#include "journeys/ToastCheck.h"
#include "server/player/Player.h"
#include "support/TestDevice.h"
#include "support/TestPlayer.h"

namespace brisquel {
namespace {

// With no tab named, the page stays on the one it opens with.
void OpenOptions(Journey& game, std::string_view tab = "") {
  game.GoToScene("OptionsMenu");
  if (!tab.empty()) game.Tap(tab);
}

float SliderValue(Journey& game, std::string_view slider) {
  return game.Find(slider)->Get<Slider>()->Value();
}

// Ends as soon as the account is picked. The result is left open, because callers expect either a
// bound account or a refusal, and each must wait for its own.
void BindTo(Journey& game, std::string_view account) {
  OpenOptions(game, "AccountTab");
  game.Tap("BindGuestButton");
  game.Tap(account);
}

TEST(Options, KeepsWhatIsSavedOnTheWayOut) {
  Journey game;
  OpenOptions(game);
  ExpectOneLook(game, {"MusicSlider/Track/Fill", "SfxSlider/Track/Fill"});
  game.Tap("MusicSlider");
  game.Tap("SfxSwitch");
  game.Tap("VibrationSwitch");
  // The volume follows the slider at once, before anything is saved; the question on the way out
  // only decides whether it lasts.
  EXPECT_NEAR(Audio::Music().Volume(), 0.5f, 0.01f);

  game.Tap("OpenQuickMenuButton");
  game.Tap("ToHome");
  game.WaitForText("Save options before leaving ?");
  EXPECT_FALSE(game.IsShown("QuickMenuPanel"));
  game.Tap("InfoAlert/Confirm");
  game.WaitFor("MainMenu");
  EXPECT_EQ(MusicManager::EffectsVolumeScale(), 0);

  game.RestartAndCompare();
  OpenOptions(game);
  EXPECT_NEAR(SliderValue(game, "MusicSlider"), 0.5f, 0.01f);
  EXPECT_EQ(SliderValue(game, "SfxSlider"), 0);
  EXPECT_FALSE(MusicManager::IsVibrationOn());
  // The saved effects volume is 0, so switching on has no earlier level to return to and must give
  // the full 1.
  game.Tap("SfxSwitch");
  EXPECT_EQ(SliderValue(game, "SfxSlider"), 1);
}

TEST(Options, AsksOnlyAfterAChangeAndForgetsItOnExit) {
  Journey game;
  OpenOptions(game);
  game.Tap("BackButton");
  game.WaitFor("MainMenu");

  OpenOptions(game);
  game.Tap("MusicSwitch");
  EXPECT_FALSE(Audio::Music().IsPlaying());
  game.Tap("MusicSwitch");
  EXPECT_TRUE(Audio::Music().IsPlaying());
  // Off and on again still counts as a change, so the question must appear. Its Cancel leaves the
  // page without saving, and the next visit has to show 0.4 again.
  game.Tap("BackButton");
  game.Tap("InfoAlert/Cancel");
  game.WaitFor("MainMenu");

  OpenOptions(game);
  EXPECT_FLOAT_EQ(SliderValue(game, "MusicSlider"), 0.4f);
}

TEST(Options, PlaysOneTestSoundForAQuickDrag) {
  Journey game;
  OpenOptions(game);
  game.Run(1);
  // Drag takes canvas units while the node's position is in world units, hence the factor.
  const Vec2 middle = game.Find("SfxSlider")->WorldPosition() * kCanvasUnitsPerWorldUnit;
  game.Drag(middle, middle + Vec2{200, 0});
  // The drag moves the slider across 200 units, yet the test sound may be heard only once, not for
  // every value on the way.
  EXPECT_EQ(std::ranges::count(Audio::History(), "PP2ExplosionSFX", &PlayedSound::name), 1);
}

TEST(Options, ABoundGuestFindsItsProgressAfterSigningOutAndIn) {
  Journey game(PlayerKind::Ready, [](server::Player& player) { player.Give("C01", 777); });
  const std::string embers = game.Get("currency.C01");
  const std::string publicId = game.Get("status.publicID");
  BindTo(game, "AccountToffee");
  game.WaitForText("toffee@brisquel.local");
  EXPECT_EQ(game.TextOf("PlayerId"), publicId);
  EXPECT_FALSE(game.IsShown("AccountTab/Dot"));
  game.RestartAndCompare();

  OpenOptions(game, "AccountTab");
  game.Tap("SignOutButton");
  game.Tap("AlertPopupEX1/Confirm");
  game.WaitForText("Please restart the app");
  EXPECT_FALSE(game.CanTap("BackButton"));
  GameSaveManager::SyncFile();

  game.Relaunch();
  // The local save no longer holds the progress, so the amount found after signing in again must
  // come from the server.
  EXPECT_EQ(game.Get("currency.C01"), "");
  game.Tap("AcceptTermsButton");
  game.Tap("AccountSignInButton");
  game.Tap("AccountToffee");
  game.WaitFor("DownloadPanel");
  game.GoHome();
  EXPECT_EQ(game.Get("currency.C01"), embers);
  EXPECT_EQ(game.Get("status.publicID"), publicId);
}

TEST(Options, RefusesAnAccountThatIsTakenAndEveryCode) {
  Journey game;
  OpenOptions(game, "AccountTab");
  // With no code, redeeming looks disabled; with one, it costs nothing and goes on, as binding does.
  ExpectLooksDisabled(game, "RedeemCodeButton", true);
  game.Tap("RedeemCodeField");
  game.Type("X");
  ExpectLooksDisabled(game, "RedeemCodeButton", false);
  ExpectOneLook(game, {"RedeemCodeButton", "BindGuestButton"});
  game.Tap("SettingsTab");
  BindTo(game, "AccountMint");
  game.WaitFor("SignOutButton");
  // The first player now owns the Mint account. A second guest is made on the server and put into
  // the save, and after the restart the game plays as that guest, whose attempt to bind the same
  // account must be refused.
  const std::string guest = server::MakeTestPlayer(game.GetServer(), server::TestPlayer::kReady);
  game.Set("user.guestID", guest);
  game.Restart();

  BindTo(game, "AccountMint");
  game.WaitForText("This account is already bound.");
  game.Tap("AlertPopupEX1/Confirm");
  EXPECT_EQ(game.Get("user.guestID"), guest);
  // The dot goes away once a guest is bound, so its presence shows that the refused binding
  // changed nothing.
  EXPECT_TRUE(game.IsShown("AccountTab/Dot"));

  game.Tap("RedeemCodeField");
  game.Type("POPCORN");
  game.Tap("RedeemCodeButton");
  game.WaitForText("Invalid Code");
  ExpectToastHidesNothing(game);
  EXPECT_FALSE(game.ShowsText("POPCORN"));
}

TEST(Options, OpensItsPagesAndOnlyTheLinksThatHaveAnAddress) {
  Journey game(
      DriverOptions{.settings = {.links = {{"website", "https://a.example"}, {"terms", "https://b.example"}}}});
  const TestDevice& device = TestDevice::Install();
  OpenOptions(game, "OtherTab");
  ExpectOneLook(game, {"HelpButton", "CreditsButton", "TermsButton", "PrivacyButton"});
  for (const char* page : {"HelpButton", "CreditsButton"}) {
    game.Tap(page);
    game.Tap("ClosePage");
  }
  // The help names the thorn as the story does and as the level's own help does.
  game.Tap("HelpButton");
  ExpectClosesAtTheBottom(game, "help/Frame", "ClosePage");
  EXPECT_THAT(game.TextOf("Specials/Body"),
              testing::AllOf(testing::HasSubstr("thorn"), testing::HasSubstr("Malus Pop")));
  game.Tap("ClosePage");
  game.Tap("WebsiteButton");
  game.Tap("TermsButton");
  // ElementsAre also rules out extra entries: the help and credits pages opened above must not
  // have sent the player to an address. Discord has none in the settings, so its button must be
  // missing.
  EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://a.example", "https://b.example"));
  EXPECT_FALSE(game.IsShown("DiscordButton"));

  game.Tap("PrivacyButton");
  ExpectCovered(game, {"PrivacyPanel/Frame", "PrivacyPanel/Title"}, {"Board", "Board/Title"});
  ExpectClosesAtTheBottom(game, "PrivacyPanel/Frame", "ClosePrivacyButton");
  game.Tap("DisableTargetingButton");
  game.Tap("DisableConsentAlert/Confirm");
  EXPECT_EQ(Platform::Ads().NetworkConsent(), Consent::Revoked);
  // The current choice is marked as chosen, not drawn as a disabled button.
  EXPECT_TRUE(game.IsShown("DisableTargetingButton/Chosen"));
  EXPECT_FALSE(game.IsShown("EnableTargetingButton/Chosen"));
  EXPECT_FALSE(game.IsShown("AnalyticsButton"));
  game.Tap("ClosePrivacyButton");
  // The panel is closed and opened again before the other choice is made, so consent is shown to
  // be reversible on a later visit too.
  game.Tap("PrivacyButton");
  game.Tap("EnableTargetingButton");
  EXPECT_EQ(Platform::Ads().NetworkConsent(), Consent::Granted);
  EXPECT_TRUE(game.IsShown("EnableTargetingButton/Chosen"));
}

}  // namespace
}  // namespace brisquel
