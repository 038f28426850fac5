#include "map/worlds/WorldsProgressionRewardButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "map/worlds/WorldsStarsProgressionController.h"

namespace brisquel {

void WorldsProgressionRewardButton::Awake() {
  _effect = Child("Effect");
  _claimablePopup = Child("ClaimablePopup");
  Get<Button>()->OnClick(this, &WorldsProgressionRewardButton::OpenGift);
}

void WorldsProgressionRewardButton::SetRarity(int rarity) const {
  Child<Image>("Gift")->SetSprite(AssetBundlesManager::GetSprite("gift_ui_opening", fmt::format("Gift{}", rarity)));
}

void WorldsProgressionRewardButton::SetState(bool shines, bool usable) const {
  _effect->SetShown(shines);
  _claimablePopup->SetShown(shines);
  Child<Animator>("Gift")->Play(usable ? "Eager" : "Idle");
  Get<Button>()->SetInteractable(usable);
}

void WorldsProgressionRewardButton::OpenGift() const {
  GetNode()->FindAbove<WorldsStarsProgressionController>()->GetReward();
}

}  // namespace brisquel
