#pragma once

#include "shop/capsules/CapsuleBuyPanel.h"
#include "shop/capsules/ShopItemCapsuleButton.h"
#include "shop/screen/ShopStockPanel.h"

namespace brisquel {

// The nine item capsules: a shelf each for Embers, Golives and Essences.
class ShopItemsPanelController final : public ShopStockPanel {
 public:
  ShopItemsPanelController();

  // Starts over from the save. The callback runs once the capsules are shown, and again after each refresh by time.
  void InitItems(std::function<void()> callback);

 private:
  void Awake() override;
  void CheckAllOfferSold();
  void LoadOffers();
  void SetNextRefreshDate();
  void SetItemsOffers();
  void RefreshItemsOffers(const Json& shelves);
  void ClearCapsules() const;
  Handle<ShopItemCapsuleButton> AddCapsule(const CapsuleOffer& offer);

  void RefreshByTimeCallback(const Reply& reply) override;
  void RefreshByPlayerCallback(const Reply& reply, bool) override { RefreshItemsOffers(reply.JsonAt(0)); }
  std::string_view RefreshRefusal(bool) const override;

  void ShowBuyItemPanel(const CapsuleOffer& offer);
  void ClosePanel() const;
  void BuyOffer();
  void BuyOfferCallback(const CapsuleOffer& offer);

  Handle<Node> _itemsCapsulesPanel;
  Handle<CapsuleBuyPanel> _itemsPanel;
  CapsuleOffer _selectedOffer;
  bool _allOffersSold = false;
};

}  // namespace brisquel
