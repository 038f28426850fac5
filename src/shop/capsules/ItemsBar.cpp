/*
 * Draws the saved points as a row of segments, one for each reward, and trades points for a
 * reward. LoadItemsBar redraws from the save, so code that changes the points must call it
 * afterwards. A claim goes to the server first, and the save changes only in its callback.
 */
#include "shop/capsules/ItemsBar.h"

#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/ClaimedRewardAnimation.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "rules/Shop.h"
#include "shop/Amounts.h"

namespace brisquel {
namespace {

using rules::kItemsBarRewards;

constexpr char kClaimPath[] = "/api/shop/items/getItemBarReward.php?pValue=";

}  // namespace

// Measured against the reward's whole price, so a later segment is about half full when its reward comes in reach.
float ItemsBar::SegmentFill(int reward, int points) {
  // A segment starts where the previous reward's points end. If two rewards stood at 40 and 100,
  // 70 points would fill the second segment to (70 - 40) / 100 = 0.3.
  const int start = reward > 0 ? kItemsBarRewards[reward - 1].points : 0;
  return static_cast<float>(points - start) / kItemsBarRewards[reward].points;
}

void ItemsBar::Awake() {
  _itemsBarText = Child<Text>("ItemsBarText");
  _itemsRewardBars = Child("RewardBars");
  _itemsRewardButtons = Child("RewardButtons");
  // Buttons and rewards are paired by position, so the button nodes must stand in the order of
  // kItemsBarRewards. The same index is what a click hands to ClaimBarReward.
  for (int index = 0; const rules::ItemsBarReward& reward : kItemsBarRewards) {
    const auto button = _itemsRewardButtons->ChildAt(index);
    ShowAmount(button, {reward.code, reward.amount});
    button->Child<Text>("Points")->SetText(fmt::format("{} %", reward.points));
    button->Get<Button>()->OnClick(this, &ItemsBar::ClaimBarReward, index++);
  }
  LoadItemsBar();
}

void ItemsBar::LoadItemsBar() const {
  const int points = GameSaveManager::LoadValueFromFile(keys::kItemsBar, 0);
  _itemsBarText->SetText(fmt::format("{} %", points));
  for (int reward = 0; reward < std::ssize(kItemsBarRewards); ++reward) {
    const bool isReached = points >= kItemsBarRewards[reward].points;
    // A reached segment is set to 1 outright, because SegmentFill stays below that for a later
    // reward: with 40 and 100 it ends at 0.6.
    _itemsRewardBars->ChildAt(reward)->Child<Image>("Fill")->SetFillAmount(isReached ? 1 : SegmentFill(reward, points));
    const auto button = _itemsRewardButtons->ChildAt<Button>(reward);
    button->SetInteractable(isReached);
    button->Child("ClaimMark")->SetShown(isReached);
  }
}

void ItemsBar::ClaimBarReward(int reward) {
  NetworkManager::ServerRequest(kClaimPath, {kItemsBarRewards[reward].points},
                                Bind(this, &ItemsBar::ClaimBarRewardCallback, reward));
}

void ItemsBar::ClaimBarRewardCallback(int reward) const {
  const auto& [points, code, amount] = kItemsBarRewards[reward];
  // Claiming spends the points, so the redraw at the end can lock this reward and others again.
  GameSaveManager::AddToKey(keys::kItemsBar, -points);
  GameManagerScript::UpdateCurrency(code, amount);
  GameSaveManager::SyncFile();
  ClaimedRewardAnimation::Open(ClaimedRewardAnimation::kCurrency, code, amount);
  LoadItemsBar();
}

}  // namespace brisquel
