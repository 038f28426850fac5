/*
 * Sets up one avatar tile and passes a tap on it to the picker. SetAvatar must run before a tap or
 * a change of selection, as it fills the handles and the code that both use.
 */
#include "home/profile/ProfileAvatarButton.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/rewards/RewardArt.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "home/profile/StatusChangeProfileImageController.h"

namespace brisquel {

void ProfileAvatarButton::SetAvatar(const Handle<StatusChangeProfileImageController>& controller, int avatarNum,
                                    const std::string& avatarCode, bool unlocked) {
  _controller = controller;
  _avatarNum = avatarNum;
  _avatarCode = avatarCode;
  _selectedTick = Child("Selected");
  _newAvatarAlert = Child("Dot");

  ShowPictureOrNone(Get<Image>(), [&avatarCode] { return AvatarIcon(avatarCode); });
  Get<Button>()->SetInteractable(unlocked);
  Get<Button>()->OnClick(this, &ProfileAvatarButton::ChangeProfileImage);
  Child("Lock")->SetShown(!unlocked);
  // A locked avatar shows no dot even if it has a notification, since no tap could clear it.
  _newAvatarAlert->SetShown(unlocked && AlertsNotificationManager::CheckNotification(badge::kAvatars, avatarCode));
}

void ProfileAvatarButton::ChangeProfileImage() const {
  // The dot also tells whether the notification is still to be removed, so later taps skip the
  // removal and the badge refresh.
  if (_newAvatarAlert->IsShown()) {
    _newAvatarAlert->Hide();
    AlertsNotificationManager::RemoveNotification(badge::kAvatars, _avatarCode);
    QuickMenuController::RefreshBadges();
  }
  // The button does not mark itself: the picker moves the tick, because it knows which tile had it
  // before.
  _controller->ChangeSelectedAvatar(_avatarNum, _avatarCode);
}

}  // namespace brisquel
