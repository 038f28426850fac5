/*
 * Lets the player try avatars on and keep one. It holds two pairs of code and index: the selected
 * pair follows each tap, while the current pair is the avatar in use and changes after loading
 * only in the server callback. Confirm sends the selected code if it differs, Cancel shows the
 * current pair again, and both then close the panel.
 */
#include "home/profile/StatusChangeProfileImageController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Collection.h"
#include "engine/ui/Button.h"
#include "home/profile/ProfileAvatarButton.h"
#include "home/profile/StatusController.h"

namespace brisquel {
namespace {

constexpr char kSelectPath[] = "/api/avatar/selectPlayerAvatar.php?pValue=";

}  // namespace

void StatusChangeProfileImageController::Awake() {
  _profileAvatarsPanel = Child("Avatars");
  _psbController = StatusBar::Find();
  _statusController = StatusController::Find();
  // Must be set before the tiles are loaded, because the loop compares each code with it to find
  // the current index.
  _currentAvatar = save::kAvatars.InUse();
  LoadProfileAvatars();
  ChangeSelectedAvatar(_currentAvatarIndex, _currentAvatar);
  Child<Button>("Confirm")->OnClick(this, &StatusChangeProfileImageController::Confirm);
  Child<Button>("Close")->OnClick(this, &StatusChangeProfileImageController::Cancel);
}

void StatusChangeProfileImageController::LoadProfileAvatars() {
  for (const std::string& code : GeneralInfo::Table(save::kAvatars.table).Keys()) {
    // The count before the new tile is added is that tile's index, 0 for the first. ChildAt finds
    // the tile by this number later, so the order of the children must stay as it is.
    const int number = _profileAvatarsPanel->ChildCount();
    const auto button = AssetBundlesManager::Instantiate("status_ui_avatars", "ProfileAvatar", _profileAvatarsPanel);
    button->SetName("Avatar" + code);
    button->Get<ProfileAvatarButton>()->SetAvatar(this, number, code, save::kAvatars.Owns(code));
    if (code == _currentAvatar) _currentAvatarIndex = number;
  }
}

void StatusChangeProfileImageController::ChangeSelectedAvatar(int avatarNum, const std::string& avatarCode) {
  // The old tick is cleared before the new one is set. In the other order, choosing the tile that
  // is already selected would leave it without a tick.
  _profileAvatarsPanel->ChildAt<ProfileAvatarButton>(_selectedAvatarIndex)->SetAvatarSelected(false);
  _profileAvatarsPanel->ChildAt<ProfileAvatarButton>(avatarNum)->SetAvatarSelected(true);
  _selectedAvatarIndex = avatarNum;
  _selectedAvatar = avatarCode;
  _psbController->ReloadProfileAvatar(avatarCode);
  _statusController->ReloadProfileImage(avatarCode);
}

void StatusChangeProfileImageController::Confirm() {
  if (_selectedAvatar != _currentAvatar) {
    NetworkManager::ServerRequest(kSelectPath, {_selectedAvatar},
                                  Bind(this, &StatusChangeProfileImageController::ChangeAvatarCallback));
  }
  // The panel closes at once and does not wait for the reply.
  Close();
}

void StatusChangeProfileImageController::ChangeAvatarCallback() {
  _currentAvatar = _selectedAvatar;
  // From here on, Cancel goes back to the new avatar.
  _currentAvatarIndex = _selectedAvatarIndex;
  save::kAvatars.Use(_currentAvatar);
  GameSaveManager::SyncFile();
  AlertPopupManager::ShowActiveTextAlert("Profile Avatar updated");
}

void StatusChangeProfileImageController::Cancel() {
  ChangeSelectedAvatar(_currentAvatarIndex, _currentAvatar);
  Close();
}

void StatusChangeProfileImageController::Close() const {
  _psbController->LoadNotification();
  // Taps on new avatars may have removed notifications, so the dot on the status screen is worked
  // out again.
  _statusController->LoadNotification();
  Hide();
}

}  // namespace brisquel
