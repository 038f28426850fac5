/*
 * Sells a bundle whose rewards are paid a day at a time. SetSupply decides from the saved dates
 * whether to leave the button on sale or to show the claims. Buying and claiming both end in
 * ClaimRewardsCallback, which moves on by a day, saves that and pays. _visualStep counts the days
 * paid, and the timed step goes into the save as one more than that.
 */
#include "shop/supply/ShopSupplyButtonDR.h"

#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "engine/render/text/Text.h"
#include "rules/Shop.h"

namespace brisquel {
namespace {

using rules::kDrillerDays;

constexpr char kClaimPath[] = "/api/shop/supply/getDrillerRewards.php?pValue=";

}  // namespace

// The purchasable date is empty while its days are being claimed.
void ShopSupplyButtonDR::SetSupply() {
  const auto purchasableDate = LoadDate(keys::kBundlePurchasableDate);
  // On sale, _visualStep keeps its value, 0 on a new button, so the purchase then counts as day 1.
  if (Terms() && purchasableDate && Clock::Now() >= *purchasableDate) return;

  const int step = GameSaveManager::LoadValueFromFile(keys::kTimedBundleStep(_supplyCode), 1);
  const auto nextStepDate = LoadDate(keys::kTimedBundleClaimableDate);
  // With no purchasable date, a saved step of 4 means 3 days paid. A date still to come means that
  // the round is over, so every day is ticked.
  _visualStep = purchasableDate ? kDrillerDays : std::min(step - 1, kDrillerDays);
  SetClaimedSteps(Terms() && _visualStep < kDrillerDays && nextStepDate && Clock::Now() >= *nextStepDate);
}

void ShopSupplyButtonDR::SetClaimedSteps(bool canClaim) {
  SetPicture(_supplyCode + "_2");
  Child("Price")->Hide();
  Child<Text>("Note")->SetText(fmt::format("Days Claimed: {}", _visualStep));
  for (const auto& tick : Child("ClaimedPanel")->Children()) tick->SetShown(tick->SiblingIndex() < _visualStep);
  _purchaseSupplyButton->Child("ClaimMark")->SetShown(canClaim);
  // With 3 days paid, a claimable button shows the rewards of day 4, and a waiting one those of
  // day 3.
  ShowRewards(SupplyReward::OfBundle(_supplyCode, canClaim ? _visualStep + 1 : _visualStep));
  if (!canClaim) return ShowSoldOut("Claimed");
  SetFace("PurchaseButton", "Claim", true);
  // Cleared first, so that a tap does not also run what the button was set to do before.
  _purchaseSupplyButton->Clicked().Clear();
  _purchaseSupplyButton->OnClick(this, &ShopSupplyButtonDR::ClaimRewards);
}

void ShopSupplyButtonDR::BuySupplyCallback() {
  GameSaveManager::SaveKeyToFile(keys::kBundleStep(_supplyCode), 1);
  GameSaveManager::SaveKeyToFile(keys::kBundlePurchasableDate(_supplyCode), "");
  ClaimRewardsCallback();
}

void ShopSupplyButtonDR::ClaimRewards() {
  Request(kClaimPath, [this] { ClaimRewardsCallback(); });
}

void ShopSupplyButtonDR::ClaimRewardsCallback() {
  ++_visualStep;
  GameSaveManager::SaveKeyToFile(keys::kTimedBundleStep(_supplyCode), _visualStep + 1);
  if (_visualStep < kDrillerDays) {
    GameSaveManager::SaveDate(keys::kTimedBundleClaimableDate(_supplyCode), GameManagerScript::GetNextDateChange());
  } else {
    // After the last day there is no next claim to wait for.
    GameSaveManager::SaveKeyToFile(keys::kTimedBundleClaimableDate(_supplyCode), "");
    CloseFor();
  }
  GrantRewards();
  SetClaimedSteps(false);
}

std::vector<ShopSupplyButtonBase::InfoLine> ShopSupplyButtonDR::InfoLines() const {
  return StepLines("Day", kDrillerDays);
}

}  // namespace brisquel
