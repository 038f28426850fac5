#include "core/account/PlayerAuthenticationManager.h"

#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "platform/Platform.h"
#include "rules/wire/Wire.h"

namespace brisquel {
namespace {

struct SignInState {
  Handle<Node> _signInPanel;
  Handle<Node> _guestConfirmation;
  Handle<Node> _unknownGuest;
  ReplyCallback _playerLoginCallback;
  EndCallback _onFailed;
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

void PlayerAuthenticationManager::LoginPlayer(ReplyCallback callback, EndCallback onFailed) {
  State()._playerLoginCallback = std::move(callback);
  State()._onFailed = std::move(onFailed);
  if (!GuestId().empty() && !State()._usesAccount) return GuestSignIn();
  Platform::Accounts().SignInSilently(OnAuthenticationFinished);
}

void PlayerAuthenticationManager::SetSignInPanel(Handle<Node> panel, Handle<Node> guestConfirmation,
                                                 Handle<Node> unknownGuest) {
  State()._signInPanel = std::move(panel);
  State()._guestConfirmation = std::move(guestConfirmation);
  State()._unknownGuest = std::move(unknownGuest);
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
  const std::string guestId = GuestId();
  NetworkManager::UserGuestSignIn(
      guestId, ReplyCallback(kNoScreen, PlayerSigninCallback), EndCallback(kNoScreen, OnLoginFail),
      ReplyCallback(kNoScreen, [guestId](const Reply& refusal) { OnGuestRefused(guestId, refusal); }));
}

// A stored guest that the server refuses to sign in belongs to no player: its data may have been reset. Sending it
// again would be refused for ever, so the player chooses another way on. Any other failure keeps the id.
void PlayerAuthenticationManager::OnGuestRefused(const std::string& guestId, const Reply& refusal) {
  const bool unknown = !guestId.empty() && refusal[1] == rules::error_code::kSignInFailed;
  if (!unknown || !State()._firstSignIn) return NetworkManager::ShowGenericErrorAlert();
  // The sign-in panel around it comes up next, as for any failed sign-in.
  SetShown(State()._unknownGuest, true);
}

void PlayerAuthenticationManager::StartAsNewGuest() {
  ForgetRefusedGuest();
  GuestSignIn();
}

void PlayerAuthenticationManager::StartWithAccount() {
  ForgetRefusedGuest();
  ExplicitSignIn();
}

void PlayerAuthenticationManager::ForgetRefusedGuest() {
  SetShown(State()._unknownGuest, false);
  GameSaveManager::DeleteKey(kGuestIdKey, true);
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
  NetworkManager::UserSignIn(result.idToken, ReplyCallback(kNoScreen, PlayerSigninCallback),
                             EndCallback(kNoScreen, OnLoginFail));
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
