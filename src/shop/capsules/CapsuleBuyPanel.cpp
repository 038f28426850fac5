/*
 * Fills the panel on which the player looks at a capsule before buying it. Awake finds the child
 * nodes that Open and PreviewBar write to, so it has to run before them. Open shows the item,
 * bonus and price, and PreviewBar shows the bar before and after the purchase.
 */
#include "shop/capsules/CapsuleBuyPanel.h"

#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "shop/Amounts.h"
#include "shop/capsules/ItemsBar.h"

namespace brisquel {

void CapsuleBuyPanel::Awake() {
  _itemNameText = Child<Text>("ItemName/Label");
  _itemBarFillValueText = Child<Text>("BarPreview/Label");
  _itemsBarFill1 = Child<Image>("BarPreview/Fill");
  _itemsBarFill2 = Child<Image>("BarPreview/Preview");
  _itemsBarNextRewardImage = Child<Image>("NextReward");
  _buyItemButton = Child("PurchaseButton");
}

void CapsuleBuyPanel::Open(const CapsuleOffer& offer) const {
  Show();
  _itemNameText->SetText(GeneralInfo::GetCurrencyName(offer.item.code));
  _itemBarFillValueText->SetText(fmt::format("+ {} %", offer.barFillValue));
  ShowAmount(Child("Item"), offer.item);
  ShowAmount(Child("SpecialCurrency"), offer.bonus, "+ ");
  // The button is both the holder of the price and the card that dims.
  ShowPrice(_buyItemButton, offer.cost, _buyItemButton);
  PreviewBar(offer.barFillValue);
}

void CapsuleBuyPanel::PreviewBar(int barFillValue) const {
  const auto& rewards = rules::kItemsBarRewards;
  const int points = GameSaveManager::LoadValueFromFile(keys::kItemsBar, 0);
  // Beyond the last reward there is no segment left to preview, so the bar's pictures stay as they
  // are.
  if (points > rewards.back().points) return;
  // Looks for the first reward not yet reached. With rewards at 10, 20 and 30 points and 20 saved,
  // it moves from 0 to 2. The bound keeps it on a valid index.
  int next = 0;
  while (next + 1 < std::ssize(rewards) && points >= rewards[next].points) ++next;
  _itemsBarFill1->SetFillAmount(ItemsBar::SegmentFill(next, points));
  // Measured on the same segment as the current fill, even if the purchase would pass its reward.
  _itemsBarFill2->SetFillAmount(ItemsBar::SegmentFill(next, points + barFillValue));
  _itemsBarNextRewardImage->SetSprite(CurrencyIcon(rewards[next].code));
}

}  // namespace brisquel
