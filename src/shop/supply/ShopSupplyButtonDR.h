#pragma once

#include "shop/supply/ShopSupplyButtonBase.h"

namespace brisquel {

// The driller: taking it pays the first day, and each of the next six days is claimed.
class ShopSupplyButtonDR final : public ShopSupplyButtonBase {
 private:
  void SetSupply() override;
  void BuySupplyCallback() override;
  std::vector<InfoLine> InfoLines() const override;
  void ClaimRewards();
  void ClaimRewardsCallback();
  void SetClaimedSteps(bool canClaim);

  // Days claimed. 0 while the bundle is on sale.
  int _visualStep = 0;
};

}  // namespace brisquel
