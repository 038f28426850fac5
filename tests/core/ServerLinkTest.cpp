/*
 * Checks the client's end of the wire against an HTTPS listener that runs inside the test and
 * plays back scripted replies. Answer notes the payload and the id of each request and takes the
 * next reply from the script, and the tests compare these notes with the callbacks, alerts and
 * saved values that result. Http's pace, holds and faults decide when a request or reply gets
 * through, which lets a test close a screen while its request is out.
 */
#include <deque>
#include <mutex>
#include <set>

#include "core/CoreTest.h"
#include "core/alerts/AlertPopupManager.h"
#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "rules/wire/AESManager.h"
#include "server/auth/Certificate.h"
#include "server/auth/Secrets.h"
#include "server/http/Listener.h"
#include "support/TestServerOptions.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kPath[] = "/api/any/thing.php?pValue=";
constexpr char kKey[] = "0123456789abcdef";
// This reply makes the client sign in again and replay its request. The second field of kSignedIn
// is the token that the replay then carries.
const server::Response kExpired{400, "no#@#003"};
const server::Response kSignedIn{200, "ok#@#new-jwt#@#N"};

// Against a backend that gives the replies it was told to, so that the wire can be checked.
class ServerLinkTest : public CoreTest {
 protected:
  ServerLinkTest() {
    // The members are built before this body runs, so the listener already has its port and the
    // certificate its pin.
    Boot({.backendUrl = fmt::format("https://127.0.0.1:{}", _backend.Port()),
          .cipherKey = kKey,
          .pinnedKey = _certificate.Pin()});
    NetworkManager::SaveJwt("jwt");
    GameSaveManager::SaveKeyToFile("user.guestID", "guest");
  }

  server::Response Answer(std::string_view payload, std::string_view requestId) {
    const std::scoped_lock lock(_mutex);
    _payloads.emplace_back(payload);
    _requestIds.emplace_back(requestId);
    // With the script used up, a default reply is given, so tests that look only at what was sent
    // need no script.
    if (_script.empty()) return {};
    const server::Response next = _script.front();
    _script.pop_front();
    return next;
  }
  std::string Enciphered(std::string_view text) const { return rules::AESManager(kKey).Encrypt(text); }
  ReplyCallback Note(const std::string& kind) {
    // Notes the third field: a reply of a, nothing and c is noted by "success" as "success c".
    return {kNoScreen, [=, this](const Reply& reply) { _calls.push_back(kind + " " + reply[2]); }};
  }

  std::mutex _mutex;
  std::deque<server::Response> _script;
  std::vector<std::string> _payloads;
  std::vector<std::string> _requestIds;
  std::vector<std::string> _calls;
  server::Certificate _certificate{server::LoadSecrets(TestServerOptions({}).secretsFolder).certificatePem};
  // Port 0 lets the system pick a free one. Declared after the certificate, whose address it
  // takes, and last of all, so that it is destroyed before the script, the notes and the lock that
  // its callback uses.
  server::Listener _backend{"127.0.0.1", 0, &_certificate,
                            [this](auto, auto payload, auto requestId, auto...) { return Answer(payload, requestId); }};
};

TEST_F(ServerLinkTest, SendsEachFormAndLogsNoPayload) {
  std::vector<std::string> lines, urls;
  Log::Listen([&](const LogEntry& entry) { lines.push_back(entry.message); });
  Http::SetFaults([&](const std::string& url) {
    urls.push_back(url);
    return Http::Fault::None;
  });
  // The fourth request is told that its token has expired, and the fifth reply answers the sign-in
  // that follows. The replay finds the script empty.
  _script = {{}, {}, {}, kExpired, kSignedIn};
  NetworkManager::ServerRequest(kPath, {}, {});
  NetworkManager::ServerRequest(kPath, {"é", -3, Json::Array({1})}, {});
  NetworkManager::ImportTable(kPath, "", {}, false);
  NetworkManager::ServerRequestUTF8(kPath, "Zoé + 1&", {});
  Step();
  // Four calls make six payloads, with the sign-in and the replay. In the enciphered form "é"
  // becomes "?", while the UTF-8 form puts its text unenciphered after "%#%". An empty table still
  // adds its separator.
  EXPECT_THAT(_payloads, ElementsAre(Enciphered("jwt"), Enciphered("jwt#@#?#@#-3#@#[1]"), Enciphered("jwt#@#"),
                                     Enciphered("jwt") + "%#%Zoé + 1&", Enciphered("guest#@#Y"),
                                     Enciphered("new-jwt") + "%#%Zoé + 1&"));
  EXPECT_THAT(lines, testing::AllOf(testing::SizeIs(6), testing::Each(testing::EndsWith("?pValue="))));
  // The request's id travels beside the URL, which ends with the payload. A replay after the re-login keeps it.
  ASSERT_EQ(urls.size(), _payloads.size());
  for (size_t i = 0; i < urls.size(); ++i) {
    EXPECT_THAT(urls[i], testing::EndsWith("?pValue=" + UrlEncode(_payloads[i])));
  }
  ASSERT_EQ(_requestIds.size(), 6);
  // Six requests but five different ids, since the replay shares that of the request it repeats.
  EXPECT_EQ(_requestIds[5], _requestIds[3]);
  EXPECT_THAT(std::set(_requestIds.begin(), _requestIds.end()),
              testing::AllOf(testing::SizeIs(5), testing::Not(testing::Contains(""))));
}

TEST_F(ServerLinkTest, EachKindOfReplyHasItsOutcome) {
  // The outcome joins what the callbacks noted and the first line of each alert; an empty one
  // means that neither came. The first reply is trimmed and split into "a", "" and "c". The second
  // has two fields, so reading its third raises an exception. In the last two the re-login does
  // not help: either the replay is told again that its token has expired, or the sign-in itself is
  // refused.
  const struct {
    std::deque<server::Response> replies;
    bool hasFailureCallback;
    std::string outcome;
  } cases[] = {
      {{{200, " \na#@##@#c\r\n"}}, false, "success c"},
      {{{200, "too#@#short"}}, false, "Exception occurred"},
      {{{201, "a#@#b#@#c"}}, false, ""},
      {{{400, "no#@#002"}}, false, "A generic error has occurred"},
      {{{500, "no#@#006#@#why"}}, true, "failure why"},
      {{{400, "no#@#099"}}, true, ""},
      {{{404, "Not found"}}, true, "Exception occurred"},
      {{kExpired, kSignedIn, kExpired}, false, "A generic error has occurred"},
      {{kExpired, kExpired}, false, "A generic error has occurred"},
  };
  for (const auto& [replies, hasFailureCallback, outcome] : cases) {
    _script = replies;
    // A case with a re-login leaves its new token behind, so each case starts from the old one.
    NetworkManager::SaveJwt("jwt");
    NetworkManager::ServerRequest(kPath, {}, Note("success"), hasFailureCallback ? Note("failure") : ReplyCallback());
    Step();
    for (const std::string& alert : Alerts()) {
      _calls.push_back(alert.substr(0, alert.find('\n')));
      // Closes the alert, or the next case would count it as its own.
      Tap("AlertPopupEX1/Confirm");
    }
    EXPECT_EQ(fmt::format("{}", fmt::join(std::exchange(_calls, {}), ", ")), outcome) << replies.front().body;
    EXPECT_FALSE(Node::Find("ConnectingPopup(Clone)"));
  }
}

TEST_F(ServerLinkTest, AServerWithAnotherKeyIsSentNothingEvenOnAKeptConnection) {
  const std::string pin = std::exchange(Shared<Settings>().pinnedKey, "00");
  NetworkManager::ServerRequest(kPath, {"new connection"}, {});
  // Restored before any frame is stepped, yet the first request still fails: the pin that counts
  // is the one set when the request was made.
  Shared<Settings>().pinnedKey = pin;
  NetworkManager::ServerRequest(kPath, {"trusted"}, {});
  // Pins are compared as exact text, so lower case no longer matches. A check made only on
  // connecting would let this request out on the connection that the one before may have left
  // open.
  Shared<Settings>().pinnedKey = ToLower(pin);
  NetworkManager::ServerRequest(kPath, {"kept connection"}, {});
  Step();
  EXPECT_THAT(_payloads, ElementsAre(Enciphered("jwt#@#trusted")));
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("Connection lost"), StartsWith("Connection lost")));
}

TEST_F(ServerLinkTest, WithNowhereToShowTheAlertItResendsAfterAPause) {
  LoadScene("NoCanvas");
  Step();
  // The server receives the request but the client never sees the answer, so the resend reaches
  // the server as a second payload. Its id is the same, which marks it as a repeat.
  Http::SetFaults([](const std::string&) { return Http::Fault::ReplyLost; });
  NetworkManager::ImportTable(kPath, "table", {}, false);
  // Long enough for one resend, and too short for another.
  RunFor(4);
  EXPECT_THAT(_payloads, ElementsAre(Enciphered("jwt#@#table"), Enciphered("jwt#@#table")));
  ASSERT_EQ(_requestIds.size(), 2);
  EXPECT_EQ(_requestIds[0], _requestIds[1]);
}

// Keeps a count of the server's answers in the save, and shows the last on its label or in a text alert.
class Asker final : public Component {
 public:
  static constexpr char kAnswersKey[] = "test.answers";

  void Ask(bool inAlert, bool showConnecting = true) {
    // The label hangs under the asker's own node, so it goes when the panel is destroyed.
    _label = Node::Create("Label", GetNode())->Add<Text>();
    NetworkManager::ServerRequest(kPath, {}, Bind(this, &Asker::Answered, inAlert), {}, showConnecting);
  }

 private:
  void Answered(bool inAlert, const Reply& reply) const {
    // Counted before anything is drawn, since the count must be kept even when the screen has
    // gone.
    GameSaveManager::AddToKey(kAnswersKey, 1);
    if (inAlert) return AlertPopupManager::ShowActiveTextAlert(reply[0]);
    _label->SetText(reply[0]);
  }

  Handle<Text> _label;
};

TEST_F(ServerLinkTest, AReplyWhoseScreenHasGoneKeepsTheSaveAndDrawsNothing) {
  const auto closePanel = [](const Handle<Node>& panel) { panel->Destroy(); };
  const auto changeScene = [this](const Handle<Node>&) { LoadScene("Blank"); };
  const struct {
    std::function<void(const Handle<Node>&)> close;
    bool inAlert;
  } cases[] = {{closePanel, false}, {closePanel, true}, {changeScene, false}, {changeScene, true}};
  int answers = 0;
  for (const auto& [close, inAlert] : cases) {
    _script = {{200, "answered"}};
    const auto panel = Node::Create("Panel", MainCanvas());
    // Keeps the reply back until the panel or the scene has gone.
    Http::SetPace(Http::Pace::Held);
    panel->Add<Asker>()->Ask(inAlert);
    Step();
    close(panel);
    Step();
    Http::SetPace(Http::Pace::Lockstep);
    RunFor(1);
    EXPECT_EQ(_payloads.size(), ++answers);
    std::vector<std::string> shown;
    for (const auto& child : MainCanvas()->Children()) shown.push_back(child->Name());
    // The sky alone is left on the canvas: no panel, alert or connecting popup.
    EXPECT_THAT(shown, ElementsAre("Sky"));
  }
  // Restarts on the same folder, so the count of 4, one for each case, must come from the disk and
  // not from memory.
  Boot();
  EXPECT_EQ(GameSaveManager::LoadValueFromFile(Asker::kAnswersKey, 0), answers);
}

// A panel closed while its claim is out, and opened again: another claim of the copy waits for the first's reply,
// which may change what it asks, and the copy's same claim joins the first, whose one reply is counted once and shown
// on the copy.
TEST_F(ServerLinkTest, AClaimMadeAgainFromTheNextCopyOfItsScreenIsSentAndCountedOnce) {
  _script = {{200, "answered"}, {200, "other"}};
  const std::string claimUrl = UrlEncode(Enciphered("jwt"));
  // Holds only the asker's claim, whose payload is the bare token. The other claim has a payload
  // of its own, so nothing but the wait for the first keeps it back.
  Http::SetHolds([&](const std::string& url) { return url.ends_with(claimUrl); });
  const auto first = Node::Create("Panel", MainCanvas());
  first->Add<Asker>()->Ask(false);
  Step();
  first->Destroy();
  Step();
  const auto again = Node::Create("Panel", MainCanvas());
  NetworkManager::ServerRequest(kPath, {"other"}, {});
  again->Add<Asker>()->Ask(false);
  RunFor(1);
  // A whole second has passed and neither claim has reached the server, while the popup still
  // covers the screen.
  EXPECT_THAT(_payloads, IsEmpty());
  EXPECT_TRUE(Node::Find("ConnectingPopup(Clone)"));

  Http::SetHolds({});
  RunFor(1);
  // Three requests make two payloads, as the copy's claim has joined the first. The other claim
  // goes out after it.
  EXPECT_THAT(_payloads, ElementsAre(Enciphered("jwt"), Enciphered("jwt#@#other")));
  EXPECT_EQ(GameSaveManager::LoadValueFromFile(Asker::kAnswersKey, 0), 1);
  EXPECT_EQ(again->Children().front()->Get<Text>()->GetText(), "answered");
  EXPECT_FALSE(Node::Find("ConnectingPopup(Clone)"));
}

// Only a request behind the connecting popup is a claim: one without it goes again from the next copy of its screen.
TEST_F(ServerLinkTest, ARequestWithoutTheConnectingPopupGoesAgainFromTheNextCopy) {
  // Two replies, as both copies are expected to send.
  _script = {{200, "answered"}, {200, "again"}};
  Http::SetPace(Http::Pace::Held);
  const auto first = Node::Create("Panel", MainCanvas());
  first->Add<Asker>()->Ask(false, false);
  Step();
  first->Destroy();
  Step();
  const auto again = Node::Create("Panel", MainCanvas());
  again->Add<Asker>()->Ask(false, false);
  Http::SetPace(Http::Pace::Lockstep);
  RunFor(1);
  EXPECT_EQ(_payloads.size(), 2);
  // Both answers are counted, that of the destroyed panel too.
  EXPECT_EQ(GameSaveManager::LoadValueFromFile(Asker::kAnswersKey, 0), 2);
}

}  // namespace
}  // namespace brisquel
