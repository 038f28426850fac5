/*
 * Runs a start from the logo to the title screen, each step calling the next. Start finds the
 * panels, binds their buttons and only then begins the logo's routine. A stored acceptance of the
 * terms leads from there straight to LoginPlayer; without it, the save and folders are set up and
 * the permission and the terms come first. The sign-in's reply arrives in AppStartLoginCallback,
 * which picks the download page or the title.
 */
#include "core/startup/StartupController.h"

#include <filesystem>

#include "core/account/PlayerAuthenticationManager.h"
#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/ErrorLoggerManager.h"
#include "core/game/GameManagerScript.h"
#include "core/save/DamagedStores.h"
#include "core/save/GameSaveManager.h"
#include "core/startup/StartupKeys.h"
#include "data/PlayerDataSave.h"
#include "data/TextSeed.h"
#include "data/save/SaveKeys.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

constexpr float kLogoEntranceSeconds = 0.416f;
// With the entrance this makes a wait of 0.416 + 2.884 = 3.3 seconds.
constexpr float kLogoHoldSeconds = 2.884f;

// Parts of the sign-in's reply. Only a guest who has just been made gets the last.
constexpr int kIsNewPlayerPart = 2;
// An index from zero, so a reply that carries a guest id has 3 + 1 = 4 parts.
constexpr int kGuestIdPart = 3;

}  // namespace

void StartupController::Start() {
  Log::SetMessagesEnabled(false);
  _introController = Scenes::Child<IntroController>("IntroController");
  _permissionPanel = Scenes::Child("PermissionPanel");
  _permissionPanel->Child<Button>("CheckPermissionButton")->OnClick(this, &StartupController::CheckAndroidPermissions);
  BindSignInPanel();
  // A full disk, which the player can mend, has the last word.
  for (const std::string& notice : {DamagedStores::TakeNotice(), GameSaveManager::TakeUntoldNotice()}) {
    if (!notice.empty()) AlertPopupManager::ShowActiveTextAlert(notice);
  }
  StartRoutine(WaitForCompanyLogoAnim());
}

void StartupController::BindSignInPanel() {
  using SignIn = PlayerAuthenticationManager;
  const auto panel = Scenes::Child("SignInPanel");
  SignIn::SetSignInPanel(panel, panel->Child("GuestConfirmation"), panel->Child("UnknownGuest"));
  panel->Child<Button>("AccountSignInButton")->OnClick(this, &SignIn::ExplicitSignIn);
  panel->Child<Button>("GuestSignInButton")->OnClick(this, &SignIn::ShowGuestSignInAlert);
  panel->Child<Button>("ConfirmGuestButton")->OnClick(this, &SignIn::GuestSignIn);
  panel->Child<Button>("CancelGuestButton")->OnClick(this, &SignIn::CancelGuestSignIn);
  panel->Child<Button>("NewGuestButton")->OnClick(this, &SignIn::StartAsNewGuest);
  panel->Child<Button>("UseAccountButton")->OnClick(this, &SignIn::StartWithAccount);
}

Routine StartupController::WaitForCompanyLogoAnim() {
  co_await Seconds(kLogoEntranceSeconds + kLogoHoldSeconds);
  CheckUserLegalTerms();
}

void StartupController::CheckUserLegalTerms() {
  if (GameSaveManager::LoadFlag(keys::kLegalAccepted)) return LoginPlayer();

  TextSeed::InitSave();
  // An existing folder is no error here, so a start broken off before the terms were accepted can
  // pass again.
  std::filesystem::create_directories(ErrorLoggerManager::Folder());
  std::filesystem::create_directories(GameManagerScript::GetAssetBundlesPath());
  CheckAndroidPermissions();
}

// Runs after the folders are made and again on a tap of CheckPermissionButton. Nothing here waits
// for the answer to the request, so the panel stays up until a later run finds the permission
// granted.
void StartupController::CheckAndroidPermissions() {
  Device& device = Platform::GetDevice();
  const bool granted = device.HasPermission(Device::kStoragePermission);
  _permissionPanel->SetShown(!granted);
  if (!granted) return device.RequestPermission(Device::kStoragePermission);
  RegistrationPanel()->ShowTermsPanel();
}

void StartupController::LoginPlayer() {
  GameManagerScript::InitializeMobileServices();
  PlayerAuthenticationManager::LoginPlayer(Bind(this, &StartupController::AppStartLoginCallback));
}

void StartupController::AppStartLoginCallback(const Reply& reply) {
  const bool newPlayer = reply[kIsNewPlayerPart] == kYes;
  // A key that was never written reads as kNo and counts as not imported.
  const bool notImported = GameSaveManager::LoadValueFromFile(keys::kStartImportDone, kNo) == kNo;
  if (newPlayer) PlayerDataSave::ForgetPlayer();

  if (reply.Size() == kGuestIdPart + 1) {
    // Written after ForgetPlayer, so that the new guest's id stays, whatever that call drops.
    GameSaveManager::SaveKeyToFileAndSync(PlayerAuthenticationManager::kGuestIdKey, reply[kGuestIdPart]);
  } else if (!AlertsNotificationManager::CheckGuestAccount() && !Platform::Games().IsInitialized()) {
    Platform::Games().Initialize();
  }

  // Either reason is enough: a new player gets the download even if kStartImportDone is set.
  if (newPlayer || notImported) return RegistrationPanel()->ShowDownloadPanel();
  StartIntro();
  // The terms may have been accepted a moment ago, and their scenery is still up.
  if (_introRegistrationController) _introRegistrationController->Hide();
}

Handle<IntroRegistrationController> StartupController::RegistrationPanel() {
  // The terms and the download page share one controller. While its handle is empty,
  // AppStartLoginCallback has nothing to hide.
  if (!_introRegistrationController) {
    const auto panel = AssetBundlesManager::Instantiate("intro", "RegistrationPanel", MainCanvas());
    _introRegistrationController = panel->Add<IntroRegistrationController>(*this);
  }
  return _introRegistrationController;
}

}  // namespace brisquel
