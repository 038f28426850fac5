/*
 * Sends backend requests and decides from each reply whether to deliver it, refuse it, offer a
 * retry or log in again first. A request goes from Begin through Send to Receive, and may come
 * back to Send with the same id. The token, the claims, the requests held back and those awaiting
 * a login are shared by all requests, so each path must take its request off these lists before
 * ending it.
 */
#include "core/link/ServerLink.h"

#include <random>

#include "core/account/PlayerAuthenticationManager.h"
#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/link/LateReply.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Shared.h"
#include "engine/scene/Component.h"
#include "rules/wire/Wire.h"

namespace brisquel {
namespace {

constexpr char kTryAgain[] = "Please try again or restart the game";
constexpr char kConnectionLost[] = "Connection lost, please check your internet connection and try again";
constexpr float kResendPauseSeconds = 3;

// Runs an action after a pause, whatever becomes of the scene.
class Delay final : public Component {
 public:
  static void Run(float seconds, std::function<void()> action) {
    const auto node = Node::Create("ServerLinkDelay");
    // The pause must outlive the scene that it began in, or the resend would never happen.
    node->KeepAcrossScenes();
    const auto delay = node->Add<Delay>();
    delay->StartRoutine(delay->WaitAndRun(seconds, std::move(action)));
  }

 private:
  Routine WaitAndRun(float seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    DestroyNode();
    action();
  }
};

// A second tap would send the same claim again. The server takes that for a resend and answers it with success too,
// so the game would grant the reward twice.
void BlockScreen() {
  // MainCanvas throws in a scene without a canvas and during a late reply. In both cases the
  // lookup finds nothing, and the popup is left out.
  if (Node::Find(kMainCanvasName)) GameManagerScript::ShowConnectingPopup();
}

// Not from the game's seeded draws: another launch must not repeat it.
std::string NewRequestId() {
  std::random_device entropy;
  // Padding each draw to eight hexadecimal digits keeps the two halves from running together
  // ambiguously.
  return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

void Abandon(const ApiRequest& request) {
  if (request.onAbandoned) Guarded([&] { LateReply::Deliver(request.onAbandoned); });
}

}  // namespace

void ServerLink::ShowGenericError() {
  AlertPopupManager::AlertPopup(kGenericErrorAlert, fmt::format("A generic error has occurred\n{}", kTryAgain));
}

void ServerLink::Begin(ApiRequest request) {
  GameManagerScript::LogOnFile("ENCODED API :  " + request.LoggedUrl());
  // A screen that has gone and come back may claim again what its first copy claimed.
  if (_claims.Join(request)) return BlockScreen();
  // Set once, here: retries and replays carry this id on, while a joined copy never needs one.
  request.id = NewRequestId();
  if (HoldBack(request)) return BlockScreen();
  request.jwt = _jwt;
  Send(request);
}

// A sign-in is never held back: a late reply may wait for a re-login.
bool ServerLink::HoldBack(const ApiRequest& request) {
  if (!request.showConnecting || request.form == ApiRequest::Form::SignIn || !_claims.IsOrphanOut()) return false;
  // Entered as not sent, so that copies can join it but it cannot count as an orphan itself and
  // hold back the queue that it waits in.
  _claims.Open(request, false);
  _heldBack.push_back(request);
  return true;
}

void ServerLink::SendHeldBack() {
  if (_claims.IsOrphanOut()) return;
  // The list is emptied before the loop, so a request held back meanwhile lands in a new one. The
  // token is read only now, since it may have changed during the wait.
  for (ApiRequest& request : std::exchange(_heldBack, {})) {
    request.jwt = _jwt;
    Send(request);
  }
}

void ServerLink::Send(const ApiRequest& request) {
  _claims.Open(request, true);
  Http::Get(request.ToHttp(), [this, request](const HttpResponse& response) {
    if (request.showConnecting) {
      // The popup is released before any callback runs; a callback that begins another request can
      // then put it up again.
      --_blockingRequests;
      ReleaseScreenIfIdle();
    }
    // Settled before the callbacks, so that the same claim begun from one of them gets an entry of
    // its own. A retry or a re-login enters this one again.
    const ApiRequest settled = _claims.Settle(request);
    Attempt(settled, response.error, [&] { Receive(settled, response); });
    // Comes last, because this reply may be the late one that the held back requests were waiting
    // for.
    SendHeldBack();
  });
  if (!request.showConnecting) return;
  ++_blockingRequests;
  BlockScreen();
}

void ServerLink::ReleaseScreenIfIdle() const {
  if (_blockingRequests == 0 && _heldBack.empty() && !IsReconnectionLogin()) GameManagerScript::StopConnectingPopup();
}

void ServerLink::Receive(const ApiRequest& request, const HttpResponse& response) {
  // Status 0 means that no HTTP answer came, so a retry is offered. A network error with a status
  // ends the request instead.
  if (response.isNetworkError && response.status == 0) return OfferRetry(request);
  if (response.isNetworkError) {
    Log::Error(fmt::format("FATAL ERROR : {}\nSERVER REQUEST : {}", response.error, request.LoggedUrl()));
    AlertPopupManager::AlertPopup(kFatalErrorAlert, fmt::format("Server Error: {}\n{}", response.status, kTryAgain));
    return Abandon(request);
  }
  if (response.IsHttpError()) return HandleServerError(request, response);
  if (!response.IsGood()) return Abandon(request);
  if (request.onSuccess) LateReply::Deliver(request.onSuccess, Reply(response.body));
}

void ServerLink::HandleServerError(const ApiRequest& request, const HttpResponse& response) {
  const Reply reply(response.body);
  // The code is the second part of the body. A body with one part throws here, and Attempt turns
  // that into the fatal alert.
  const std::string& code = reply[1];
  const auto log = [&](std::string_view kind) {
    Log::Error(
        fmt::format("{} : {}\nERROR CODE : {}\nSERVER REQUEST : {}", kind, response.error, code, request.LoggedUrl()));
  };

  if (code == rules::error_code::kTokenExpired) {
    log("TOKEN EXPIRED");
    // Returns without Abandon, since the request is not over. An expired sign-in or replay is
    // refused instead, which keeps logins from going round in a circle.
    if (request.form != ApiRequest::Form::SignIn && !request.isReplay) return RenewToken(request);
    Refuse(request, reply);
  } else if (code == rules::error_code::kMaintenance) {
    log("SERVER MAINTENANCE");
    Shared<MainQueue>().Post(GameManagerScript::ShowServerMaintenancePopup);
  } else if (rules::IsGenericError(code)) {
    log("GENERIC ERROR");
    Refuse(request, reply);
  }
  Abandon(request);
}

void ServerLink::Refuse(const ApiRequest& request, const Reply& reply) {
  // A failed re-login is reported by the requests that waited for it.
  if (request.form == ApiRequest::Form::SignIn && IsReconnectionLogin()) return;
  // Takes the place of the alert below. The caller still runs Abandon afterwards, so onFail comes
  // before onAbandoned.
  if (request.onFail) return LateReply::Deliver(request.onFail, reply);
  ShowGenericError();
}

void ServerLink::OfferRetry(ApiRequest request) {
  // Send has already settled the claim, so it is entered again while the player decides. It counts
  // as sent: the server may have granted it and only the reply was lost.
  _claims.Open(request, true);
  const auto resume = [this, request] { ResumeRequest(request); };
  try {
    AlertPopupManager::AlertPopup(kConnectionErrorAlert, kConnectionLost, resume);
  } catch (const std::exception&) {
    // When the alert cannot be opened there is no button to press, so the request goes out again
    // by itself after 3 seconds.
    Delay::Run(kResendPauseSeconds, resume);
  }
}

void ServerLink::ResumeRequest(ApiRequest request) {
  // The player may be away for long enough that the token truly expires again.
  request.isReplay = false;
  // The old token is kept. If a login has replaced it meanwhile, the expiry that comes back leads
  // RenewToken straight to a replay.
  Send(request);
}

void ServerLink::RenewToken(ApiRequest request) {
  // Say A and B both left with token 1, and A's expiry led to token 2. B's expiry then finds a
  // different token and is replayed without a second login.
  if (request.jwt != _jwt && !IsReconnectionLogin()) return Replay(std::move(request));
  _claims.Open(request, true);
  if (request.showConnecting) BlockScreen();
  _awaitingLogin.push_back(std::move(request));
  // Only the first request in the list starts the login; later ones wait for its outcome.
  if (_awaitingLogin.size() > 1) return;

  const auto resume = [this](const Reply& loginReply) { ResumeRequest(loginReply); };
  const auto refuseAll = [this] {
    // Shaped like a server's refusal, with the code as the second part, so that each onFail can
    // read it in the usual way.
    const Reply refusal(rules::JoinFields({"", rules::error_code::kSignInFailed}));
    for (const ApiRequest& waiting : EndReconnectionLogin()) {
      const ApiRequest settled = _claims.Settle(waiting);
      // Each request gets its own attempt, so an error in one callback does not keep the others
      // from hearing of the failure.
      Attempt(settled, "", [&] {
        Refuse(settled, refusal);
        Abandon(settled);
      });
    }
    SendHeldBack();
  };
  try {
    PlayerAuthenticationManager::LoginPlayer(ReplyCallback(kNoScreen, resume), EndCallback(kNoScreen, refuseAll));
  } catch (...) {
    // Left in the list, the request would make every later expiry wait for a login that never
    // began. The error goes on to the caller.
    EndReconnectionLogin();
    throw;
  }
}

void ServerLink::ResumeRequest(const Reply& /*loginReply*/) {
  for (ApiRequest& waiting : EndReconnectionLogin()) Replay(std::move(waiting));
}

std::vector<ApiRequest> ServerLink::EndReconnectionLogin() {
  // Emptied before the popup is released and before any replay, because a list with entries stands
  // for a login still running.
  std::vector<ApiRequest> waiting = std::exchange(_awaitingLogin, {});
  ReleaseScreenIfIdle();
  return waiting;
}

void ServerLink::Replay(ApiRequest request) {
  request.jwt = _jwt;
  // A second expiry in a row is then refused rather than answered with another login. The id stays
  // the same.
  request.isReplay = true;
  Send(request);
}

void ServerLink::Attempt(const ApiRequest& request, const std::string& transportError,
                         const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& exception) {
    // Only the engine's own Error carries a stack; other exceptions are logged by their message.
    const auto* error = dynamic_cast<const Error*>(&exception);
    const std::string trace = fmt::format("{}\n{}", exception.what(), error ? error->Stack() : "");
    Log::Error("EXCEPTION ERROR : " + transportError);
    Log::Error("Exception : " + trace);
    if (exceptionObserver) exceptionObserver(fmt::format("{}: {}", request.path, trace));
    // Runs even when onSuccess had begun and then threw, so onAbandoned must cope with work half
    // done. It comes before the alert, so the waiting caller is told even if the alert cannot
    // open.
    Abandon(request);
    AlertPopupManager::AlertPopup(kFatalErrorAlert, "Exception occurred\nPlease close and restart the game");
  }
}

}  // namespace brisquel
