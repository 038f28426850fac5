/*
 * Shows one boost item with its icon, name and held amount, and reads the amount again whenever
 * the button is enabled.
 */
#include "shop/summons/CrackleLuckyBoostItemButton.h"

#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

constexpr Color kNoneHeldTint = Color::FromBytes(150, 150, 150);

void CrackleLuckyBoostItemButton::SetItem(std::string itemCode) {
  _itemCode = std::move(itemCode);
  Child<Image>("Icon")->SetSprite(CurrencyIcon(_itemCode));
  Child<Text>("Name")->SetText(GeneralInfo::GetCurrencyName(_itemCode));
}

// Uses the code from SetItem, so that call must come before the first enable. Holding 0 greys both
// background and icon; any other amount restores white.
void CrackleLuckyBoostItemButton::ReloadAmount() const {
  const int amount = GameManagerScript::GetCurrency(_itemCode);
  const Color tint = amount == 0 ? kNoneHeldTint : kWhite;
  Child<Text>("Amount/Label")->SetText(std::to_string(amount));
  Get<Image>()->SetColor(tint);
  Child<Image>("Icon")->SetColor(tint);
}

}  // namespace brisquel
