/*
 * Previews the next class of a power: its stars, numeral and picture, and a price in both scrolls
 * and essences. SetPanel fills it on each opening and stores the card, which is asked for
 * shortages and does the transcending when the button is tapped.
 */
#include "team/info/MyTeamTranscendencyPanelController.h"

#include <string>

#include <fmt/format.h>

#include "core/audio/MusicManager.h"
#include "core/powers/PowerArt.h"
#include "core/powers/StarRow.h"
#include "core/rewards/RewardArt.h"
#include "core/widgets/PriceTag.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "rules/Currencies.h"
#include "team/info/HeldOfNeeded.h"

namespace brisquel {

void MyTeamTranscendencyPanelController::Awake() {
  Child<Button>("TranscendButton")->OnClick(this, &MyTeamTranscendencyPanelController::TranscendPower);
  Child<Button>("CloseTranscendencyButton")->OnClick(this, &MyTeamTranscendencyPanelController::Hide);
}

void MyTeamTranscendencyPanelController::SetPanel(Handle<MyTeamPowerInfoPanelController> controller,
                                                  std::string_view powerCode, std::string_view powerRarity,
                                                  int powerClass) {
  _controller = std::move(controller);
  MusicManager::PlayEffect("UpgradeButtonSFX");
  // The class must be below the maximum, as the numeral, picture and price are all those of one
  // class more. The card's class button is off once there is no next class.
  const int nextClass = powerClass + 1;
  StarRow(Child("NextClassStars")).ShowWithNext(powerClass);
  // Up to three, a roman numeral is that many strokes.
  Child<Text>("NextClass")->SetText(std::string(nextClass, 'I'));
  Child<Image>("NextPower")->SetSprite(PowerPicture(powerCode, nextClass));

  const auto cost = GeneralInfo::GetTranscendenceCost(nextClass, powerRarity);
  Child<Image>("Scrolls/Icon")->SetSprite(CurrencyIcon(cost.itemCode));
  // Scrolls are written as plain numbers, without the number format that HeldOfNeeded applies to
  // the essences below.
  Child<Text>("Scrolls/Label")->SetText(fmt::format("{}/{}", save::Balance(cost.itemCode), cost.itemValue));
  Child<Text>("Cost/Label")->SetText(HeldOfNeeded(save::Balance(rules::currency::kEssences), cost.currencyValue));
  // Each price is marked by itself, so the player can see which of the two is lacking.
  PriceTag::Mark(Child("Scrolls/Label"), {cost.itemCode, cost.itemValue}, Child("Scrolls"));
  PriceTag::Mark(Child("Cost/Label"), {rules::currency::kEssences, cost.currencyValue}, Child("Cost"));
  // Looks disabled if either price is short, but a tap still reaches the card, which names the
  // shortage.
  Child<Button>("TranscendButton")->SetLooksDisabled(!_controller->TranscendenceShortage().empty());
}

}  // namespace brisquel
