#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The two sections of currency: Golives for Embers, and the Embers packs, which cost nothing.
class ShopCurrencyPacks final : public Component {
 private:
  void Awake() override;

  void LoadGolivesButtons();
  void BuyGolives(int offerNum);
  void BuyGolivesOfferCallback(int offerNum) const;

  void LoadEmbersButton();
  void SendPurchase(int packNum);
  void BuyEmbersOfferCallback(int packNum) const;

  // The parents of the three cards.
  Handle<Node> _buyGolivesButtons;
  Handle<Node> _buyEmbersButtons;
  Handle<Node> _toastLayer;
};

}  // namespace brisquel
