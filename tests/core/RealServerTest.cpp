/*
 * Runs the client's core against a real server in the same process, with both on the test's clock.
 * The fixture starts the server once and boots the client over the same data folder, again on each
 * Restart. Callbacks append to _outcomes as replies arrive, and the tests compare that list with
 * the alerts and popups on screen. Moving _now past the token's lifetime is how a test forces a
 * re-login.
 */
#include "core/CoreTest.h"
#include "core/account/PlayerAuthenticationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/desktop/LocalIssuer.h"
#include "server/Server.h"
#include "support/TestServerOptions.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr char kAnyRequest[] = "/api/status/setPlayerDateChange.php?pValue=";
constexpr char kConnecting[] = "ConnectingPopup(Clone)";
// Two hours, 7200 in the seconds that _now counts.
constexpr int kPastTokenLifetime = 2 * 3600;

class RealServerTest : public CoreTest {
 protected:
  RealServerTest() {
    auto options = TestServerOptions(_folder.Path() / "server");
    options.clock = [this] { return _now.load(); };
    // The server checks sign-ins with the key of an issuer over the client's own data folder, and
    // expects the client id that Boot puts in the settings.
    options.issuerPublicKeyPem = LocalIssuer(_folder.Path()).PublicKeyPem();
    options.audience = kClientId;
    _server.emplace(options);
    Restart();
  }

  // The server keeps running and so still knows its players. The panel and the fault hook are set
  // again, since Boot has replaced the engine.
  void Restart() {
    const auto& link = _server->Settings();
    Boot({link.backendUrl, link.mediaUrl, link.cipherKey, link.pinnedKey});
    _panel = Node::Create("SignInPanel");
    _panel->Hide();
    PlayerAuthenticationManager::SetSignInPanel(_panel, {}, {});
    Http::SetFaults([this](const std::string& url) {
      // The hook injects no fault and only counts: the comparison adds 1 for a sign-in URL and 0
      // for another.
      _signInsSent += url.find("/api/user/") != std::string::npos;
      return Http::Fault::None;
    });
  }

  // As the start-up does.
  void Login() {
    PlayerAuthenticationManager::LoginPlayer(ReplyCallback(kNoScreen, [this](const Reply& reply) {
      _outcomes.push_back(reply[2] == "Y" ? "new player" : "known player");
      // A reply of four fields carries a guest id, which is saved so that the next login needs no
      // tap on the panel.
      if (reply.Size() == 4) GameSaveManager::SaveKeyToFileAndSync("user.guestID", reply[3]);
    }));
    Step(3);
  }
  void LoginAsGuest() {
    Login();
    PlayerAuthenticationManager::GuestSignIn();
    Step(3);
  }
  void Send(const std::string& name) {
    // The name is captured by value, as the reply comes after Send has returned.
    NetworkManager::ServerRequest(kAnyRequest, {},
                                  ReplyCallback(kNoScreen, [=, this](const Reply&) { _outcomes.push_back(name); }));
  }
  void AwaitReplies() {
    while (!Http::IsIdle()) Step();
  }
  // Empties the list, so that a later check sees only what came since.
  std::vector<std::string> TakeOutcomes() { return std::exchange(_outcomes, {}); }

  std::optional<server::Server> _server;
  Handle<Node> _panel;
  std::vector<std::string> _outcomes;
  int _signInsSent = 0;
};

TEST_F(RealServerTest, AGuestIsCreatedAndSignsInAgain) {
  Login();
  EXPECT_TRUE(_panel->IsShown());
  PlayerAuthenticationManager::GuestSignIn();
  EXPECT_TRUE(Node::Find(kConnecting));
  Step();
  EXPECT_FALSE(Node::Find(kConnecting));
  EXPECT_FALSE(_panel->IsShown());

  Restart();
  // No GuestSignIn follows this time: the id saved before the restart is enough, and the server
  // answers as to a known player.
  Login();
  Send("answered");
  Step();
  EXPECT_THAT(_outcomes, ElementsAre("new player", "known player", "answered"));
}

TEST_F(RealServerTest, AChosenAccountSignsInSilentlyUntilItSignsOut) {
  Login();
  PlayerAuthenticationManager::ExplicitSignIn();
  Tap("CancelAccount");
  EXPECT_TRUE(_panel->IsShown());
  PlayerAuthenticationManager::ExplicitSignIn();
  Tap("AccountMint");
  EXPECT_EQ(GameSaveManager::LoadValueFromFile("user.emailGoogle"), "mint@brisquel.local");

  Restart();
  Login();
  // The token has expired, so "replayed" arrives only if the chosen account signs in again without
  // the panel.
  _now += kPastTokenLifetime;
  Send("replayed");
  Step(3);
  EXPECT_THAT(TakeOutcomes(), ElementsAre("new player", "known player", "replayed"));

  // With the account signed out, the same expiry cannot be mended: the request ends in an alert
  // and its callback does not run.
  Platform::Accounts().SignOut();
  _now += kPastTokenLifetime;
  Send("refused");
  Step(3);
  EXPECT_THAT(_outcomes, IsEmpty());
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("A generic error")));
  EXPECT_FALSE(Node::Find(kConnecting));
  EXPECT_FALSE(_panel->IsShown());
}

TEST_F(RealServerTest, ARefusedSignInRemovesThePopupAndBringsThePanelBack) {
  // Sign-ins now carry a client id other than the audience that the server was given, so it
  // refuses them.
  Platform::Accounts().Configure("another-game");
  Login();
  PlayerAuthenticationManager::ExplicitSignIn();
  Tap("AccountButter");
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("A generic error")));
  EXPECT_FALSE(Node::Find(kConnecting));
  EXPECT_TRUE(_panel->IsShown());
}

TEST_F(RealServerTest, TwoRequestsWithAnExpiredTokenShareOneReLogin) {
  LoginAsGuest();
  for (const auto pace : {Http::Pace::Lockstep, Http::Pace::Free}) {
    Http::SetPace(pace);
    TakeOutcomes();
    // Leaves out the sign-ins sent before, so that 1 below means that both requests waited for the
    // same one.
    _signInsSent = 0;
    _now += kPastTokenLifetime;
    Send("first");
    Send("second");
    AwaitReplies();
    // Under the free pace the two replies may come in either order.
    EXPECT_THAT(_outcomes, UnorderedElementsAre("first", "second"));
    EXPECT_EQ(_signInsSent, 1);
    EXPECT_THAT(Alerts(), IsEmpty());
  }
}

TEST_F(RealServerTest, AFailedReLoginEndsItsRequestsAndTheNextMayTryAgain) {
  LoginAsGuest();
  TakeOutcomes();
  const std::string guestId = GameSaveManager::LoadValueFromFile("user.guestID");
  // An id that the server does not know makes the re-login fail. "dropped" has no failure callback
  // and ends in the alert, while the second request has one and notes "failed".
  GameSaveManager::SaveKeyToFile("user.guestID", "nobody");
  _now += kPastTokenLifetime;
  Send("dropped");
  NetworkManager::ServerRequest(kAnyRequest, {}, {},
                                ReplyCallback(kNoScreen, [this](const Reply&) { _outcomes.push_back("failed"); }));
  Step();
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("A generic error")));

  GameSaveManager::SaveKeyToFile("user.guestID", guestId);
  // The clock has not gone back, so this request needs a re-login too. It would hang if the failed
  // one still counted as under way.
  Send("answered");
  Step();
  EXPECT_THAT(_outcomes, ElementsAre("failed", "answered"));
}

TEST_F(RealServerTest, EachRetryButtonCompletesItsOwnRequestOnce) {
  LoginAsGuest();
  TakeOutcomes();
  _server->Stop();
  Send("first");
  Send("second");
  // The server is still down, so this retry fails and its alert comes back: two alerts stand, as
  // before.
  Tap("AlertPopupEX1/Confirm");
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("Connection lost"), StartsWith("Connection lost")));

  _server->Start();
  Tap("AlertPopupEX1/Confirm");
  // One tap completes one request, and the other keeps waiting for its own button.
  EXPECT_THAT(_outcomes, ElementsAre("second"));
  Tap("AlertPopupEX1/Confirm");
  EXPECT_THAT(_outcomes, ElementsAre("second", "first"));
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(RealServerTest, TheScreenTakesNoTapUntilAResentRequestIsAnswered) {
  Login();
  PlayerAuthenticationManager::ExplicitSignIn();
  Tap("AccountMint");
  TakeOutcomes();
  _server->Stop();
  Send("claimed");
  Step(2);
  _server->Start();
  _now += kPastTokenLifetime;

  // The resend is told that its token has expired, waits for the account's sign-in, and is replayed.
  Http::SetPace(Http::Pace::Held);
  // Held back while Tap steps its four frames, so that the loop below can watch the whole exchange
  // from its start.
  Tap("AlertPopupEX1/Confirm");
  Http::SetPace(Http::Pace::Free);
  while (_outcomes.empty()) {
    // Checked in each frame, as a popup that went away between the expired reply, the sign-in and
    // the replay would let a tap through.
    ASSERT_TRUE(Node::Find(kConnecting));
    ASSERT_THAT(Alerts(), IsEmpty());
    Step();
  }
  Step();
  EXPECT_FALSE(Node::Find(kConnecting));
}

TEST_F(RealServerTest, MaintenanceShowsItsPopup) {
  LoginAsGuest();
  TakeOutcomes();
  _server->SetMaintenance(true);
  Send("dropped");
  Step(2);
  EXPECT_TRUE(Node::Find("ServerOffAlert(Clone)"));
  EXPECT_THAT(_outcomes, IsEmpty());
}

TEST_F(RealServerTest, ABundleThatWasMissingWorksOnceDownloadedAndUnloadsWithItsScene) {
  const auto download = [this](std::string_view name) {
    std::optional<bool> good;
    Http::Get(NetworkManager::StartAssetBundleDownload(name).value(),
              [&good](const HttpResponse& response) { good = response.IsGood(); });
    Step();
    // Throws if no reply came within the one step, so a missing reply is not taken for a failed
    // download.
    return good.value();
  };
  EXPECT_THROW(AssetBundlesManager::GetSprite("generic_ui_currency", "C01"), Error);
  EXPECT_FALSE(download("no_such_bundle"));
  // A failed download must leave nothing behind under the bundle's name.
  EXPECT_FALSE(exists(_folder.Path() / "AssetBundles/no_such_bundle"));
  EXPECT_TRUE(download("generic_ui_currency"));
  EXPECT_TRUE(download("generic_ui_currency.manifest"));
  EXPECT_TRUE(AssetBundlesManager::GetSprite("generic_ui_currency", "C01"));

  GameManagerScript::LoadScene("NoCanvas");
  Step();
  EXPECT_TRUE(Node::Find("LoadingScreen(Clone)"));
  while (Scenes::IsLoading()) Step();
  EXPECT_EQ(Scenes::Current(), "NoCanvas");
  EXPECT_FALSE(Assets::IsLoaded("generic_ui_currency"));

  // Names that are empty, climb out of the folder, hold a separator or a query mark, or belong to
  // another file get no URL at all.
  for (const char* name : {"", "..", "../Save.data", "a/b", "/etc", "ab_versions.data", ".manifest", "a?b"}) {
    EXPECT_FALSE(NetworkManager::StartAssetBundleDownload(name)) << name;
  }
}

}  // namespace
}  // namespace brisquel
