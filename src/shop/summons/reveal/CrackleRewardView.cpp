/*
 * Builds the picture of one uncovered reward and, for a maxed power, swaps it for the infusions it
 * becomes. Create picks the asset, attaches this component to it and fills it as a card or an
 * icon; TurnIntoInfusions comes later, on the same node.
 */
#include "shop/summons/reveal/CrackleRewardView.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/rewards/PowerItemConversionAnimation.h"
#include "core/rewards/RewardArt.h"
#include "core/widgets/FilledBar.h"
#include "core/widgets/FillingNumber.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

constexpr Vec2 kConversionPosition{0, 130};
constexpr int kConversionOrder = 3;

Handle<CrackleRewardView> CrackleRewardView::Create(const CrackleReward& reward, const Handle<Node>& parent) {
  // Cards have an asset for each rarity, so the rarity's text must match the end of an asset name
  // in the bundle.
  const std::string name = reward.IsPowerCard() ? "PowerReward" + reward._rewardPowerRarity : "IconReward";
  const auto view = AssetBundlesManager::Instantiate(kBundle, name, parent)->Add<CrackleRewardView>();
  view->GetNode()->SetName("CurrentCrackleReward");
  if (reward.IsPowerCard()) {
    view->FillCard(reward);
  } else {
    view->FillIcon(reward);
  }
  return view;
}

void CrackleRewardView::FillIcon(const CrackleReward& reward) const {
  ShowPicture(Child<Image>("Icon"), reward.Icon());
  Child<Text>("Name/Label")->SetText(reward.IconName());
  Child<FillingNumber>("Count")->SetFinalValue(reward._itemAmount);
}

void CrackleRewardView::FillCard(const CrackleReward& reward) const {
  ShowPicture(Child<Image>("Picture"), reward._rewardSprite);
  Child<Text>("Name/Label")->SetText(reward._rewardNameText);
  Child<FilledBar>("PPBar")->InitBar(reward._initialPP, reward._finalPP, reward._capPP);
  ShowPicture(Child<Image>("PPBar/Token"), reward._rewardPPsprite);
  Child("New")->SetShown(reward._isNewPower);
  // Sibling indices start at 0, so a power of 3 stars shows children 0, 1 and 2 and hides the
  // rest.
  for (const auto& star : Child("Stars")->Children()) star->SetShown(star->SiblingIndex() < reward._rewardPowerStars);
}

void CrackleRewardView::TurnIntoInfusions(const CrackleReward& reward) const {
  // Hides the card's parts before the conversion is created on this same node; in the other order
  // it could be hidden with them.
  for (const auto& part : GetNode()->Children()) part->Hide();
  PowerItemConversionAnimation::Create(reward._rewardCode, GetNode(), kConversionPosition)
      ->SetAnimation(reward._rewardCode, reward._itemAmount, kConversionOrder, 1);
}

}  // namespace brisquel
