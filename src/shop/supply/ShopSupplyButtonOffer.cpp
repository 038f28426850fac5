/*
 * Sells an offer for a currency. SetSupply reads the offer's row and its sold flag and fills
 * _cost, which BuySupply checks before the request and BuySupplyCallback then takes away.
 */
#include "shop/supply/ShopSupplyButtonOffer.h"

#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "shop/Amounts.h"

namespace brisquel {
namespace {

constexpr char kBuyPath[] = "/api/shop/supply/buyOffer.php?pValue=";

}  // namespace

void ShopSupplyButtonOffer::SetSupply() {
  ShowRewards(SupplyReward::OfOffer(_supplyCode));
  const auto offer = GeneralInfo::Table("shopoffers").Find(_supplyCode);
  // A flag that was never saved counts as unsold. An offer without a row is sold out too, which is
  // why the row may be read below.
  const bool isOnSale = offer && GameSaveManager::LoadValueFromFile(keys::kOfferSold(_supplyCode), kNo) == kNo;
  Child("Cost")->SetShown(isOnSale);
  if (!isOnSale) return ShowSoldOut("SOLD OUT");
  _cost = {(*offer)["currencyCostCode"].Text(), (*offer)["currencyCostValue"].Int()};
  ShowPrice(Child("Cost"), _cost, Child("Buy"));
}

void ShopSupplyButtonOffer::BuySupply() {
  if (CheckFunds(_cost, "Not enough", MainCanvas())) Request(kBuyPath, [this] { BuySupplyCallback(); });
}

void ShopSupplyButtonOffer::BuySupplyCallback() {
  // Saved before SetSupply runs again, as that reads the flag to turn the button to sold out.
  GameSaveManager::SaveFlag(keys::kOfferSold(_supplyCode), true);
  GameManagerScript::UpdateCurrency(_cost.code, -_cost.amount);
  GrantRewards();
  SetSupply();
}

}  // namespace brisquel
