/*
 * Shows either the guest's or the account's half of the tab and runs the flows that lead from one
 * to the other. Binding goes from the platform's sign-in to the server with the token; only the
 * server's success changes the save, and then the tab, the listeners of Bound and the status bar
 * are refreshed. Signing out asks first, then ends the platform sessions, deletes the save and
 * leaves an alert that asks for a restart.
 */
#include "core/options/OptionsAccountPanel.h"

#include "core/account/PlayerAuthenticationManager.h"
#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/DisabledLook.h"
#include "data/save/Profile.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

constexpr char kBindGuestPath[] = "/api/user/bindGuestUser.php?pValue=";

// The games service and the account sign-in are signed out separately, so a caller that needs a
// clean start must end both.
void SignOutOfServices() {
  Platform::Games().SignOut();
  Platform::Accounts().SignOut();
}

}  // namespace

void OptionsAccountPanel::Awake() {
  Child<Text>("PlayerId/Label")->SetText(save::PublicId());
  LoadAccountTab();
  Child<Button>("BindGuestButton")->OnClick(this, &OptionsAccountPanel::BindGuestAccount);
  Child<Button>("SignOutButton")->OnClick(this, &OptionsAccountPanel::AskToSignOut);
  const auto redeem = Child<Button>("RedeemCodeButton");
  redeem->OnClick(this, &OptionsAccountPanel::RedeemCode);
  DisabledLook::UntilEntered(redeem, Child<TextField>("RedeemCodeField"), 1);
}

void OptionsAccountPanel::LoadAccountTab() const {
  const bool isGuest = AlertsNotificationManager::CheckGuestAccount();
  Child("BindGuestPanel")->SetShown(isGuest);
  Child("SignOutPanel")->SetShown(!isGuest);
  Child<Text>("PlayerEmail")->SetText(GameSaveManager::LoadValueFromFile(PlayerAuthenticationManager::kEmailKey, ""));
}

void OptionsAccountPanel::BindGuestAccount() {
  Platform::Accounts().SignIn(Bind(this, &OptionsAccountPanel::OnGuestAuthenticationFinished));
}

void OptionsAccountPanel::OnGuestAuthenticationFinished(const SignInResult& result) {
  // A sign-in that fails the check ends here, before the server is asked, and the player stays a
  // guest.
  if (!PlayerAuthenticationManager::CheckAuthentication(result)) return;
  NetworkManager::ServerRequest(kBindGuestPath, {result.idToken},
                                Bind(this, &OptionsAccountPanel::BindGuestAccountCallback, result.email),
                                Bind(this, &OptionsAccountPanel::OnBindAccountFail));
}

// The save comes first, so that it is right even if the screen has gone meanwhile.
void OptionsAccountPanel::BindGuestAccountCallback(const std::string& email) const {
  GameSaveManager::SaveKeyToFile(PlayerAuthenticationManager::kGuestIdKey, "");
  GameSaveManager::SaveKeyToFile(PlayerAuthenticationManager::kEmailKey, email);
  GameSaveManager::SyncFile();

  // Must follow the save, because the tab reads the email back from it.
  LoadAccountTab();
  _bound.Fire();
  StatusBar::RefreshBadges();
}

void OptionsAccountPanel::OnBindAccountFail() const {
  // The platform sign-in had succeeded before the server's part failed, so it is undone here. The
  // save was not touched and still holds the guest.
  SignOutOfServices();
  AlertPopupManager::AlertPopup(kGenericErrorAlert,
                                "This account is already bound.\nPlease try again with another one");
}

void OptionsAccountPanel::AskToSignOut() {
  // The handle is kept and the alert stays open after the confirmation, because
  // SignOutFromGoogleAccount turns this same alert into the restart message.
  _signOutAlert = ConfirmAlert::Ask(
      {.message = "Are you sure to sign out? You will not lose your progress linked to this account, but you need to "
                  "restart the app and sign in again",
       .onConfirm = Bind(this, &OptionsAccountPanel::SignOutFromGoogleAccount),
       .name = AlertPopupManager::kAlertName,
       .staysOpen = true});
}

void OptionsAccountPanel::SignOutFromGoogleAccount() const {
  SignOutOfServices();
  GameSaveManager::DeleteSaveFile();
  _signOutAlert->HideButtons();
  _signOutAlert->SetMessage("Please restart the app");
}

// No codes are issued, so the server is not asked.
void OptionsAccountPanel::RedeemCode() const {
  Child<TextField>("RedeemCodeField")->SetText("");
  AlertPopupManager::ShowActiveTextAlert("Invalid Code");
}

}  // namespace brisquel
