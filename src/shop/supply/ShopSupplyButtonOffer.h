#pragma once

#include "rules/Reward.h"
#include "shop/supply/ShopSupplyButtonBase.h"

namespace brisquel {

// Costs a currency, and stays sold until the server restocks it.
class ShopSupplyButtonOffer final : public ShopSupplyButtonBase {
 private:
  void SetSupply() override;
  void BuySupply() override;
  void BuySupplyCallback() override;

  rules::Reward _cost;
};

}  // namespace brisquel
