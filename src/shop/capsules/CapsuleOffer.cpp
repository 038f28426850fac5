/*
 * Moves one capsule's offer between a refresh's reply and the save, with a key for each field and
 * slot. Load reads back what Store wrote, so a field must keep the same key in both. Storing an
 * offer also puts its slot back on sale.
 */
#include "shop/capsules/CapsuleOffer.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel {
namespace {

using Save = GameSaveManager;

rules::Reward LoadAmount(const std::string& codeKey, const std::string& valueKey) {
  return {Save::LoadValueFromFile(codeKey, ""), Save::LoadValueFromFile(valueKey, 0)};
}

}  // namespace

CapsuleOffer CapsuleOffer::Load(int slot) {
  return {.slot = slot,
          .item = LoadAmount(keys::kItemCode(slot), keys::kItemValue(slot)),
          .cost = LoadAmount(keys::kItemCostCode(slot), keys::kItemCostValue(slot)),
          .bonus = LoadAmount(keys::kItemBonusCode(slot), keys::kItemBonusValue(slot)),
          .barFillValue = Save::LoadValueFromFile(keys::kItemBarFill(slot), 0),
          .isSold = Save::LoadFlag(keys::kItemSold(slot))};
}

void CapsuleOffer::Store(int slot, const Json& offer) {
  Save::SaveKeyToFile(keys::kItemCode(slot), offer["RewardCode"].Text());
  Save::SaveKeyToFile(keys::kItemValue(slot), offer["RewardValue"].Int());
  // The shelf gives the currency, and the reply only the price. With three capsules to a shelf,
  // slot 4 gives 4 / 3 = 1, the second currency.
  Save::SaveKeyToFile(keys::kItemCostCode(slot), rules::kCapsuleCurrencies.at(slot / rules::kCapsulesPerShelf));
  Save::SaveKeyToFile(keys::kItemCostValue(slot), offer["RewardCost"].Int());
  Save::SaveKeyToFile(keys::kItemBonusCode(slot), offer["BonusCurrCode"].Text());
  Save::SaveKeyToFile(keys::kItemBonusValue(slot), offer["BonusCurrValue"].Int());
  Save::SaveKeyToFile(keys::kItemBarFill(slot), offer["BarFillValue"].Int());
  Save::SaveFlag(keys::kItemSold(slot), false);
}

}  // namespace brisquel
