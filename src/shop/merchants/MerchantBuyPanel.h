#pragma once

#include "data/save/Powers.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "shop/merchants/MerchantOffer.h"

namespace brisquel {

// Shows a merchant's offer, and what it would do for the power and the merchants bar.
class MerchantBuyPanel final : public Component {
 public:
  void Open(const MerchantOffer& offer) const;

 private:
  void Awake() override;
  void ShowPowerCard(const MerchantOffer& offer, const save::Power& power) const;

  Handle<Image> _buyPPPanelPPImage;
  Handle<Text> _buyPPPanelPowerName;
  Handle<Text> _buyPPPanelPowerPP;
  Handle<Node> _buyPPPanelLuckyDropImage;
  Handle<Image> _buyPPPanelRarityBG;
  Handle<Image> _buyPPPanelRarityEmblem;
  Handle<Node> _buyPPPanelPurchaseButton;
  Handle<Node> _buyPPPanelMerchantsBar;
  Handle<Node> _buyPPPanelInfusionImage;
  Handle<Node> _buyPPPanelPowerCard;
};

}  // namespace brisquel
