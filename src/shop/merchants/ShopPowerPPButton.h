#pragma once

#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "shop/merchants/MerchantOffer.h"

namespace brisquel {

class ShopMerchantsPanelController;

// A merchant's offer on the counter. A tap shows it in the buy panel.
class ShopPowerPPButton final : public Component {
 public:
  void InitPP(const Handle<ShopMerchantsPanelController>& controller, const MerchantOffer& offer);

 private:
  void FindParts();
  void ShowBuyPPPanel() const;

  Handle<Image> _powerImage;
  Handle<Text> _powerPPText;
  Handle<Text> _powerCostText;
  Handle<Image> _powerCostImage;
  Handle<Node> _luckyDropImage;
  Handle<Text> _powerBarFillText;

  Handle<ShopMerchantsPanelController> _controller;
  MerchantOffer _offer;
};

}  // namespace brisquel
