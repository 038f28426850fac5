/*
 * Sets the look of a step medal and turns a tap on it into a claim.
 */
#include "home/profile/StatusRewardButton.h"

#include "engine/ui/Button.h"
#include "home/profile/StatusLevelProgressionController.h"

namespace brisquel {

void StatusRewardButton::Awake() {
  Get<Button>()->OnClick(this, &StatusRewardButton::GetReward);
}

void StatusRewardButton::SetLook(bool glows, bool isClaimable) const {
  Child("Effect")->SetShown(glows);
  Child("ClaimableAlert")->SetShown(isClaimable);
  Get<Button>()->SetInteractable(isClaimable);
}

void StatusRewardButton::GetReward() const {
  // The medal does not say which step it stands for: the controller claims the next one, so only
  // that medal may be tappable.
  GetNode()->FindAbove<StatusLevelProgressionController>()->GetReward();
}

}  // namespace brisquel
