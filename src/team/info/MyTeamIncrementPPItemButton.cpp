/*
 * Shows one infusion with its icon, name and held amount. SetItem must come first, as
 * LoadItemAmount reads the balance of the code that it stores; the load is separate, so the amount
 * can be refreshed on each opening.
 */
#include "team/info/MyTeamIncrementPPItemButton.h"

#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "team/info/HeldOfNeeded.h"

namespace brisquel {
namespace {

// Only shown: nothing stops a player from holding more.
constexpr int kShownCapacity = 10'000;

}  // namespace

void MyTeamIncrementPPItemButton::SetItem(std::string itemCode) {
  _itemCode = std::move(itemCode);
  Child<Image>("Icon")->SetSprite(CurrencyIcon(_itemCode));
  Child<Text>("Name")->SetText(GeneralInfo::GetCurrencyName(_itemCode));
}

void MyTeamIncrementPPItemButton::LoadItemAmount() {
  _itemAmount = save::Balance(_itemCode);
  Child<Text>("Held/Label")->SetText(HeldOfNeeded(_itemAmount, kShownCapacity));
}

}  // namespace brisquel
