/*
 * Shows one merchant offer and hands it to the controller's buy panel when tapped. InitPP stores
 * the controller and a copy of the offer, then fills in the picture, price and numbers. It can run
 * again with a new offer, which replaces what is shown.
 */
#include "shop/merchants/ShopPowerPPButton.h"

#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "engine/ui/Button.h"
#include "shop/Amounts.h"
#include "shop/merchants/ShopMerchantsPanelController.h"

namespace brisquel {

// The click is registered here, so running this once per button keeps a tap from being handled
// twice. InitPP uses _powerImage as the sign that it has run.
void ShopPowerPPButton::FindParts() {
  _powerImage = Child<Image>("PowerImage");
  _powerPPText = Child<Text>("PowerPPText");
  _powerCostText = Child<Text>("Cost/Amount");
  _powerCostImage = Child<Image>("Cost/Icon");
  _luckyDropImage = Child("LuckyDropImage");
  _powerBarFillText = Child<Text>("PowerBarFillText");
  Get<Button>()->OnClick(this, &ShopPowerPPButton::ShowBuyPPPanel);
}

// The offer may come while the division is hidden, before the button has woken.
void ShopPowerPPButton::InitPP(const Handle<ShopMerchantsPanelController>& controller, const MerchantOffer& offer) {
  if (!_powerImage) FindParts();
  _controller = controller;
  _offer = offer;
  ShowPictureOrNone(_powerImage, [&offer] { return PowerPointsIcon(offer.powerCode); });
  ShowPrice(Child("Cost"), offer.cost, Child("Plate"));
  _powerBarFillText->SetText(fmt::format("+ {}%", offer.barFillValue));
  _powerPPText->SetText(std::to_string(offer.powerPP));
  _luckyDropImage->SetShown(offer.isLuckyDrop);
}

void ShopPowerPPButton::ShowBuyPPPanel() const {
  _controller->ShowMerchantsBuyPPPanel(_offer);
}

}  // namespace brisquel
