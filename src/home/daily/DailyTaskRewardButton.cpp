/*
 * Switches one reward button between waiting, claimable and claimed, through its effect, dot, tint
 * and response to taps.
 */
#include "home/daily/DailyTaskRewardButton.h"

#include "core/rewards/RewardArt.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "home/Tints.h"

namespace brisquel {

// Must run before the other methods, which use the nodes found here.
void DailyTaskRewardButton::SetReward(std::string_view rewardCode) {
  _claimedImage = Child("Claimed");
  _claimableEffect = Child("Effect");
  _claimableAlert = Child("Dot");
  ShowPictureOrNone(Child<Image>("Icon"), [rewardCode] { return CurrencyIcon(rewardCode); });
}

void DailyTaskRewardButton::SetRewardClaimed() const {
  Offer(false);
  _claimedImage->Show();
  Child<Image>("Icon")->SetColor(kClaimedTint);
  // The icon's animator is switched off as well, so a claimed reward no longer moves.
  Child<Animator>("Icon")->SetEnabled(false);
}

void DailyTaskRewardButton::Offer(bool claimable) const {
  Get<Button>()->SetInteractable(claimable);
  _claimableEffect->SetShown(claimable);
  _claimableAlert->SetShown(claimable);
}

}  // namespace brisquel
