/*
 * Takes a new player through permission, terms, sign-in and the first bundle download, then checks
 * what a relaunch makes of a save that is lost, damaged or left by an earlier player. The tests
 * put the Journey, its server or its files into some state, go on by taps or a relaunch, and wait
 * for the screen or notice that must follow before they compare saved values. Trouble enters in
 * three ways: Http::SetFaults loses requests, ServerOptions::intercept spoils or refuses replies,
 * and direct writes damage the stores on disk. Several tests end on the home screen with
 * RestartAndCompare, which throws if a restart changes the save.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "data/save/JsonKeys.h"
#include "data/save/SaveKeys.h"
#include "driver/Autoplay.h"
#include "driver/Journey.h"
#include "engine/base/Json.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/storage/Disk.h"
#include "journeys/CoverCheck.h"
#include "levels/adventure/LevelStart.h"
#include "server/player/Player.h"
#include "support/TestDevice.h"

namespace brisquel {
namespace {

// The parts of the sign-in sheet that an alert opened over it has to cover, both for the guest
// confirmation and for the unknown guest.
const std::initializer_list<std::string_view> kSignInSheet = {"SignInPanel/Sheet/Frame", "SignInPanel/Sheet/Title"};

// Needs the sign-in panel on screen, so on a new game the terms must be accepted first. It returns
// with DownloadPanel shown and the download not yet started; the server's player is edited only
// then, once the guest has signed in.
void SignInAsGuest(Journey& game) {
  game.Tap("GuestSignInButton");
  ExpectCovered(game, {"GuestConfirmation/Frame", "GuestConfirmation/Title"}, kSignInSheet);
  game.Tap("ConfirmGuestButton");
  game.WaitFor("DownloadPanel");
  // The prologue has journeys of its own.
  game.EditPlayer([](server::Player& player) { player.tutorialStep = server::kTutorialFinished; });
}

// Notes each bundle that arrives with its manifest, and cuts the line after so many.
void WatchBundles(std::vector<std::string>& arrived, size_t limit = SIZE_MAX) {
  // The callback holds a reference to the list, so the list must outlive the journey that makes
  // the requests.
  Http::SetFaults([&arrived, limit](const std::string& url) {
    // This test comes before the look at the url, so once the list is full, requests of other
    // kinds are lost too. With a limit of 5, the fifth manifest still passes and the next request
    // fails; the default SIZE_MAX is out of reach, which leaves a watcher that only takes notes.
    if (arrived.size() == limit) return Http::Fault::RequestLost;
    // The slash stays in the name, so ".../x.manifest" is noted as "/x.manifest". Both lists are
    // made this way and can be compared directly.
    if (url.ends_with(".manifest")) arrived.push_back(url.substr(url.rfind('/')));
    return Http::Fault::None;
  });
}

TEST(FirstRun, ResumesAnInterruptedDownloadWithTheRest) {
  std::vector<std::string> first, second;
  Journey game(PlayerKind::New);
  game.Tap("AcceptTermsButton");
  SignInAsGuest(game);
  const std::string guest = game.Get("user.guestID");

  // The watcher is set only after sign-in, so that the requests of the sign-in cannot meet the cut
  // line.
  WatchBundles(first, 5);
  game.Tap("DownloadButton");
  game.WaitForText("Assets download failed, please retry");
  EXPECT_TRUE(game.CanTap("DownloadButton"));
  EXPECT_EQ(game.Get("user.startImportDone"), "");

  game.Relaunch();
  // A watcher without a limit replaces the one that cut the line, and the second list starts
  // empty, so it holds only what is fetched after the relaunch.
  WatchBundles(second);
  game.Tap("DownloadButton");
  game.Tap("StartButton");
  game.WaitFor("MainMenu");
  // With an empty second list the loop below would pass without proving anything, so some bundles
  // must still have been left to fetch.
  EXPECT_THAT(second, testing::Not(testing::IsEmpty()));
  for (const std::string& bundle : first) EXPECT_THAT(second, testing::Not(testing::Contains(bundle)));
  EXPECT_EQ(game.Get("user.guestID"), guest);
  game.GoHome();
  game.RestartAndCompare();
}

// Damages that many archives on their way, and notes the first.
struct Damage {
  // How many archives are still to be spoilt; at 0 replies pass unchanged. With 1, a second try
  // gets a whole file; 3 is enough to use up the tries of one file.
  int left = 0;
  std::string first;

  std::string operator()(std::string_view path, const std::function<std::string()>& serve) {
    std::string reply = serve();
    if (!path.starts_with("/media/") || path.ends_with(".manifest") || left == 0) return reply;
    if (first.empty()) first = path.substr(path.rfind('/') + 1);
    --left;
    // One flipped bit in the middle leaves the length as it was, so a comparison of sizes alone
    // would not find this damage.
    reply[reply.size() / 2] ^= 1;
    return reply;
  }
};

// Each file is tried three times.
TEST(FirstRun, FetchesADamagedBundleAgainAndGivesUpOnOneThatStaysDamaged) {
  for (const int damaged : {1, 3}) {
    // Shared because the lambdas are copied into the server's options: the copies must count down
    // on one object, and the test later reads from that same object which file was hit.
    auto damage = std::make_shared<Damage>(Damage{.left = damaged});
    Journey game(DriverOptions{.player = PlayerKind::New, .prepareServer = [damage](server::ServerOptions& options) {
                                 options.intercept = [damage](auto path, auto& serve) {
                                   return (*damage)(path, serve);
                                 };
                               }});
    game.Tap("AcceptTermsButton");
    SignInAsGuest(game);
    game.Tap("DownloadButton");
    if (damaged == 3) {
      game.WaitForText("Assets download failed, please retry");
      EXPECT_TRUE(game.CanTap("DownloadButton"));
      continue;
    }
    game.WaitFor("StartButton");
    // Reaching StartButton does not prove that the spoilt copy was replaced, so the installed file
    // is compared with the published one by content.
    const auto stored = Shared<Disk>().Read(GameManagerScript::GetAssetBundlesPath() / damage->first);
    EXPECT_EQ(stored, Shared<Disk>().Read(server::ServerOptions().bundlesFolder / damage->first)) << damage->first;
  }
}

TEST(FirstRun, AsksForPermissionUntilItIsGivenAndForTheTermsUntilTheyAreAccepted) {
  Journey game(PlayerKind::New);
  TestDevice& device = TestDevice::Install();
  device.hasPermission = false;
  game.Tap("CheckPermissionButton");
  EXPECT_EQ(device.permissionRequests, 2);
  EXPECT_FALSE(game.IsShown("TermsPanel"));

  device.hasPermission = true;
  game.Tap("CheckPermissionButton");
  game.Tap("TermsLink");
  game.WaitForText("Fair play");
  game.Tap("ClosePage");
  // Opening and closing the page of terms is not consent. The relaunch below must therefore offer
  // AcceptTermsButton again, and only that tap grants it.
  EXPECT_EQ(Platform::Ads().NetworkConsent(), Consent::Unknown);

  game.Relaunch();
  game.Tap("AcceptTermsButton");
  EXPECT_EQ(Platform::Ads().NetworkConsent(), Consent::Granted);
  game.Tap("GuestSignInButton");
  game.Tap("CancelGuestButton");
  game.Tap("AccountSignInButton");
  game.Tap("CancelAccount");

  // No tap on AcceptTermsButton follows this relaunch: terms once accepted stay accepted, even
  // though both ways to sign in were cancelled.
  game.Relaunch();
  game.Tap("AccountSignInButton");
  game.Tap("AccountMint");
  game.WaitFor("DownloadPanel");
  EXPECT_EQ(game.Get("user.emailGoogle"), "mint@brisquel.local");
  EXPECT_TRUE(Platform::Games().IsInitialized());
}

TEST(FirstRun, ANewPlayerInheritsNothingFromAnEarlierSave) {
  Journey game(PlayerKind::Rich);
  const int riches = game.GetInt("currency.C01");
  AlertsNotificationManager::AddNotification(badge::kPowers, "PP1");
  // Without a guest id the next launch asks for a sign-in, while the rich player's currency, stars
  // and badge are still in the save. That is the state in which something could be inherited.
  game.Set("user.guestID", "");

  game.Relaunch();
  SignInAsGuest(game);
  game.Tap("DownloadButton");
  game.WaitFor("StartButton");
  EXPECT_LT(game.GetInt("currency.C01"), riches);
  EXPECT_EQ(game.GetInt("powers.stars.PP1"), 0);
  EXPECT_FALSE(AlertsNotificationManager::CheckNotificationGroup(badge::kPowers));
}

TEST(FirstRun, AGuestThatTheServerDoesNotKnowStartsAgainOrTakesAnAccount) {
  constexpr char kUnknown[] = "G-unknown";
  for (const bool asNewGuest : {true, false}) {
    Journey game;
    const std::string known = game.Get("user.guestID");

    // Neither a lost connection nor a server's fault says that the guest is unknown.
    game.Relaunch();
    Http::SetFaults([](const std::string& url) {
      return url.find("guestSignIn") == std::string::npos ? Http::Fault::None : Http::Fault::RequestLost;
    });
    game.WaitForText("Connection lost");
    // The id is the guest's only tie to the progress on the server, so a failure that says nothing
    // about the guest must leave it in place.
    EXPECT_EQ(game.Get("user.guestID"), known);
    game.ReplaceServer([](server::ServerOptions& options) {
      options.intercept = [](std::string_view path, const std::function<std::string()>& serve) {
        if (path.find("guestSignIn") != std::string_view::npos) throw std::runtime_error("the disk is full");
        return serve();
      };
    });
    game.Tap("AlertPopupEX1/Confirm");
    game.WaitFor("GuestSignInButton");
    EXPECT_EQ(game.Get("user.guestID"), known);

    game.ReplaceServer({});
    game.Set("user.guestID", kUnknown);
    game.Relaunch();
    ExpectCovered(game, {"UnknownGuest/Frame", "UnknownGuest/Title"}, kSignInSheet);
    game.Tap(asNewGuest ? "UnknownGuest/NewGuestButton" : "UnknownGuest/UseAccountButton");
    if (!asNewGuest) game.Tap("AccountMint");
    game.WaitFor("DownloadPanel");
    // A new guest must have an id and an account player must have none. For a new guest both sides
    // are false, for an account both are true.
    EXPECT_EQ(game.Get("user.guestID").empty(), !asNewGuest);
    // Needed beside the line above, which would also accept the unknown id left in place for a new
    // guest, since that id is not empty.
    EXPECT_NE(game.Get("user.guestID"), kUnknown);
    // The next start signs in the new way without asking.
    game.Relaunch();
    game.WaitFor("StartButton");
    EXPECT_FALSE(game.IsShown("UnknownGuest"));
  }
}

// Counts what lies in the Logs folder, which must exist or the iterator throws. Reports of earlier
// cases stay there, so callers compare counts from before and after.
size_t CountReports(const Journey& game) {
  const auto reports = std::filesystem::directory_iterator(game.DataFolder() / "Logs");
  return std::distance(begin(reports), end(reports));
}

TEST(FirstRun, AStoreLostOrDamagedComesBackFromItsBackupAndTheGameSaysSoOnce) {
  constexpr char kRestored[] = "Damaged game data was restored from a copy";
  constexpr char kReset[] = "Damaged game data had to be reset";
  Journey game;
  const std::string guest = game.Get("user.guestID");
  const struct {
    const char* file;
    bool lost;
    const char* notice;
  } cases[] = {{"Save.data", true, kRestored},
               {"Save.data", false, kRestored},
               {"Preferences.data", false, kRestored},
               // It is synced once, at the first start, and so has no backup.
               {"dialogues_en.data", false, kReset}};
  // The cases share one journey, so each starts from what the game mended in the case before.
  for (const auto& [file, lost, notice] : cases) {
    const size_t reports = CountReports(game);
    if (lost) {
      std::filesystem::remove(game.DataFolder() / file);
    } else {
      // Opening the stream empties the file, and the lone brace left in it is JSON that never
      // closes. The temporary stream is closed at the end of the statement, so the damage is on
      // disk before the relaunch.
      std::ofstream(game.DataFolder() / file) << "{";
    }
    game.Relaunch();
    game.WaitForText(notice);
    EXPECT_EQ(CountReports(game), reports + 1) << file;
    game.GoHome();
    EXPECT_EQ(game.Get("user.guestID"), guest) << file;
    EXPECT_NE(GameSaveManager::LoadDialogue("tutDial.1"), "") << file;
  }
  game.Relaunch();
  // Nothing was damaged before this relaunch, so a notice seen now would be an old one told twice.
  game.Step();
  EXPECT_FALSE(game.ShowsText(kRestored));
  game.GoHome();
  game.RestartAndCompare();
}

// Writes a value straight into a store's file, as a damaged disk might.
void Damage(const std::filesystem::path& file, std::string_view key, std::string_view value) {
  // The file must still parse here, and it is written back as sound JSON with one wrong value, so
  // the game has to find the damage in the value itself. From here on the plain name Damage means
  // this function and hides the struct above, so moving it before the struct's last use would
  // break that code.
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  Json values = Json::Parse(text.str());
  values.Set(key, value);
  std::ofstream(file) << values.Dump();
}

// What damage can do to a value, at any of its bytes. A control byte is no JSON anywhere.
constexpr char kDamagedByte = '\x01';
// The first three keep the length and the last two shorten the value: "12345" cut in half is "12",
// and its middle byte is the "3". The whole value must not be empty, or replacing its last byte
// throws std::out_of_range.
const std::pair<const char*, std::function<std::string(std::string)>> kDamages[] = {
    {"its first byte", [](std::string value) { return value.replace(0, 1, 1, kDamagedByte); }},
    {"its last byte", [](std::string value) { return value.replace(value.size() - 1, 1, 1, kDamagedByte); }},
    {"a middle byte", [](std::string value) { return value.replace(value.size() / 2, 1, 1, kDamagedByte); }},
    {"cut in half", [](std::string value) { return value.substr(0, value.size() / 2); }},
    {"emptied", [](const std::string&) { return std::string(); }},
};
// A static table, a player's table of each kind, what a level changes, and the numbers and the date that every start
// reads.
constexpr std::string_view kKeys[] = {"info.currency",      "player.avatars",    "dailytask",
                                      "status.decorations", "versions.currency", "versions.player_currency",
                                      keys::kNextDateChange};

// A number cut short may still be a number, and an emptied date is the absent date that the game writes: nothing can
// tell either from a whole value.
bool ReadsAsWhole(std::string_view key, const std::string& damaged) {
  // Half of an object or array lacks its closing bracket and an emptied one is no JSON, so damage
  // to these keys can be told and none of it is skipped.
  if (keys::HoldsJson(key)) return false;
  if (key == keys::kNextDateChange) return damaged.empty() || TryParseDate(damaged);
  return TryParseInt(damaged).has_value();
}

// What the opening mends is told on the first screen. A number is found damaged only as it is read, and the versions
// are read when the title screen is tapped.
void WaitForNotice(Journey& game, std::string_view key, std::string_view notice) {
  if (!keys::HoldsJson(key)) game.Tap("StartButton");
  game.WaitForText(notice);
}

TEST(FirstRun, ADamagedValueInASoundSaveComesFromTheBackupOrIsImportedAgain) {
  Journey game;
  const auto save = game.DataFolder() / "Save.data";
  const auto backup = game.DataFolder() / "Save.data.bak";
  std::map<std::string_view, std::string> whole;
  // Taken before the first damage; both loops below use these values as the source of the damage
  // and as the expected result.
  for (const std::string_view key : kKeys) whole[key] = game.Get(key);

  for (const auto& [damage, apply] : kDamages) {
    for (const std::string_view key : kKeys) {
      const std::string damaged = apply(whole[key]);
      if (ReadsAsWhole(key, damaged)) continue;
      SCOPED_TRACE(fmt::format("{}, {}", key, damage));
      // Only the save is damaged here. The backup stays whole, which is why the notice must speak
      // of a copy.
      Damage(save, key, damaged);
      game.Relaunch();
      WaitForNotice(game, key, "Damaged game data was restored from a copy");
      game.GoHome();
      EXPECT_EQ(game.Get(key), whole[key]);
    }
  }

  for (size_t row = 0; const std::string_view key : kKeys) {
    // Gives each key one damage in turn: with seven keys and five damages, the sixth key starts
    // again at the first. ReadsAsWhole is not asked here, so the order of both lists matters: "cut
    // in half" falls on status.decorations and "emptied" on versions.currency. If a number were
    // cut in half instead, it might still read as whole, and the notice would not come.
    const auto& [damage, apply] = kDamages[row++ % std::size(kDamages)];
    SCOPED_TRACE(fmt::format("{}, {}, in the backup too", key, damage));
    for (const auto& file : {save, backup}) Damage(file, key, apply(whole[key]));
    game.Relaunch();
    WaitForNotice(game, key, "Damaged game data had to be reset");
    game.GoHome();
    EXPECT_EQ(game.Get(key), whole[key]);
    std::stringstream backedUp;
    backedUp << std::ifstream(backup).rdbuf();
    // The backup is read from disk, past the game, because a mended save beside a damaged backup
    // would have nothing to fall back on the next time.
    EXPECT_EQ(Json::Parse(backedUp.str())[key].Text(), whole[key]);
  }
  game.Tap("ShopButton");
  game.WaitFor("ShopMenu");
  game.RestartAndCompare();
}

// So that the opening can check each of them whatever its first byte. The pops of the level under way are written
// anew before each level.
TEST(FirstRun, TheSaveKnowsEveryKeyThatHoldsJson) {
  Journey game(PlayerKind::Rich);
  // A rich player and a level played to its end put more keys into the save than a fresh start
  // would, so the check below covers more of them.
  StartLevel(game, {1, 0, 1});
  Autoplay(game);
  game.Restart();
  for (const std::string& key : GameSaveManager::Keys()) {
    if (key == keys::kLevelPops) continue;
    const auto json = Json::TryParse(game.Get(key));
    // The equality works both ways: it fails for a listed key that holds no object or array, and
    // for an unlisted key that holds one. A bare number is valid JSON too, so parsing alone would
    // not tell the kinds apart.
    EXPECT_EQ(keys::HoldsJson(key), json && (json->IsObject() || json->IsArray())) << key;
  }
}

}  // namespace
}  // namespace brisquel
