#pragma once

#include "shop/supply/ShopSupplyButtonBase.h"

namespace brisquel {

// Comes back after a number of days.
class ShopSupplyButtonDL final : public ShopSupplyButtonBase {
 private:
  void SetSupply() override;
  void BuySupplyCallback() override;
};

// May be taken a few times in each period.
class ShopSupplyButtonML final : public ShopSupplyButtonBase {
 private:
  void SetSupply() override;
  void BuySupplyCallback() override;
  void ShowPurchasesLeft() const;

  int _maxPurchases = 0;
  int _timesPurchased = 0;
};

// Steps up: a better step each week, then the first again.
class ShopSupplyButtonSU final : public ShopSupplyButtonBase {
 private:
  void SetSupply() override;
  void BuySupplyCallback() override;
  std::vector<InfoLine> InfoLines() const override;
  std::string_view GetStepUpName() const { return _supplyCode == "BUSU1" ? "Brave climb" : "Essence rush"; }

  int _step = 1;
};

// May be taken once.
class ShopSupplyButtonLM final : public ShopSupplyButtonBase {
 private:
  void SetSupply() override;
  void BuySupplyCallback() override;
};

}  // namespace brisquel
