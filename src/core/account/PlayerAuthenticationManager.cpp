#include "core/account/PlayerAuthenticationManager.h"

#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

struct SignInState {
  Handle<Node> signInPanel;
  Handle<Node> guestConfirmation;
  ReplyCallback playerLoginCallback;
  std::function<void()> onFailed;
  bool firstSignIn = true;
  // A refused guest id stays stored while the player goes on with an account; a re-login must not go back to it.
  bool usesAccount = false;
};

SignInState& State() {
  return Shared<SignInState>();
}

void SetShown(const Handle<Node>& node, bool shown) {
  if (node) node->SetShown(shown);
}

std::string GuestId() {
  return GameSaveManager::LoadValueFromFile(PlayerAuthenticationManager::kGuestIdKey, "");
}

}  // namespace

void PlayerAuthenticationManager::LoginPlayer(ReplyCallback callback, std::function<void()> onFailed) {
  State().playerLoginCallback = std::move(callback);
  State().onFailed = std::move(onFailed);
  if (!GuestId().empty() && !State().usesAccount) return GuestSignIn();
  Platform::Accounts().SignInSilently(OnAuthenticationFinished);
}

void PlayerAuthenticationManager::SetSignInPanel(Handle<Node> panel, Handle<Node> guestConfirmation) {
  State().signInPanel = std::move(panel);
  State().guestConfirmation = std::move(guestConfirmation);
}

void PlayerAuthenticationManager::ExplicitSignIn() {
  Platform::Accounts().SignIn(OnAuthenticationFinished);
}
void PlayerAuthenticationManager::ShowGuestSignInAlert() {
  SetShown(State().guestConfirmation, true);
}
void PlayerAuthenticationManager::CancelGuestSignIn() {
  SetShown(State().guestConfirmation, false);
}

void PlayerAuthenticationManager::GuestSignIn() {
  SetShown(State().guestConfirmation, false);
  SetShown(State().signInPanel, false);
  State().usesAccount = false;
  NetworkManager::UserGuestSignIn(GuestId(), PlayerSigninCallback, OnLoginFail);
}

bool PlayerAuthenticationManager::CheckAuthentication(const SignInResult& result) {
  const auto log = [](const std::string& line) { GameManagerScript::LogOnFile("Authentication Manager: " + line); };
  if (result.status == SignInResult::Status::Canceled) log("authentication task canceled");
  if (result.status == SignInResult::Status::Faulted) {
    log(result.error.empty() ? "Unexpected Exception" : result.error);
    log("authentication task faulted");
  }
  return result.status == SignInResult::Status::Succeeded;
}

void PlayerAuthenticationManager::OnAuthenticationFinished(const SignInResult& result) {
  if (!CheckAuthentication(result)) return OnLoginFail();
  SetShown(State().signInPanel, false);
  State().usesAccount = true;
  if (State().firstSignIn) GameSaveManager::SaveKeyToFileAndSync(kEmailKey, result.email);
  NetworkManager::UserSignIn(result.idToken, PlayerSigninCallback, OnLoginFail);
}

void PlayerAuthenticationManager::OnLoginFail() {
  if (State().firstSignIn) SetShown(State().signInPanel, true);
  if (const auto onFailed = State().onFailed) onFailed();
}

void PlayerAuthenticationManager::PlayerSigninCallback(const Reply& reply) {
  NetworkManager::SaveJwt(reply[1]);
  State().firstSignIn = false;
  State().onFailed = {};
  if (const auto callback = std::exchange(State().playerLoginCallback, {})) callback(reply);
}

}  // namespace brisquel
