/*
 * Moves one merchant's offer between a refresh's reply and the save, with a key for each field and
 * merchant. Load must read the keys that Store writes. A stored offer is always on sale, whatever
 * the merchant's state was before.
 */
#include "shop/merchants/MerchantOffer.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel {
namespace {

using Save = GameSaveManager;

// Shared by Load and Store. A changed prefix would leave flags that are already saved unread.
constexpr KeyFamily kLuckyDrop{"shop.merchants.luckyDrop."};

}  // namespace

MerchantOffer MerchantOffer::Load(int merchant) {
  return {.merchant = merchant,
          .powerCode = Save::LoadValueFromFile(keys::kMerchantPower(merchant), ""),
          .powerPP = Save::LoadValueFromFile(keys::kMerchantPp(merchant), 0),
          .cost = {Save::LoadValueFromFile(keys::kMerchantCostCode(merchant), ""),
                   Save::LoadValueFromFile(keys::kMerchantCostValue(merchant), 0)},
          .barFillValue = Save::LoadValueFromFile(keys::kMerchantBarFill(merchant), 0),
          .isLuckyDrop = Save::LoadFlag(kLuckyDrop(merchant)),
          .isSold = Save::LoadFlag(keys::kMerchantSold(merchant))};
}

void MerchantOffer::Store(int merchant, const Json& offer) {
  Save::SaveKeyToFile(keys::kMerchantPower(merchant), offer["PowerCode"].Text());
  Save::SaveKeyToFile(keys::kMerchantPp(merchant), offer["PPValue"].Int());
  // The currency comes with the offer here, while a capsule takes it from its shelf.
  Save::SaveKeyToFile(keys::kMerchantCostCode(merchant), offer["CurrencyCode"].Text());
  Save::SaveKeyToFile(keys::kMerchantCostValue(merchant), offer["CurrencyValue"].Int());
  Save::SaveKeyToFile(keys::kMerchantBarFill(merchant), offer["BarFillValue"].Int());
  Save::SaveFlag(kLuckyDrop(merchant), offer["IsLuckyDrop"] == Json(true));
  // Without this, a merchant who sold out before the refresh would still load as sold.
  Save::SaveFlag(keys::kMerchantSold(merchant), false);
}

}  // namespace brisquel
