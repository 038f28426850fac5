#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "shop/capsules/ShopItemsPanelController.h"
#include "shop/merchants/ShopMerchantsPanelController.h"

namespace brisquel {

class ShopSupplyController;

// The scene "ShopMenu": its two divisions, the loading of the stock, and the first visit's avatar.
// It comes last in the scene, so that the sections have woken before it.
class ShopController final : public Component {
 private:
  void Awake() override;
  void ShowSupplyDivision() const;
  void ShowShopDivision() const;
  void ShowDivision(bool supply) const;
  void CheckQMSupplyState() const;
  void BackToMenu() const;

  void LoadMerchants();
  // Both run again after each later refresh by time.
  void LoadMerchantsCallback();
  void LoadItemsCallback();
  void HideLoadingScreen() const { _loadingScreen->Hide(); }

  void CheckShopAvatarUnlocked();
  void GetShopAvatarCallback() const;

  Handle<Image> _bgImage;
  Handle<Node> _shopDivision;
  Handle<Node> _supplyDivision;
  Handle<ShopMerchantsPanelController> _merchantsPanelController;
  Handle<ShopItemsPanelController> _itemsPanelController;
  Handle<Node> _loadingScreen;
  Handle<ShopSupplyController> _supply;
};

}  // namespace brisquel
