/*
 * Holds four kinds of bundle that differ in what closes them: any purchase, the last of several, a
 * step taken, or a single purchase for good. Each SetSupply rebuilds the button from the save, and
 * each BuySupplyCallback records the purchase, grants the rewards and updates the button.
 */
#include "shop/supply/SupplyBundles.h"

#include "core/save/GameSaveManager.h"
#include "engine/render/text/Text.h"
#include "rules/Shop.h"

namespace brisquel {

void ShopSupplyButtonDL::SetSupply() {
  if (!HasReopened()) ShowSoldOut();
}

void ShopSupplyButtonDL::BuySupplyCallback() {
  CloseFor();
  GrantRewards();
  ShowSoldOut();
}

void ShopSupplyButtonML::SetSupply() {
  if (const auto terms = Terms()) _maxPurchases = (*terms)["maxPurchases"].Int();
  const int stored = GameSaveManager::LoadValueFromFile(keys::kBundleTimesPurchased(_supplyCode), 0);
  // A closed bundle counts as fully used: with a maximum of 3 it shows 0/3 and is sold out.
  _timesPurchased = HasReopened() ? rules::PurchasesThisPeriod(stored, _maxPurchases) : _maxPurchases;
  ShowPurchasesLeft();
}

void ShopSupplyButtonML::BuySupplyCallback() {
  GameSaveManager::SaveKeyToFile(keys::kBundleTimesPurchased(_supplyCode), ++_timesPurchased);
  // Earlier purchases leave the bundle open. With a maximum of 3, the third one closes it.
  if (_timesPurchased == _maxPurchases) CloseFor();
  GrantRewards();
  ShowPurchasesLeft();
}

void ShopSupplyButtonML::ShowPurchasesLeft() const {
  Child<Text>("Counter")->SetText(fmt::format("{}/{}", _maxPurchases - _timesPurchased, _maxPurchases));
  if (_timesPurchased == _maxPurchases) ShowSoldOut();
}

void ShopSupplyButtonSU::SetSupply() {
  _step = GameSaveManager::LoadValueFromFile(keys::kBundleStep(_supplyCode), 1);
  if (!HasReopened()) {
    // The step just taken stays on show.
    _step = _step > 1 ? _step - 1 : rules::kStepUpSteps;
    ShowSoldOut();
  }
  Child<Text>("Title")->SetText(fmt::format("{} - STEP {}", GetStepUpName(), _step));
  ShowRewards(SupplyReward::OfBundle(_supplyCode, _step));
  const auto second = _rewardsSpawnPanel->ChildAt(1)->Child<Text>("Amount");
  second->SetText("+ " + second->GetText());
}

void ShopSupplyButtonSU::BuySupplyCallback() {
  // _step itself is left alone, so the title and rewards on show still belong to the step just
  // bought.
  GameSaveManager::SaveKeyToFile(keys::kBundleStep(_supplyCode), rules::NextStepUp(_step));
  CloseFor(rules::kStepUpDays);
  GrantRewards();
  ShowSoldOut();
}

std::vector<ShopSupplyButtonBase::InfoLine> ShopSupplyButtonSU::InfoLines() const {
  return StepLines("Step", rules::kStepUpSteps);
}

// Any date means that it is on sale.
void ShopSupplyButtonLM::SetSupply() {
  if (!Terms() || !LoadDate(keys::kBundlePurchasableDate)) ShowSoldOut("SOLD OUT");
}

void ShopSupplyButtonLM::BuySupplyCallback() {
  // The blank date is the record of the purchase: SetSupply finds no date and shows the bundle as
  // sold out.
  GameSaveManager::SaveKeyToFile(keys::kBundlePurchasableDate(_supplyCode), "");
  GrantRewards();
  SetSupply();
}

}  // namespace brisquel
