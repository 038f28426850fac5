#pragma once

#include "shop/merchants/MerchantBuyPanel.h"
#include "shop/merchants/MerchantStall.h"
#include "shop/screen/ShopStockPanel.h"

namespace brisquel {

// The two merchants, who each sell some PP of one power.
class ShopMerchantsPanelController final : public ShopStockPanel {
 public:
  ShopMerchantsPanelController();

  // The callback runs once the merchants are shown, and again after each refresh by time.
  void InitMerchants(std::function<void()> callback);
  void ShowMerchantsBuyPPPanel(const MerchantOffer& offer);

 private:
  void Awake() override;
  void LoadShopMerchants();
  void LoadActiveMerchants();
  void LoadRefreshButtons() const;
  Handle<MerchantStall> Stall(int merchant) const { return _merchantPanels->ChildAt<MerchantStall>(merchant - 1); }

  void RefreshByTimeCallback(const Reply& reply) override;
  void RefreshByPlayerCallback(const Reply& reply, bool paidWithEmbers) override;
  std::string_view RefreshRefusal(bool withEmbers) const override;
  static void StoreMerchants(const Json& offers);
  void ShowRefreshedMerchants();

  void CloseMerchantsBuyPPPanel() const;
  void PurchasePowerPP();
  void PurchasePPCallback(const MerchantOffer& offer) const;

  Handle<Node> _merchantPanels;
  Handle<MerchantBuyPanel> _buyPPPanel;
  MerchantOffer _selectedOffer;
};

}  // namespace brisquel
