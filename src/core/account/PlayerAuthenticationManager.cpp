#include "core/account/PlayerAuthenticationManager.h"

#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

struct SignInState {
  Handle<Node> _signInPanel;
  Handle<Node> _guestConfirmation;
  ReplyCallback _playerLoginCallback;
  std::function<void()> _onFailed;
  bool _firstSignIn = true;
  // A refused guest id stays stored while the player goes on with an account; a re-login must not go back to it.
  bool _usesAccount = false;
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
  State()._playerLoginCallback = std::move(callback);
  State()._onFailed = std::move(onFailed);
  if (!GuestId().empty() && !State()._usesAccount) return GuestSignIn();
  Platform::Accounts().SignInSilently(OnAuthenticationFinished);
}

void PlayerAuthenticationManager::SetSignInPanel(Handle<Node> panel, Handle<Node> guestConfirmation) {
  State()._signInPanel = std::move(panel);
  State()._guestConfirmation = std::move(guestConfirmation);
}

void PlayerAuthenticationManager::ExplicitSignIn() {
  Platform::Accounts().SignIn(OnAuthenticationFinished);
}
void PlayerAuthenticationManager::ShowGuestSignInAlert() {
  SetShown(State()._guestConfirmation, true);
}
void PlayerAuthenticationManager::CancelGuestSignIn() {
  SetShown(State()._guestConfirmation, false);
}

void PlayerAuthenticationManager::GuestSignIn() {
  SetShown(State()._guestConfirmation, false);
  SetShown(State()._signInPanel, false);
  State()._usesAccount = false;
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
  OnLoginSuccess(result.email);
  NetworkManager::UserSignIn(result.idToken, PlayerSigninCallback, OnLoginFail);
}

// The e-mail is kept from the run's first sign-in only.
void PlayerAuthenticationManager::OnLoginSuccess(const std::string& email) {
  SetShown(State()._signInPanel, false);
  State()._usesAccount = true;
  if (State()._firstSignIn) GameSaveManager::SaveKeyToFileAndSync(kEmailKey, email);
}

void PlayerAuthenticationManager::OnLoginFail() {
  if (State()._firstSignIn) SetShown(State()._signInPanel, true);
  if (const auto onFailed = State()._onFailed) onFailed();
}

void PlayerAuthenticationManager::PlayerSigninCallback(const Reply& reply) {
  NetworkManager::SaveJwt(reply[1]);
  State()._firstSignIn = false;
  State()._onFailed = {};
  if (const auto callback = std::exchange(State()._playerLoginCallback, {})) callback(reply);
}

}  // namespace brisquel
