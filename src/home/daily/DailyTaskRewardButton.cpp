#include "home/daily/DailyTaskRewardButton.h"

#include "core/rewards/RewardArt.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "home/Tints.h"

namespace brisquel {

void DailyTaskRewardButton::SetReward(std::string_view rewardCode) const {
  Child<Image>("Icon")->SetSprite(CurrencyIcon(rewardCode));
}

void DailyTaskRewardButton::SetState(State state) const {
  const bool claimable = state == State::Claimable;
  const bool claimed = state == State::Claimed;
  Get<Button>()->SetInteractable(claimable);
  Child("Effect")->SetShown(claimable);
  Child("Dot")->SetShown(claimable);
  Child("Claimed")->SetShown(claimed);
  Child<Image>("Icon")->SetColor(claimed ? kClaimedTint : kWhite);
  Child<Animator>("Icon")->SetEnabled(!claimed);
}

}  // namespace brisquel
