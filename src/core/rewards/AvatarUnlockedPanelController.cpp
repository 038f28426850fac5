/*
 * Steps through a list of avatar codes, playing the entrance again for each, and destroys the
 * popup on the tap after the last. Open passes the list on to SetAvatars, which can also be called
 * later to start over with another list.
 */
#include "core/rewards/AvatarUnlockedPanelController.h"

#include "core/game/MainCanvas.h"
#include "core/rewards/RewardArt.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace brisquel {

Handle<AvatarUnlockedPanelController> AvatarUnlockedPanelController::Open(std::vector<std::string> avatars) {
  const auto popup = OpenPopup<AvatarUnlockedPanelController>("generic_ui_avatarunlocked", "ProfileAvatarUnlocked");
  popup->SetAvatars(std::move(avatars));
  return popup;
}

void AvatarUnlockedPanelController::Awake() {
  Get<Button>()->OnClick(this, &AvatarUnlockedPanelController::CheckNextAvatar);
}

void AvatarUnlockedPanelController::SetAvatars(std::vector<std::string> avatars) {
  _avatars = std::move(avatars);
  // Goes back to the start, as an earlier list may have left the index further on.
  _currentAvatarIndex = 0;
  SetAvatar();
}

void AvatarUnlockedPanelController::SetAvatar() {
  const Handle<Node> avatar = Child("Avatar");
  // An empty list throws here, so callers must pass at least one code.
  const std::string& code = _avatars.at(_currentAvatarIndex);
  ShowPictureOrNone(avatar->Get<Image>(), [&code] { return AvatarIcon(code); });
  avatar->Get<Animator>()->Play("AvatarEntrance");
}

void AvatarUnlockedPanelController::CheckNextAvatar() {
  // Advances before comparing: with two avatars, the first tap shows index 1 and the second
  // reaches 2 and closes.
  if (++_currentAvatarIndex < _avatars.size()) return SetAvatar();
  DestroyNode();
}

}  // namespace brisquel
