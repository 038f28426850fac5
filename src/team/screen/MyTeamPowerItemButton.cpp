/*
 * Fills one item's counter and description, and shows the description for as long as the button is
 * pressed. SetItem() must come first, since LoadItem() looks up the balance by the code stored
 * there.
 */
#include "team/screen/MyTeamPowerItemButton.h"

#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "core/widgets/CustomButton.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

void MyTeamPowerItemButton::Awake() {
  _descriptionPanel = Child("DescriptionPanel");
  // A click would come only on release, so the panel follows the press and the release separately.
  Get<CustomButton>()->OnPointerDown().Add(this, &MyTeamPowerItemButton::ShowPanel);
  Get<CustomButton>()->OnPointerUp().Add(this, &MyTeamPowerItemButton::ClosePanel);
}

void MyTeamPowerItemButton::SetItem(std::string itemCode) {
  _itemCode = std::move(itemCode);
  for (const char* icon : {"Icon", "ItemIcon"}) Child<Image>(icon)->SetSprite(CurrencyIcon(_itemCode));
  Child<Text>("ItemName")->SetText(GeneralInfo::GetCurrencyName(_itemCode));
  Child<Text>("ItemEffects")->SetText(GeneralInfo::GetItemEffects(_itemCode));
  // Split off so that the amounts alone can be redrawn after an upgrade.
  LoadItem();
}

void MyTeamPowerItemButton::LoadItem() const {
  const std::string amount = GameManagerScript::NumericFormat(save::Balance(_itemCode));
  for (const char* label : {"Amount", "ItemAmount"}) Child<Text>(label)->SetText(amount);
}

}  // namespace brisquel
